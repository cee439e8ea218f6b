/*
 * Stores 64-bit numbers and booleans through the platform's string and integer preferences, each
 * getter reading the form that its setter writes.
 */
#include "framework/prefs/PlayerPrefsExtension.h"

#include "engine/base/Strings.h"
#include "platform/Platform.h"
#include "platform/phone/PreferenceStore.h"

#include <fmt/format.h>

namespace VXGameplay {

int64_t PlayerPrefsExtension::GetLong(std::string_view key, int64_t defaultValue)
{
    const std::string text = platform::Get().Preferences().GetString(key);
    // SetLong never writes empty text, since even 0 becomes one digit, so empty text can stand for
    // no saved number.
    return text.empty() ? defaultValue : Strings::ParseLong(text).value_or(0);
}

void PlayerPrefsExtension::SetLong(std::string_view key, int64_t value)
{
    platform::Get().Preferences().SetString(key, fmt::format("{}", value));
}

bool PlayerPrefsExtension::GetBool(std::string_view key, bool defaultValue)
{
    // The default goes in as 1 or 0, so the comparison gives it back unchanged.
    return platform::Get().Preferences().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsExtension::SetBool(std::string_view key, bool value)
{
    platform::Get().Preferences().SetInt(key, value ? 1 : 0);
}

} // namespace VXGameplay
