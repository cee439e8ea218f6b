#pragma once

#include "engine/base/Ref.h"
#include "settings/adapters/AdsAdapter.h"

#include <map>
#include <string>

namespace VXAds {

/// Hears when ads are shown, and tells which of the waits before an interstitial are over. No
/// cool-down runs before the first ad that it hears of.
class InterstitialTimers : public Tracked {
public:
    struct Waits {
        bool isOverStartDelay;
        bool isOverRewardCooldown;
        bool isOverGlobalCooldown;
    };

    InterstitialTimers();

    Waits Check(const VXGameSettings::Ads& ads) const;
    bool IsOverCooldownAt(const VXGameSettings::AdsInterstitialLocation& location) const;

private:
    void UpdateLastRewardAdTime(const std::string& location);
    void UpdateLastInterstialAdTime(const std::string& location);

    // Points in time, in epoch milliseconds.
    int64_t m_timeSinceLastRewardAd = 0;
    int64_t m_timeSinceLastInterstitial = 0;
    std::map<std::string, int64_t> m_timeSinceLastInterstitialAtLocation;
};

} // namespace VXAds
