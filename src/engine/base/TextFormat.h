#pragma once

#include "engine/base/Enum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Formatting for texts that come from content and for values that are shown, stored or sent. It is
// the same in every locale. Texts written in the code use fmt.

/// A template with an unmatched brace or an index that has no argument, or a bad number pattern.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value to be written into a text.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : m_value(std::string(text)) { }
    FormatArgument(const std::string& text) : m_value(text) { }
    FormatArgument(const char* text) : m_value(std::string(text)) { }
    FormatArgument(const std::optional<std::string>& text) : m_value(text.value_or("")) { }
    FormatArgument(bool flag) : m_value(std::string(flag ? "True" : "False")) { }
    FormatArgument(float number) : m_value(number) { }
    FormatArgument(double number) : m_value(number) { }
    FormatArgument(std::integral auto number) : m_value(static_cast<int64_t>(number)) { }

    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArgument(Enum value) : m_value(EnumName(value))
    {
    }

    std::string Write(std::string_view pattern) const;

private:
    std::variant<std::string, int64_t, float, double> m_value;
};

/// With no pattern: "True" or "False", an enum's name, or the shortest text that reads back as the
/// same number ("0.1", "3", "1E-05"). A number also takes "F3", "N0", "D2" and "P0", and pictures
/// such as "#,##0", "00" or "$0.##". Halves round away from zero. Throws `FormatError`.
inline std::string ToText(const FormatArgument& value, std::string_view pattern = {})
{
    return value.Write(pattern);
}

/// Fills "{0}" and "{1:F2}"; "{{" and "}}" are braces. Throws `FormatError`.
std::string FormatTextList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string FormatText(std::string_view format, const Arguments&... arguments)
{
    const std::array<FormatArgument, sizeof...(Arguments)> list { FormatArgument(arguments)... };
    return FormatTextList(format, list);
}
