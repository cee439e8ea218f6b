#pragma once

#include "engine/base/Ref.h"
#include "settings/adapters/AdsAdapter.h"

#include <string>

namespace VXAds {

/// A moment at which the game could show an interstitial.
struct InterstitialOpportunity {
    std::string location;
    /// It follows another at once.
    bool isConsecutiveAd = false;
    double loadedAdRevenue = 0;
    bool isProviderNoFill = false;
    bool skipCooldown = false;
};

struct PacingAnswer {
    /// Such as "START_DELAY"; empty when the ad is allowed.
    std::string_view rejectionCause {};
    bool canShowAdBreakPopup = false;

    bool IsAllowed() const { return rejectionCause.empty(); }
};

/// One way of deciding how often interstitials may be shown. Under all of them a location must be
/// listed in the settings and switched on.
class IAdsCoolDownSystem : public Tracked {
public:
    virtual PacingAnswer CheckIntLocationAndCoolDown(
        const InterstitialOpportunity& opportunity) = 0;

protected:
    using Location = VXGameSettings::AdsInterstitialLocation;

    /// Null when it is not listed, or there are no settings.
    static const Location* GetInterstitialLocation(
        const VXGameSettings::Ads* ads, std::string_view location);
    /// What the location's entry says by itself. A missing one is logged as an error.
    static PacingAnswer CheckLocation(const Location* location);
};

} // namespace VXAds
