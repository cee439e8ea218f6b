/*
 * Parses JSON by recursive descent. ReadValue looks at the next token and hands over to the
 * object, array, string or number routine, and the first two call it again one level deeper. They
 * all share m_rest, the text not yet eaten, so each must leave it just past what it has read. A
 * failure at any level throws SyntaxError, which unwinds to JsonDecode and becomes a null value
 * with success false.
 */
#include "core/json/JsonSerializer.h"
#include "core/json/Unicode.h"

#include <charconv>
#include <limits>

namespace VXCore::JsonSerializer {
namespace {

struct SyntaxError { };

/// Eats its text from the front, and throws `SyntaxError` where it cannot go on.
class Reader {
public:
    explicit Reader(std::string_view text) : m_rest(text) { }

    JsonValue ReadValue(int depth)
    {
        // The root has depth 0, so a value nested 128 levels down still passes and one at 129
        // throws. This bounds the recursion, and with it the stack.
        Require(depth <= MAX_DEPTH);
        if (Take("{")) {
            return ReadObject(depth);
        }
        if (Take("[")) {
            return ReadArray(depth);
        }
        if (Take("true")) {
            return true;
        }
        if (Take("false")) {
            return false;
        }
        if (Take("null")) {
            return {};
        }
        // The failed Take calls have already skipped the blanks, so the first character decides.
        // Empty text also gets here, and fails as a number without digits.
        return m_rest.starts_with('"') ? ReadString() : ReadNumber();
    }

private:
    static void Require(bool condition)
    {
        if (!condition) {
            throw SyntaxError();
        }
    }

    void Skip(std::string_view characters)
    {
        // When nothing but the given characters is left, the search answers npos, and the minimum
        // turns that into the whole remainder.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(characters), m_rest.size()));
    }

    bool Take(std::string_view token)
    {
        Skip(" \t\n\r");
        const bool isNext = m_rest.starts_with(token);
        m_rest.remove_prefix(isNext ? token.size() : 0);
        return isNext;
    }

    std::string_view TakeCharacters(size_t count)
    {
        Require(m_rest.size() >= count);
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    bool HasElementBefore(std::string_view closer)
    {
        // Commas are skipped like blanks, so [1,,2,] and [1 2] both give two elements. At the end
        // of the text the answer is true, and the read that follows throws, which is how an
        // unclosed list or table fails.
        Skip(", \t\n\r");
        return !Take(closer);
    }

    Hashtable ReadObject(int depth)
    {
        Hashtable table;
        while (HasElementBefore("}")) {
            std::string name = ReadString();
            Require(Take(":"));
            // For a repeated name the last value wins.
            table.insert_or_assign(std::move(name), ReadValue(depth + 1));
        }
        return table;
    }

    ArrayList ReadArray(int depth)
    {
        ArrayList list;
        while (HasElementBefore("]")) {
            list.push_back(ReadValue(depth + 1));
        }
        return list;
    }

    /// Whatever stands first is taken for the opening quote.
    std::string ReadString()
    {
        TakeCharacters(1);
        std::string text;
        while (true) {
            const char next = TakeCharacters(1).front();
            if (next == '"') {
                return text;
            }
            if (next == '\\') {
                ReadEscape(text);
            } else {
                text += next;
            }
        }
    }

    /// An escape that means nothing is dropped.
    void ReadEscape(std::string& text)
    {
        // The two strings run in parallel and must keep the same order: n is at index 5 in
        // LETTERS, and index 5 in MEANINGS is the line feed.
        constexpr std::string_view LETTERS = "\"\\/bfnrt";
        constexpr std::string_view MEANINGS = "\"\\/\b\f\n\r\t";
        const char letter = TakeCharacters(1).front();
        if (letter == 'u') {
            Unicode::AppendUtf8(text, ReadCodePoint());
        } else if (const size_t index = LETTERS.find(letter); index != std::string_view::npos) {
            text += MEANINGS[index];
        }
    }

    char32_t ReadCodePoint()
    {
        const char32_t unit = ReadCodeUnit();
        if (!Unicode::IsHighSurrogate(unit)) {
            Require(!Unicode::IsLowSurrogate(unit));
            return unit;
        }
        Require(TakeCharacters(2) == "\\u");
        const char32_t low = ReadCodeUnit();
        Require(Unicode::IsLowSurrogate(low));
        return Unicode::JoinSurrogates(unit, low);
    }

    char32_t ReadCodeUnit() { return Parse<uint16_t>(TakeCharacters(4), 16); }

    JsonValue ReadNumber()
    {
        const std::string_view start = m_rest;
        // This takes any run of number characters, even 1-2, and leaves it to Parse to refuse a
        // run that it cannot use up.
        Skip("0123456789+-.eE");
        const std::string_view digits = start.substr(0, start.size() - m_rest.size());
        // from_chars would accept .5, so it has to be refused here.
        Require(!digits.starts_with('.'));
        // from_chars reports too small and too large with the same error, so the double is looked
        // at first: 1.0e-60 becomes 0, while 1.0e60 fails as a float. Without a point the text is
        // read as an integer, so 1e5 fails at the e.
        if (Strings::Contains(digits, ".")) {
            // What is too small for a float is 0; what is too large is an error.
            return std::abs(Parse<double>(digits)) < std::numeric_limits<float>::denorm_min() / 2.0
                ? 0.0f
                : Parse<float>(digits);
        }
        // The length of the text counts as well as the value: 000000000007 has 12 characters and
        // stays an int64_t. So does -2147483648, because the range is symmetrical.
        constexpr size_t LONGEST_INT_TEXT = 11;
        constexpr int LARGEST_INT = std::numeric_limits<int>::max();
        const auto number = Parse<int64_t>(digits);
        if (digits.size() <= LONGEST_INT_TEXT && number >= -LARGEST_INT && number <= LARGEST_INT) {
            return static_cast<int>(number);
        }
        return number;
    }

    template <class Number>
    static Number Parse(std::string_view digits, auto... base)
    {
        Number number {};
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, number, base...);
        Require(error == std::errc() && stop == end);
        return number;
    }

    // A view into the caller's text, which must outlive the reader. The values returned hold
    // copies.
    std::string_view m_rest;
};

} // namespace

JsonValue JsonDecode(std::string_view json, bool& success)
{
    try {
        success = true;
        return Reader(json).ReadValue(0);
    } catch (const SyntaxError&) {
        success = false;
        return {};
    }
}

JsonValue JsonDecode(std::string_view json)
{
    bool success = false;
    return JsonDecode(json, success);
}

} // namespace VXCore::JsonSerializer
