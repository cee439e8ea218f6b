/*
 * Converts between UTF-8 and UTF-16 by way of code points. ToUtf16 eats UTF-8 one code point at a
 * time and splits the high ones into surrogate pairs, while FromUtf16 joins such pairs and writes
 * them with AppendUtf8. DecodeMarkedText chooses by the leading bytes whether that second path is
 * needed.
 */
#include "core/json/Unicode.h"

#include <bit>

namespace VXCore::Unicode {
namespace {

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0xE2 is 11100010, so 3. A count of 1 marks a
    // continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            // The byte that broke the sequence is not eaten, so E2 41 gives REPLACEMENT and then
            // the letter A.
            return REPLACEMENT;
        }
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isCharacter =
        codePoint <= LAST_CODE_POINT && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
    return isCharacter ? codePoint : REPLACEMENT;
}

std::string FromUtf16(std::string_view bytes, bool isBigEndian)
{
    std::string text;
    char32_t previous = 0;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        const char32_t unit = static_cast<unsigned char>(bytes[isBigEndian ? 0 : 1]) << 8
            | static_cast<unsigned char>(bytes[isBigEndian ? 1 : 0]);
        // A high half writes nothing itself but waits in previous for the low half. A low half
        // without one becomes REPLACEMENT.
        if (IsLowSurrogate(unit)) {
            AppendUtf8(
                text, IsHighSurrogate(previous) ? JoinSurrogates(previous, unit) : REPLACEMENT);
        } else if (!IsHighSurrogate(unit)) {
            AppendUtf8(text, unit);
        }
        previous = unit;
    }
    return text;
}

} // namespace

void AppendUtf8(std::string& text, char32_t codePoint)
{
    constexpr unsigned LEADS[] { 0x00, 0xC0, 0xE0, 0xF0 };
    // 0xE9 needs one trailing byte: the lead is 0xC0 | 3, the trailer 0x80 | 0x29, giving C3 A9.
    const int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= FIRST_PAIRED);
    text += static_cast<char>(LEADS[trailing] | codePoint >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
    }
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    // Enough for any input, since no character takes more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < FIRST_PAIRED) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // 0x1F600 leaves the offset 0xF600, which splits into 0x3D and 0x200 and gives D83D
            // DE00.
            const char32_t offset = codePoint - FIRST_PAIRED;
            units += static_cast<char16_t>(FIRST_HIGH_SURROGATE + offset / SURROGATE_COUNT);
            units += static_cast<char16_t>(FIRST_LOW_SURROGATE + offset % SURROGATE_COUNT);
        }
    }
    return units;
}

std::string DecodeMarkedText(std::string_view bytes)
{
    constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
    const bool isBigEndian = bytes.starts_with("\xFE\xFF");
    if (isBigEndian || bytes.starts_with("\xFF\xFE")) {
        return FromUtf16(bytes.substr(2), isBigEndian);
    }
    return std::string(bytes.substr(bytes.starts_with(UTF8_MARK) ? UTF8_MARK.size() : 0));
}

} // namespace VXCore::Unicode
