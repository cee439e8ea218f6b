#pragma once

#include "engine/base/TypeName.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Every `enum class` knows the names of its values; nothing has to be listed a second time.

/// Names are sought from -1 up to this value. Specialise it beside an enum that reaches higher.
template <class Enum>
inline constexpr int HIGHEST_NAMED_VALUE = 126;

struct EnumEntry {
    int value;
    std::string_view name;
};

namespace internal {

constexpr int LOWEST_NAMED_VALUE = -1;

std::vector<EnumEntry> ParseEnumerators(std::string_view list);
const EnumEntry* FindEnumEntry(std::span<const EnumEntry> entries, int value);
const EnumEntry* FindEnumEntry(std::span<const EnumEntry> entries, std::string_view name);

/// The compiler spells a named value as "Colour::RED" and any other as "(Colour)7".
template <auto... Values>
constexpr std::string_view SpellValues()
{
    return TemplateArgumentOf(__PRETTY_FUNCTION__);
}

template <class Enum, int... Offsets>
constexpr std::string_view SpellRange(std::integer_sequence<int, Offsets...>)
{
    return SpellValues<static_cast<Enum>(LOWEST_NAMED_VALUE + Offsets)...>();
}

} // namespace internal

/// The named values, lowest first.
template <class Enum>
std::span<const EnumEntry> EnumEntries()
{
    constexpr int count = HIGHEST_NAMED_VALUE<Enum> - internal::LOWEST_NAMED_VALUE + 1;
    static const auto& entries = *new std::vector<EnumEntry>(internal::ParseEnumerators(
        internal::SpellRange<Enum>(std::make_integer_sequence<int, count>())));
    return entries;
}

/// The value's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value)
{
    const EnumEntry* entry = internal::FindEnumEntry(EnumEntries<Enum>(), static_cast<int>(value));
    return entry ? std::string(entry->name) : std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    const EnumEntry* entry = internal::FindEnumEntry(EnumEntries<Enum>(), name);
    return entry ? std::optional(static_cast<Enum>(entry->value)) : std::nullopt;
}
