#pragma once

#include "engine/base/Event.h"

#include <string>
#include <vector>

namespace VXCore {

enum class SystemLanguage {
    UNKNOWN,
    ARABIC,
    CHINESE,
    CHINESE_SIMPLIFIED,
    CHINESE_TRADITIONAL,
    DANISH,
    DUTCH,
    ENGLISH,
    FRENCH,
    GERMAN,
    ITALIAN,
    JAPANESE,
    KOREAN,
    POLISH,
    PORTUGUESE,
    RUSSIAN,
    SPANISH,
    SWEDISH,
    TURKISH
};

/// What the services need to know of the player's device: country, language, keyboards, advertising
/// id and permissions. This base answers with plain defaults, but for the country, which it asks
/// the server for once and then keeps in the saves.
class DeviceSettings : public Tracked {
public:
    struct InstalledKeyboard {
        std::string languageID;
        std::string languageDisplayName;

        bool operator==(const InstalledKeyboard&) const = default;
    };

    using AdvertisingIdCallback =
        std::function<void(const std::string& advertisingId, bool isTrackingAllowed)>;

    static inline Event<const std::string&> RecievedCountryCodeNetwork;
    static inline Event<const std::string&> RecievedCountryCode;
    static inline Event<bool /*trackingEnabled*/> IDFAReceived;
    static void SendRecievedCountryCodeNetworkEvent(const std::string& code)
    {
        RecievedCountryCodeNetwork.Send(code);
    }
    static void SendRecievedCountryCodeEvent(const std::string& code)
    {
        RecievedCountryCode.Send(code);
    }
    static void SendIDFAReceivedEvent(bool trackingEnabled) { IDFAReceived.Send(trackingEnabled); }

    virtual std::vector<InstalledKeyboard> GetKeyboards() { return { { "en_GB", "English" } }; }
    /// Answers true when the id is known and `callback` has been called; otherwise that waits.
    virtual bool RunAdvertisingIdPlugin(AdvertisingIdCallback callback);
    /// As in "en_GB", "fr" or "zh_Hans".
    virtual std::string GetLanguageCode() const { return "en_GB"; }
    /// Answers through `RecievedCountryCode`.
    virtual void RequestProductLocale(const std::string& /*productID*/)
    {
        SendRecievedCountryCodeEvent("GB");
    }
    virtual void RequestCountryCodeFromNetwork() { }
    /// Empty while unknown.
    virtual std::string GetMobileNetworkRegion() const { return m_countryCode; }

    virtual bool HasStoragePermission() const { return false; }
    virtual void RequestStoragePermision(
        const std::string& /*title*/, const std::string& /*body*/, const std::string& /*okay*/)
    {
    }

    // For phones that ask the player before an app may track.
    virtual void RequestIDFA() { }
    virtual void HandleIDFAResponseReceived(const std::string& /*status*/) { }
    virtual void SetAdvertiserTrackingEnabled(bool /*trackingEnabled*/) { }
    virtual bool IsHardIDFAAvailable() const { return false; }
    virtual bool IsSoftIDFAAvailable() const { return false; }
    virtual float OSVersionNumberAsFloat() const { return 0; }
    virtual std::string ShortOSVersionNumber() const { return {}; }

    /// Does nothing more than read the saved country, if there is one.
    void SendLocationRequest();
    void SetAdvertisingInfo(const std::string& id, bool isTrackingAllowed);

    static std::string GetLanguageCodeFromSystemLanguage(SystemLanguage language);

private:
    void LocationRequestSuccess(const std::string& response);
    void LocationRequestError(const std::string& error) const;

    std::string m_countryCode;
    std::string m_advertisingId;
    bool m_isTrackingAllowed = false;
    std::vector<AdvertisingIdCallback> m_advertisingIdCallbacks;
};

} // namespace VXCore
