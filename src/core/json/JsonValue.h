#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace VXCore {

class JsonValue;

using ArrayList = std::vector<JsonValue>;

/// Values by name. Members are kept in the order of their names.
class Hashtable : public std::map<std::string, JsonValue, std::less<>> {
public:
    using map::map;

    /// The member, or a null value when there is none.
    const JsonValue& Get(std::string_view name) const;
};

/// A value of the service layer's JSON tree. Unlike the engine's `Json` it knows the width of its
/// numbers, which decides how a saved value reads back.
class JsonValue {
public:
    using Variant = std::variant<std::nullptr_t, bool, int, int64_t, float, double, std::string,
        ArrayList, Hashtable>;

    JsonValue();
    JsonValue(bool flag);
    JsonValue(int number);
    JsonValue(int64_t number);
    JsonValue(float number);
    JsonValue(double number);
    JsonValue(std::string text);
    JsonValue(std::string_view text);
    JsonValue(const char* text);
    /// An absent text is null.
    JsonValue(const std::optional<std::string>& text);
    JsonValue(ArrayList list);
    JsonValue(Hashtable table);
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    bool IsNull() const { return m_value.index() == 0; }

    /// Null unless the value is exactly a `T`.
    template <class T>
    const T* As() const
    {
        return std::get_if<T>(&m_value);
    }

    template <class T>
    T* As()
    {
        return std::get_if<T>(&m_value);
    }

    const Variant& GetVariant() const { return m_value; }

    /// Any number, or a text that reads as one.
    std::optional<double> ToNumber() const;
    /// A text as it is, a number or a flag as `ToText` gives it, and anything else as JSON.
    std::string ToString() const;

    bool operator==(const JsonValue& other) const;

private:
    Variant m_value;
};

} // namespace VXCore
