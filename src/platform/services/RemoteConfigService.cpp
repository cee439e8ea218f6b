/*
 * Turns the text that `GetString` gives into typed values; unreadable text yields a default, not a
 * failure.
 */
#include "platform/services/RemoteConfigService.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace platform {

bool RemoteConfigService::GetBool(std::string_view key) const
{
    constexpr std::string_view TRUE_TEXTS[] { "1", "true", "t", "yes", "y", "on" };
    // Trimming and lower-casing come first, so " Yes " matches "yes"; other text is false.
    return std::ranges::count(TRUE_TEXTS, Strings::ToLower(Strings::Trim(GetString(key)))) != 0;
}

double RemoteConfigService::GetDouble(std::string_view key) const
{
    return Strings::ParseDouble(GetString(key)).value_or(0);
}

int64_t RemoteConfigService::GetLong(std::string_view key) const
{
    return Strings::ParseLong(GetString(key)).value_or(0);
}

} // namespace platform
