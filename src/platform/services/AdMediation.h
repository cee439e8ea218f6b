#pragma once

#include "engine/base/Event.h"
#include "platform/Platform.h"

#include <string>
#include <vector>

namespace platform {

enum class AdKind { INTERSTITIAL, REWARDED };
enum class BannerPosition { TOP_CENTER, BOTTOM_CENTER };

struct AdInfo {
    std::string adUnitIdentifier;
    /// "INTER", "REWARDED" or "BANNER".
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    /// In US dollars.
    double revenue = 0;
    std::string revenuePrecision;
};

struct AdError {
    int code = 0;
    /// Such as "NoFill".
    std::string codeName;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct MediatedNetwork {
    std::string name;
    std::string adapterVersion;
    std::string sdkVersion;
};

struct MediationConfiguration {
    std::string countryCode;
};

/// What happens to the ads of one format. The first argument is always the ad unit.
struct AdCallbacks {
    using InfoEvent = Event<const std::string&, const AdInfo&>;

    InfoEvent Loaded;
    Event<const std::string&, const AdError&> LoadFailed;
    InfoEvent Clicked;
    InfoEvent RevenuePaid;

    // Full-screen ads only.
    InfoEvent Displayed;
    Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
    Event<const std::string&, const AdReward&, const AdInfo&> ReceivedReward;
    InfoEvent Hidden;

    // Banners only.
    InfoEvent Expanded;
    InfoEvent Collapsed;
};

/// Loads and shows ads by ad unit. A full-screen ad freezes the game, and goes: displayed, revenue
/// paid, the reward if it was earned, game time running again, hidden.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    /// Ends with `Started`.
    virtual void Initialise() = 0;
    virtual std::string GetVersion() const = 0;
    virtual std::vector<MediatedNetwork> GetNetworks() const = 0;
    virtual MediationConfiguration GetConfiguration() const = 0;

    virtual void Load(AdKind kind, const std::string& unit) = 0;
    /// False from a show until the next load has ended.
    virtual bool IsReady(AdKind kind, const std::string& unit) const = 0;
    virtual void Show(AdKind kind, const std::string& unit, const std::string& placement) = 0;

    /// The banner loads by itself, and stays hidden until it is shown.
    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
    virtual void UpdateBannerPosition(const std::string& unit, BannerPosition position) = 0;

    AdCallbacks& CallbacksOf(AdKind kind)
    {
        return kind == AdKind::REWARDED ? Rewarded : Interstitial;
    }

    Event<const MediationConfiguration&> Started;
    AdCallbacks Interstitial;
    AdCallbacks Rewarded;
    AdCallbacks Banner;
};

} // namespace platform
