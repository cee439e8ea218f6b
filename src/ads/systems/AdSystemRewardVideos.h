#pragma once

#include "ads/events/VideoResult.h"
#include "ads/systems/FullScreenAdSystem.h"
#include "ads/ui/RewardAdBlocker.h"

namespace VXAds {

/// Shows rewarded videos, one request at a time, whether or not ads are enabled. A request that
/// finds no ad waits behind the blocker for one to load.
class AdSystemRewardVideos final : public FullScreenAdSystem, private RewardAdBlocker::IDelegate {
public:
    AdSystemRewardVideos() : FullScreenAdSystem(AdFormat::REWARD, "ClearRVPopUp - Destroying popup")
    {
    }

    /// `callback` is called once, unless a newer request replaces this one.
    void ShowRewardAd(const std::string& location, VideoCallback callback);

private:
    void InitialiseProviders(const ProviderList& providers) override;
    const std::vector<std::string>& GetWaterfallFromAdsPlacementProvider(
        const VXGameSettings::AdsPlacementProviderWaterfall& placementProviders) const override;
    void DealProviderAd() override;
    void OnInitialised() override;
    void OnClearPopUpClosed() override;
    void RetryRewardVideo() override;
    void KillRewardAdBlocker() override;

    bool TryShowProviderAd();
    void ShowRewardAdBlocker();
    void RemoveRewardAdBlocker();
    void CallRewardCallback(VideoResult result);
    void GiveUp(VideoResult result);

    void OnLoaded();
    void OnStarted(const CoreAdImpressionData&);
    void OnRewarded();
    void OnSkipped();
    void OnShowFailed(int errorCode, const std::string& message);
    void OnClicked(const std::string& location);

    VideoCallback m_adCallback;
    Ref<RewardAdBlocker> m_rewardAdBlocker;
};

} // namespace VXAds
