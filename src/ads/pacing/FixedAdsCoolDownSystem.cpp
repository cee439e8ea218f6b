/*
 * Decides whether an interstitial may be shown now and, if not, names the cause. The clocks that
 * hold for every location come first, then the rules of the location, then its own cool-down; the
 * first refusal is the answer.
 */
#include "ads/pacing/FixedAdsCoolDownSystem.h"

#include "ads/shared/AdsContext.h"

namespace VXAds {

PacingAnswer FixedAdsCoolDownSystem::CheckIntLocationAndCoolDown(
    const InterstitialOpportunity& opportunity)
{
    const auto ads = GetAdsSettings();
    // The general clocks are passed over when there are no settings, when no locations are listed
    // or when the opportunity skips cool-downs.
    if (ads && !ads->Interstitials().locations.empty() && !opportunity.skipCooldown) {
        if (const PacingAnswer waits = IsIntCoolDownOver(*ads, opportunity.isConsecutiveAd);
            !waits.IsAllowed()) {
            return waits;
        }
    }

    const Location* location = GetInterstitialLocation(ads.get(), opportunity.location);
    if (location) {
        LogAds("Interstitial found location {0}, can show = {1}", location->location,
            location->canShow);
    }
    PacingAnswer answer = CheckLocation(location);
    // The second of a double interstitial follows the first at its own location.
    const bool waivesLocation = opportunity.skipCooldown || opportunity.isConsecutiveAd;
    // The location is dereferenced here, so CheckLocation() has to refuse a null one.
    if (answer.IsAllowed() && !waivesLocation && !m_timers.IsOverCooldownAt(*location)) {
        answer.rejectionCause = "LOCATION_COOLDOWN";
    }
    return answer;
}

// The order decides which cause is reported when several waits are still running. A consecutive ad
// is excused only from the global cool-down, so it can still be refused with START_DELAY or
// REWARD_AD_COOLDOWN.
PacingAnswer FixedAdsCoolDownSystem::IsIntCoolDownOver(
    const VXGameSettings::Ads& ads, bool isConsecutiveAd) const
{
    const InterstitialTimers::Waits waits = m_timers.Check(ads);
    LogAds("isOverInterstitialGlobalCooldown {0}, isOverStartDelay {1}, "
           "isOverRewardInterstitialCooldown {2}",
        waits.isOverGlobalCooldown, waits.isOverStartDelay, waits.isOverRewardCooldown);
    if (!waits.isOverStartDelay) {
        return { "START_DELAY" };
    }
    if (!waits.isOverRewardCooldown) {
        return { "REWARD_AD_COOLDOWN" };
    }
    if (!waits.isOverGlobalCooldown && !isConsecutiveAd) {
        return { "GLOBAL_COOLDOWN" };
    }
    return {};
}

} // namespace VXAds
