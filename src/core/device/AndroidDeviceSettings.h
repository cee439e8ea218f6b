#pragma once

#include "core/device/DeviceSettings.h"

#include <optional>

namespace VXCore {

/// The device settings as the phone itself tells them.
class AndroidDeviceSettings : public DeviceSettings {
public:
    std::vector<InstalledKeyboard> GetKeyboards() override;
    bool RunAdvertisingIdPlugin(AdvertisingIdCallback callback) override;
    std::string GetLanguageCode() const override;
    void RequestProductLocale(const std::string& productID) override;
    /// The network's own country until the server has told one.
    std::string GetMobileNetworkRegion() const override;
    bool HasStoragePermission() const override;
    void RequestStoragePermision(
        const std::string& title, const std::string& body, const std::string& okay) override;

    /// "en_GB" for "en-GB". Chinese is told apart by its script and not by its region.
    static std::string LanguageCodeOf(std::string_view tag);
    /// Logs and leaves out a language that it has no name for.
    static std::vector<InstalledKeyboard> KeyboardsOf(const std::vector<std::string>& tags);

private:
    std::optional<std::vector<InstalledKeyboard>> m_keyboards;
};

} // namespace VXCore
