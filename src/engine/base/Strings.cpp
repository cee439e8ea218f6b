/*
 * Splits, joins, replaces, trims and parses text, often by shrinking a view from the front.
 * `Split` and `Trim` return views that last only as long as the text passed in, while `Join`,
 * `Replace` and the case changes build new strings. The number parsers share one template that
 * trims, then accepts the text only if all of it is used.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>

namespace Strings {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Trim(text);
    // `from_chars` takes no leading plus, so it is removed here; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number {};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char from, char to)
{
    std::string result(text);
    for (char& letter : result) {
        if (letter >= from && letter <= from + ('z' - 'a')) {
            letter = static_cast<char>(letter - from + to);
        }
    }
    return result;
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        result.append(i == 0 ? "" : separator).append(pieces[i]);
    }
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 for ever. Inserted text is not searched again, so replacing
    // "a" with "aa" comes to an end.
    for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    // For blank text the first step leaves nothing, and `npos + 1` wraps to 0, giving an empty
    // view.
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text)
{
    return Parse<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

} // namespace Strings
