/*
 * Builds, looks up, converts and compares JSON values held in a variant. The constructor chosen
 * fixes the held type, and the conversions branch on that type at compile time through std::visit.
 * ToString passes null, lists and tables on to the JSON writer.
 */
#include "core/json/JsonValue.h"

#include "core/json/JsonSerializer.h"
#include "engine/base/Strings.h"
#include "engine/base/TextFormat.h"

namespace VXCore {

const JsonValue& Hashtable::Get(std::string_view name) const
{
    // Static, so that the reference returned for a missing name stays valid after the call.
    static const JsonValue absent;
    const auto member = find(name);
    return member == end() ? absent : member->second;
}

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool flag) : m_value(flag) { }
JsonValue::JsonValue(int number) : m_value(number) { }
JsonValue::JsonValue(int64_t number) : m_value(number) { }
JsonValue::JsonValue(float number) : m_value(number) { }
JsonValue::JsonValue(double number) : m_value(number) { }
JsonValue::JsonValue(std::string text) : m_value(std::move(text)) { }
JsonValue::JsonValue(std::string_view text) : m_value(std::string(text)) { }
// Without this overload a string literal would convert to bool. The pointer must not be null.
JsonValue::JsonValue(const char* text) : m_value(std::string(text)) { }
JsonValue::JsonValue(const OptionalText& text) : m_value(text ? Variant(*text) : Variant()) { }
JsonValue::JsonValue(ArrayList list) : m_value(std::move(list)) { }
JsonValue::JsonValue(Hashtable table) : m_value(std::move(table)) { }
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

// The argument is a finished copy before the old value goes, so a value may be assigned from one
// of its own members.
JsonValue& JsonValue::operator=(JsonValue other) noexcept
{
    m_value = std::move(other.m_value);
    return *this;
}

std::optional<double> JsonValue::ToNumber() const
{
    const auto convert = []<class T>(const T& value) -> std::optional<double> {
        // A bool gives no number. An int64_t beyond 2 to the power 53 may be rounded:
        // 9007199254740993 gives 9007199254740992.
        if constexpr (std::is_same_v<T, std::string>) {
            return Strings::ParseDouble(value);
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            return static_cast<double>(value);
        } else {
            return std::nullopt;
        }
    };
    return std::visit(convert, m_value);
}

std::string JsonValue::ToString() const
{
    const auto convert = [this]<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
            return ToText(value);
        } else {
            // A tree too deep to encode gives an empty text.
            return JsonSerializer::JsonEncode(*this).value_or("");
        }
    };
    return std::visit(convert, m_value);
}

bool JsonValue::operator==(const JsonValue& other) const
{
    // Variants are equal only if they hold the same type, so an int 1 differs from a float 1.
    return m_value == other.m_value;
}

} // namespace VXCore
