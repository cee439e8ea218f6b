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
};

} // namespace VXAds
