#pragma once

#include "ads/events/ImpressionData.h"
#include "engine/base/Event.h"

namespace VXAds {

/// What the ad systems tell the rest of the game. A location is the one that the request named.
struct AdEvents {
    /// Also for a video that was skipped.
    static inline Event<const std::string& /*location*/> RewardAdShown;
    static inline Event<const std::string& /*location*/> RewardAdSkipped;
    static inline Event<const std::string& /*location*/> InterstitialAdShown;
    static inline Event<const std::string& /*location*/> CrossPromotionAdShown;
    /// An ad of any format has finished; it follows the format's own event.
    static inline Event<const std::string& /*location*/> AdShown;
    static inline Event<> AdStartedShow;
    static inline Event<> AdFailedShow;

    static inline Event<const CoreMediatorImpressionData&> OnMediatorRevenuePaidEvent;
    static inline Event<const std::string& /*providerName*/> OnFullscreenAdStartedEvent;
    static inline Event<AdType> OnFullscreenAdFinishedEvent;

    static inline Event<int64_t /*rewardAmount*/> AdBreakFinishedEvent;
    static inline Event<const std::string& /*adUnitType*/, const std::string& /*rejectionCause*/>
        AdDisplayFailedRejectionCauseEvent;
    /// The screen layout may have to make room for the banner, or take it back.
    static inline Event<> OnBannersStatusChangedEvent;

    // Each raises its event.
    static void SendRewardAdShownEvent(const std::string& location)
    {
        RewardAdShown.Send(location);
    }
    static void SendRewardAdSkipped(const std::string& location) { RewardAdSkipped.Send(location); }
    static void SendInterstitialAdShownEvent(const std::string& location)
    {
        InterstitialAdShown.Send(location);
    }
    static void SendCrossPromotionAdShownEvent(const std::string& location)
    {
        CrossPromotionAdShown.Send(location);
    }
    static void SendAdShownEvent(const std::string& location) { AdShown.Send(location); }
    static void SendAdStartedShowEvent() { AdStartedShow.Send(); }
    static void SendAdFailedShowEvent() { AdFailedShow.Send(); }
    static void SendMediatorRevenuePaidEvent(const CoreMediatorImpressionData& data)
    {
        OnMediatorRevenuePaidEvent.Send(data);
    }
    static void SendFullscreenAdStartedEvent(const std::string& providerName)
    {
        OnFullscreenAdStartedEvent.Send(providerName);
    }
    static void SendFullscreenAdFinishedEvent(AdType type)
    {
        OnFullscreenAdFinishedEvent.Send(type);
    }
    static void SendAdBreakFinished(int64_t rewardAmount)
    {
        AdBreakFinishedEvent.Send(rewardAmount);
    }
    static void SendAdDisplayFailedRejectionCauseEvent(
        const std::string& adUnitType, const std::string& rejectionCause)
    {
        AdDisplayFailedRejectionCauseEvent.Send(adUnitType, rejectionCause);
    }
    static void SendOnBannersStatusChangedEvent() { OnBannersStatusChangedEvent.Send(); }
};

} // namespace VXAds
