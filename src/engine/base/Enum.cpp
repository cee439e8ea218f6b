/*
 * Turns the compiler's spelling of a run of enum values into a table of names, and searches that
 * table by value or by name.
 */
#include "engine/base/Enum.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <cctype>

std::vector<EnumEntry> internal::ParseEnumerators(std::string_view list)
{
    std::vector<EnumEntry> entries;
    int value = LOWEST_NAMED_VALUE;
    // The first and last characters enclose the list and are cut off. The names are views into
    // `list`, whose text must outlive the entries.
    for (const std::string_view spelling : Strings::Split(list.substr(1, list.size() - 2), ',')) {
        // "Colour::RED" leaves "RED", and "(Colour)7" leaves "7", which is skipped but still
        // counts as a value.
        const std::string_view name = spelling.substr(spelling.find_last_of(":) ") + 1);
        const bool isNumber = name.front() == '-' || std::isdigit(name.front()) != 0;
        if (!isNumber) {
            entries.push_back({ value, name });
        }
        ++value;
    }
    return entries;
}

const EnumEntry* internal::FindEnumEntry(std::span<const EnumEntry> entries, int value)
{
    const auto found = std::ranges::find(entries, value, &EnumEntry::value);
    return found == entries.end() ? nullptr : &*found;
}

const EnumEntry* internal::FindEnumEntry(std::span<const EnumEntry> entries, std::string_view name)
{
    const auto found = std::ranges::find(entries, name, &EnumEntry::name);
    return found == entries.end() ? nullptr : &*found;
}
