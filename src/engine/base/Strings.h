#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A text that can be absent, which is not the same as "".
using OptionalText = std::optional<std::string>;

/// Text operations that the standard library lacks. None depends on the locale; case is ASCII.
namespace Strings {

/// Keeps empty pieces: "a,,b" has three and "" has one. The pieces view `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

inline bool Contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != std::string_view::npos;
}

inline bool IsAbsentOrEmpty(const OptionalText& text)
{
    return !text || text->empty();
}

/// None unless the whole text, blanks around it aside, is one number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace Strings
