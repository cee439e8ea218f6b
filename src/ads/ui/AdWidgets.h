#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace VXAds {

/// Makes its rectangle as high as the banner.
class BannerBackgroundScaler : public BaseBehaviour {
public:
    void Start() override { UpdateHeight(); }
    void UpdateHeight();

    COMPONENT(BannerBackgroundScaler, BaseBehaviour);
    METHODS(UpdateHeight);
};

/// Counts, for analytics, that the player was offered a rewarded video.
class RewardAdOfferedTrigger : public BaseBehaviour {
public:
    void Start() override;
    void OnEnable() override;

private:
    bool m_triggerOnStart = true;
    bool m_triggerOnEnable = false;

    COMPONENT(RewardAdOfferedTrigger, BaseBehaviour, m_triggerOnStart, m_triggerOnEnable);
};

/// Marks the icon that tells the player that a button plays an ad.
class AndroidAdIcon : public BaseBehaviour {
    COMPONENT(AndroidAdIcon, BaseBehaviour);
};

/// Marks a view that stands in for a native ad.
class FakeNativeAdView : public BaseBehaviour {
    COMPONENT(FakeNativeAdView, BaseBehaviour);
};

} // namespace VXAds
