#pragma once

#include <string>
#include <string_view>

/// Between UTF-8 text and code points, and the halves in which UTF-16 holds the high ones.
namespace VXCore::Unicode {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t SURROGATE_COUNT = 0x400;

constexpr bool IsHighSurrogate(char32_t unit)
{
    return unit - FIRST_HIGH_SURROGATE < SURROGATE_COUNT;
}

constexpr bool IsLowSurrogate(char32_t unit)
{
    return unit - FIRST_LOW_SURROGATE < SURROGATE_COUNT;
}

constexpr char32_t JoinSurrogates(char32_t high, char32_t low)
{
    return FIRST_PAIRED + (high - FIRST_HIGH_SURROGATE) * SURROGATE_COUNT
        + (low - FIRST_LOW_SURROGATE);
}

void AppendUtf8(std::string& text, char32_t codePoint);
/// A byte that belongs to no character becomes `REPLACEMENT`.
std::u16string ToUtf16(std::string_view text);
/// Bytes as UTF-8 text. They are that already, unless a byte-order mark says UTF-16.
std::string DecodeMarkedText(std::string_view bytes);

} // namespace VXCore::Unicode
