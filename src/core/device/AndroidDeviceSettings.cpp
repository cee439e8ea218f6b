/*
 * Answers questions about the device from the platform's facts, turning language tags into the
 * forms the game uses. For the advertising ID and the network region the base class is asked
 * first, and the phone only steps in when that gives nothing. Keyboards are worked out once and
 * kept, while the other facts are asked for on each call.
 */
#include "core/device/AndroidDeviceSettings.h"

#include "core/logging/Debugger.h"
#include "engine/base/Strings.h"
#include "platform/phone/DeviceFacts.h"

namespace VXCore {

namespace {

// clang-format off
constexpr std::pair<std::string_view, std::string_view> LANGUAGE_NAMES[] = {
    { "ar", "Arabic" }, { "cs", "Czech" }, { "da", "Danish" }, { "de", "German" },
    { "el", "Greek" }, { "en", "English" }, { "es", "Spanish" }, { "fi", "Finnish" },
    { "fr", "French" }, { "he", "Hebrew" }, { "hi", "Hindi" }, { "hu", "Hungarian" },
    { "id", "Indonesian" }, { "it", "Italian" }, { "ja", "Japanese" }, { "ko", "Korean" },
    { "nb", "Norwegian" }, { "nl", "Dutch" }, { "pl", "Polish" }, { "pt", "Portuguese" },
    { "ro", "Romanian" }, { "ru", "Russian" }, { "sv", "Swedish" }, { "th", "Thai" },
    { "tr", "Turkish" }, { "uk", "Ukrainian" }, { "vi", "Vietnamese" }, { "zh", "Chinese" },
};
// clang-format on

OptionalText LanguageNameOf(std::string_view tag)
{
    for (const auto& [language, name] : LANGUAGE_NAMES) {
        // Compares the whole part before the first hyphen, so "en-GB" matches "en" but "fil-PH"
        // does not match "fi". Without a hyphen, find gives npos and substr keeps the full tag.
        if (language == tag.substr(0, tag.find('-'))) {
            return std::string(name);
        }
    }
    return std::nullopt;
}

platform::DeviceFacts& Device()
{
    return platform::Get().Device();
}

} // namespace

std::vector<DeviceSettings::InstalledKeyboard> AndroidDeviceSettings::GetKeyboards()
{
    // An optional and not a test for an empty vector, so that a phone with no known keyboards is
    // not asked again. A keyboard added later does not show up in this object.
    if (!m_keyboards) {
        m_keyboards = KeyboardsOf(Device().Describe().keyboardLanguages);
    }
    return *m_keyboards;
}

bool AndroidDeviceSettings::RunAdvertisingIdPlugin(AdvertisingIdCallback callback)
{
    // The callback is moved into the base whatever it answers, so it must not be used below. The
    // phone's answer comes back through SetAdvertisingInfo.
    if (DeviceSettings::RunAdvertisingIdPlugin(std::move(callback))) {
        return true;
    }
    Device().RequestAdvertisingId(Bind(this, &DeviceSettings::SetAdvertisingInfo));
    return false;
}

std::string AndroidDeviceSettings::GetLanguageCode() const
{
    return LanguageCodeOf(Device().Describe().language);
}

void AndroidDeviceSettings::RequestProductLocale(const std::string& /*productID*/)
{
    // The product plays no part: the phone's region is sent for any ID.
    SendRecievedCountryCodeEvent(Device().Describe().region);
}

std::string AndroidDeviceSettings::GetMobileNetworkRegion() const
{
    const std::string told = DeviceSettings::GetMobileNetworkRegion();
    return told.empty() ? Device().Describe().region : told;
}

bool AndroidDeviceSettings::HasStoragePermission() const
{
    return Device().HasStoragePermission();
}

void AndroidDeviceSettings::RequestStoragePermision(
    const std::string& title, const std::string& body, const std::string& okay)
{
    Device().RequestStoragePermission(title, body, okay);
}

std::string AndroidDeviceSettings::LanguageCodeOf(std::string_view tag)
{
    // Comes before the general rule, which would turn "zh-CN" into "zh_CN". Here it becomes
    // "zh_Hans", and "zh-Hant-HK" becomes "zh_Hant".
    if (Strings::Contains(tag, "zh")) {
        return Strings::Contains(tag, "Hant") ? "zh_Hant" : "zh_Hans";
    }
    const std::vector<std::string_view> parts = Strings::Split(tag, '-');
    // Keeps the first two parts at most; a plain "en" stays "en".
    return parts.size() > 1 ? std::string(parts[0]) + "_" + std::string(parts[1])
                            : std::string(tag);
}

std::vector<DeviceSettings::InstalledKeyboard> AndroidDeviceSettings::KeyboardsOf(
    const std::vector<std::string>& tags)
{
    std::vector<InstalledKeyboard> keyboards;
    for (const std::string& given : tags) {
        // LanguageNameOf cuts at a hyphen, so "en_GB" would find no name as it stands. The
        // keyboard keeps the changed tag, "en-GB".
        const std::string tag = Strings::Replace(given, "_", "-");
        if (const OptionalText name = LanguageNameOf(tag)) {
            keyboards.push_back({ tag, *name });
        } else if (!tag.empty()) {
            // An empty tag is left out without a log line.
            Debugger::Log("no culture info found for " + tag, SharedSystems::CORE);
        }
    }
    return keyboards;
}

} // namespace VXCore
