/*
 * Notes the wall-clock time of ads as their events arrive, and compares those times with the waits
 * in the settings. The constructor subscribes the two update methods, which write what the const
 * checks read.
 */
#include "ads/pacing/InterstitialTimers.h"

#include "ads/events/AdEvents.h"
#include "ads/shared/AdsContext.h"
#include "core/time/TimeUtils.h"
#include "engine/base/Maths.h"
#include "engine/base/Time.h"

using VXCore::TimeUtils::GetEpochTimeMills;

namespace VXAds {

InterstitialTimers::InterstitialTimers()
{
    AdEvents::RewardAdShown.Subscribe(this, &InterstitialTimers::UpdateLastRewardAdTime);
    AdEvents::InterstitialAdShown.Subscribe(this, &InterstitialTimers::UpdateLastInterstialAdTime);
    // A cross-promotion restarts the same waits as an interstitial.
    AdEvents::CrossPromotionAdShown.Subscribe(
        this, &InterstitialTimers::UpdateLastInterstialAdTime);
}

InterstitialTimers::Waits InterstitialTimers::Check(const VXGameSettings::Ads& ads) const
{
    const auto sinceStart = Maths::Saturate<int64_t>(Time::PreciseReal() * 1000);
    const int64_t now = GetEpochTimeMills();
    // Comparisons are strict, so a wait of exactly the set length is not over. With startDelay
    // 30000 and startDelayFirst 60000, 45 seconds in is enough on a later boot but not on the
    // first. A last time still at 0 makes the elapsed time the whole epoch time.
    return {
        .isOverStartDelay = ads.Interstitials().startDelay < sinceStart
            && (GetNumberOfBoots() > 1 || ads.Interstitials().startDelayFirst < sinceStart),
        .isOverRewardCooldown = ads.rewardAds.interstitialCoolDown < now - m_timeSinceLastRewardAd,
        .isOverGlobalCooldown =
            ads.Interstitials().globalCooldown < now - m_timeSinceLastInterstitial,
    };
}

bool InterstitialTimers::IsOverCooldownAt(
    const VXGameSettings::AdsInterstitialLocation& location) const
{
    const auto last = m_timeSinceLastInterstitialAtLocation.find(location.location);
    return last == m_timeSinceLastInterstitialAtLocation.end()
        || location.cooldown < GetEpochTimeMills() - last->second;
}

void InterstitialTimers::UpdateLastRewardAdTime(const std::string&)
{
    m_timeSinceLastRewardAd = GetEpochTimeMills();
    LogAds("timeSinceLastRewardAd =  {0}", m_timeSinceLastRewardAd);
}

void InterstitialTimers::UpdateLastInterstialAdTime(const std::string& location)
{
    // One clock reading serves both records, so they agree.
    m_timeSinceLastInterstitial = GetEpochTimeMills();
    m_timeSinceLastInterstitialAtLocation[location] = m_timeSinceLastInterstitial;
}

} // namespace VXAds
