#pragma once

#include "ads/pacing/IAdsCoolDownSystem.h"
#include "ads/pacing/InterstitialTimers.h"

namespace VXAds {

/// Paces interstitials by the clock: a delay after launch, and cool-downs after a rewarded video,
/// after any interstitial and after one at the same location.
class FixedAdsCoolDownSystem final : public IAdsCoolDownSystem {
public:
    PacingAnswer CheckIntLocationAndCoolDown(const InterstitialOpportunity& opportunity) override;

private:
    PacingAnswer IsIntCoolDownOver(const VXGameSettings::Ads& ads, bool isConsecutiveAd) const;

    InterstitialTimers m_timers;
};

} // namespace VXAds
