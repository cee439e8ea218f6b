/*
 * Writes value trees as JSON text, and lays out JSON objects found inside lines of other text.
 * Writer picks a Write overload by the type a value holds, and lists and tables recurse through
 * the JsonValue overload, where the depth is checked. The overloads share one output string, depth
 * and layout flag, so whatever a container changes it must put back. BeautifyLine goes both ways,
 * decoding an embedded object and encoding it again in the pretty layout.
 */
#include "core/json/JsonSerializer.h"
#include "core/json/Unicode.h"
#include "core/logging/Debugger.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace VXCore::JsonSerializer {
namespace {

class Writer {
public:
    template <class Root>
    static OptionalText Encode(const Root& root, bool isPretty)
    {
        Writer writer;
        writer.m_isPretty = isPretty;
        writer.Write(root);
        return writer.m_isTooDeep ? OptionalText() : std::move(writer.m_text);
    }

private:
    static constexpr size_t INDENT = 3;

    void Write(const JsonValue& value)
    {
        // m_depth counts the enclosing lists and tables, as the reader's depth does, so both
        // refuse the same trees. The walk goes on after a refusal, and Encode then discards the
        // text.
        if (m_depth > MAX_DEPTH) {
            m_isTooDeep = true;
        } else {
            std::visit([this](const auto& held) { Write(held); }, value.GetVariant());
        }
    }

    void Write(std::nullptr_t) { m_text += "null"; }
    // A bool is integral too, and fmt writes it as true or false.
    void Write(std::integral auto flagOrNumber) { m_text += fmt::format("{}", flagOrNumber); }

    void Write(std::floating_point auto number)
    {
        constexpr double LONG_LIMIT = 0x1p63;
        // The comparison is negated so that NaN, which fails every ordered comparison, lands here
        // along with the infinities and doubles beyond the range of a float.
        if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
            Debugger::Warning(fmt::format("JsonEncode() wrote null in place of {}", number));
            // A whole number is written without a point, so 3.0 becomes 3 and reads back as an
            // int. From 2 to the power 63 upwards the cast would overflow, hence the limit.
            Write(nullptr);
        } else if (number == std::trunc(number) && std::abs(number) < LONG_LIMIT) {
            Write(static_cast<int64_t>(number));
        } else {
            // The reader takes an exponent only after a point.
            const std::string digits = fmt::format("{}", number);
            // 1e+20 becomes 1.0e+20, while 1.5e-07 already has its point and stays.
            m_text +=
                Strings::Contains(digits, ".") ? digits : Strings::Replace(digits, "e", ".0e");
        }
    }

    void Write(const std::string& text)
    {
        constexpr std::u16string_view ESCAPED = u"\"\\\b\f\n\r\t";
        constexpr std::string_view LETTERS = "\"\\bfnrt";
        m_text += '"';
        for (const char16_t unit : Unicode::ToUtf16(text)) {
            if (const size_t index = ESCAPED.find(unit); index != std::u16string_view::npos) {
                m_text += { '\\', LETTERS[index] };
            } else if (unit >= ' ' && unit <= '~') {
                m_text += static_cast<char>(unit);
            } else {
                m_text += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
            }
        }
        m_text += '"';
    }

    /// A list stays on one line, with all that is in it.
    void Write(const ArrayList& list)
    {
        const bool wasPretty = std::exchange(m_isPretty, false);
        m_text += '[';
        ++m_depth;
        std::string_view separator;
        for (const JsonValue& item : list) {
            // The separator is empty for the first item and a comma from then on, so none trails.
            m_text += std::exchange(separator, ", ");
            Write(item);
        }
        --m_depth;
        m_text += ']';
        m_isPretty = wasPretty;
    }

    void Write(const Hashtable& table)
    {
        m_text += m_isPretty ? "{\n" : "{";
        ++m_depth;
        std::string_view separator;
        for (const auto& [name, value] : table) {
            m_text += std::exchange(separator, m_isPretty ? ",\n" : ", ");
            m_text.append(m_isPretty ? INDENT * m_depth : 0, ' ');
            Write(name);
            m_text += m_isPretty ? ": " : ":";
            Write(value);
        }
        --m_depth;
        if (m_isPretty) {
            // The depth has already dropped, so the closing brace lines up with the line that
            // opened the table.
            m_text.append("\n").append(INDENT * m_depth, ' ');
        }
        m_text += '}';
    }

    std::string m_text;
    int m_depth = 0;
    bool m_isPretty = false;
    bool m_isTooDeep = false;
};

std::string BeautifyLine(std::string_view line, int depth)
{
    const size_t open = line.find('{');
    const size_t close = line.rfind('}');
    // With no opening brace, open is npos, and the second test catches it.
    if (close == std::string_view::npos || close < open || depth > MAX_DEPTH) {
        return std::string(line);
    }
    // JSON that was quoted inside JSON is unwrapped, so that it is laid out too.
    std::string json = Strings::Replace(line.substr(open, close - open + 1), "\"{", "{");
    // For example, {"a":"{\"b\":1}"} becomes {"a":{"b":1}}.
    json = Strings::Replace(Strings::Replace(json, "}\"", "}"), "\\", "");

    const JsonValue value = JsonDecode(json);
    // The text starts with a brace, so null can only mean that it did not parse. The outer braces
    // are then kept and the search goes on between them, so {x {"a":1}} still gets its inner
    // object laid out.
    const std::string readable = value.IsNull()
        ? '{' + BeautifyLine(json.substr(1, json.size() - 2), depth + 1) + '}'
        : JsonEncode(value, true).value_or(json);
    return fmt::format("{}{}{}", line.substr(0, open), readable, line.substr(close + 1));
}

} // namespace

OptionalText JsonEncode(const JsonValue& json, bool isPretty)
{
    return Writer::Encode(json, isPretty);
}

OptionalText JsonEncode(const Hashtable& json, bool isPretty)
{
    // Going through the other overload would copy the whole table into a JsonValue.
    return Writer::Encode(json, isPretty);
}

std::string BeautifyJsonSubstring(std::string_view text)
{
    std::vector<std::string> lines;
    // Each line is handled alone, so an object spread over several lines is not recognised as one.
    for (const std::string_view line : Strings::Split(text, '\n')) {
        lines.push_back(BeautifyLine(line, 0));
    }
    return Strings::Join(lines, "\n");
}

} // namespace VXCore::JsonSerializer
