#pragma once

#include "ads/ui/AdBreakPopup.h"
#include "ads/ui/ClearAdPopUp.h"
#include "ads/ui/RewardAdBlocker.h"

namespace VXAds {

/// The project's seam for ads: what the ad systems put on the screen. Any of it may be left out.
class AdsInterface : public BaseBehaviour {
public:
    const Template<RewardAdBlocker>& GetRewardAdBlocker() const { return m_rewardAdBlocker; }
    const Template<ClearAdPopUp>& GetAdClearTemplate() const { return m_adClearTemplate; }
    const Template<>& GetBannerBackgroundTemplate() const { return m_bannerBackgroundTemplate; }
    const Template<AdBreakPopup>& GetAdBreakPopup() const { return m_adBreakPopup; }
    Ref<SceneObject> GetNativeView() const { return m_nativeView; }

private:
    Template<RewardAdBlocker> m_rewardAdBlocker;
    Template<ClearAdPopUp> m_adClearTemplate;
    Template<> m_bannerBackgroundTemplate;
    Template<AdBreakPopup> m_adBreakPopup;
    Ref<SceneObject> m_nativeView;

    COMPONENT(AdsInterface, BaseBehaviour, m_rewardAdBlocker, m_adClearTemplate,
        m_bannerBackgroundTemplate, m_adBreakPopup, m_nativeView);
};

} // namespace VXAds
