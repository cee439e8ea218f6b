/*
 * Fills the holes of a format text such as "{0:0.00}". `FormatTextList` copies plain letters and
 * passes each hole to `FillHole`, which picks the argument and hands it the pattern after the
 * colon. A number becomes a `Decimal`, the pattern becomes a `Picture`, and `WritePicture` rounds
 * the one and lays it out by the other. Without a pattern, `WriteShortest` supplies the picture. A
 * bad index, brace or pattern throws `FormatError`.
 */
#include "engine/base/TextFormat.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

/// A number as 0.DIGITS times ten to the power of `point`. Working on the shortest digits makes
/// 0.285f round as the 0.285 that a person wrote, not as the binary value just below it.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    // 12.5 is "125" with point 2, and 0.05 is "5" with point -1. Zero has no digits at all, which
    // the writing code tests for.
    int point = 0;

    char DigitAt(int index) const
    {
        return index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
    }

    // Rounds halves away from zero: 0.285 to two decimals keeps "28", sees the 5 and gives "29".
    void RoundTo(int decimals)
    {
        const int kept = point + decimals;
        const bool roundsUp = DigitAt(kept) >= '5';
        digits.resize(std::clamp<int>(kept, 0, static_cast<int>(digits.size())));
        // Trailing nines would carry, so they go and the digit before them rises: 9.96 to one
        // decimal keeps "99", loses both and becomes "1" with point 2, which is 10. Rounding down
        // strips zeros instead, so a value that rounds to nothing ends up empty.
        digits.erase(digits.find_last_not_of(roundsUp ? '9' : '0') + 1);
        if (roundsUp && digits.empty()) {
            digits = "1";
            ++point;
        } else if (roundsUp) {
            ++digits.back();
        }
    }
};

struct Picture {
    std::string prefix {};
    std::string suffix {};
    int wholeDigits = 1;
    int fewestDecimals = 0;
    int mostDecimals = 0;
    bool isGrouped = false;
};

template <class Number>
Decimal ToDecimal(Number number)
{
    std::array<char, 40> buffer {};
    Decimal decimal { .isNegative = number < 0, .digits = {} };
    if constexpr (std::is_integral_v<Number>) {
        // Removing the sign from the text, not the number, also works for the lowest integer,
        // which has no positive counterpart.
        decimal.digits = Strings::Replace(std::to_string(number), "-", "");
        decimal.point = static_cast<int>(decimal.digits.size());
    } else {
        // Without a precision this writes the shortest digits that read back as the same number:
        // 0.285f gives "2.85e-01", so digits "285" and point 0. The zeroed buffer ends the text
        // for `Split`.
        std::to_chars(
            buffer.begin(), buffer.end(), std::abs(number), std::chars_format::scientific);
        const auto pieces = Strings::Split(buffer.data(), 'e');
        decimal.digits = Strings::Replace(pieces[0], ".", "");
        decimal.point = Strings::ParseInt(pieces[1]).value_or(0) + 1;
    }
    return number == 0 ? Decimal {} : decimal;
}

std::optional<Picture> ParseStandardPattern(std::string_view pattern)
{
    const bool isLetterAndCount = std::isalpha(static_cast<unsigned char>(pattern[0])) != 0
        && pattern.size() <= 3 && pattern.find_first_not_of("0123456789", 1) == pattern.npos;
    if (!isLetterAndCount) {
        return std::nullopt;
    }
    const std::optional<int> count = Strings::ParseInt(pattern.substr(1));
    const int decimals = count.value_or(2);
    Picture picture { .fewestDecimals = decimals, .mostDecimals = decimals };
    switch (std::toupper(pattern[0])) {
    case 'D':
        return Picture { .wholeDigits = std::max(count.value_or(1), 1) };
    case 'F':
        return picture;
    case 'P':
        picture.suffix = " %";
        [[fallthrough]];
    case 'N':
        picture.isGrouped = true;
        return picture;
    default:
        throw FormatError(fmt::format("unknown number pattern \"{}\"", pattern));
    }
}

Picture ParsePicture(std::string_view pattern)
{
    const size_t first = pattern.find_first_of("#0");
    if (first == pattern.npos) {
        throw FormatError(fmt::format("number pattern \"{}\" has no digit", pattern));
    }
    const size_t end = pattern.find_last_of("#0") + 1;
    // The search starts one place before the first digit so that ".00" keeps its point, while
    // points earlier in the prefix are passed over. With no point, the clamp makes the whole part
    // run to `end`.
    const size_t point =
        std::clamp(pattern.find('.', first == 0 ? 0 : first - 1), size_t { 0 }, end);
    const size_t start = std::min(first, point);
    const std::string_view whole = pattern.substr(start, point - start);
    const std::string_view fraction = point < end ? pattern.substr(point + 1, end - point - 1) : "";
    return {
        .prefix = std::string(pattern.substr(0, start)),
        .suffix = std::string(pattern.substr(end)),
        .wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
        .fewestDecimals = static_cast<int>(fraction.rfind('0') + 1),
        .mostDecimals = static_cast<int>(fraction.size()),
        .isGrouped = Strings::Contains(whole, ","),
    };
}

std::string WritePicture(Decimal number, const Picture& picture)
{
    // A percent sign multiplies by 100: 0.256 moves its point from 0 to 2 and reads 25.6. Zero is
    // left alone, or it would print as "00".
    if (Strings::Contains(picture.suffix, "%") && !number.digits.empty()) {
        number.point += 2;
    }
    number.RoundTo(picture.mostDecimals);

    // Tested after rounding, so that -0.001 to two decimals reads "0.00" without a minus.
    std::string text = number.isNegative && !number.digits.empty() ? "-" : "";
    text += picture.prefix;
    for (int place = std::max(number.point, picture.wholeDigits); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        // `place` counts down to the point, so in 1234567 the commas follow places 7 and 4.
        if (picture.isGrouped && place > 1 && place % 3 == 1) {
            text += ',';
        }
    }
    const int significant = number.digits.empty() ? 0 : int(number.digits.size()) - number.point;
    for (int place = 0; place < std::max(significant, picture.fewestDecimals); ++place) {
        text += place == 0 ? "." : "";
        text += number.DigitAt(number.point + place);
    }
    return text + picture.suffix;
}

std::string WriteShortest(const Decimal& number, int mostWholeDigits)
{
    const int exponent = number.point - 1;
    // Zero has exponent -1 and stays plain; 0.0001 does too, but 0.00001 becomes "1E-05".
    if (exponent > -5 && exponent < mostWholeDigits) {
        return WritePicture(number, { .mostDecimals = 30 });
    }
    const Decimal mantissa { number.isNegative, number.digits, 1 };
    return fmt::format("{}E{:+03}", WritePicture(mantissa, { .mostDecimals = 30 }), exponent);
}

template <class Value>
std::string WriteValue(const Value& value, std::string_view pattern)
{
    if constexpr (std::is_same_v<Value, std::string>) {
        return value;
    } else {
        if (!std::isfinite(value)) {
            return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        }
        if (pattern.empty()) {
            return WriteShortest(ToDecimal(value), std::is_integral_v<Value> ? 20 : 15);
        }
        const std::optional<Picture> standard = ParseStandardPattern(pattern);
        return WritePicture(ToDecimal(value), standard ? *standard : ParsePicture(pattern));
    }
}

std::string FillHole(std::string_view hole, std::span<const FormatArgument> arguments)
{
    const size_t colon = std::min(hole.find(':'), hole.size());
    const int index = Strings::ParseInt(hole.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("no argument for \"{{{}}}\"", hole));
    }
    // Without a colon, `colon + 1` would lie past the end, where `substr` throws; the clamp gives
    // an empty pattern instead.
    return arguments[index].Write(hole.substr(std::min(colon + 1, hole.size())));
}

} // namespace

std::string FormatArgument::Write(std::string_view pattern) const
{
    return std::visit([&](const auto& value) { return WriteValue(value, pattern); }, m_value);
}

std::string FormatTextList(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (at + 1 < format.size() && format[at + 1] == letter) {
            // A doubled brace writes one brace and skips its twin.
            text += format[at++];
        } else if (const size_t close = format.find('}', at);
            letter == '{' && close != format.npos) {
            text += FillHole(format.substr(at + 1, close - at - 1), arguments);
            at = close;
        } else {
            throw FormatError(fmt::format("unmatched brace in \"{}\"", format));
        }
    }
    return text;
}
