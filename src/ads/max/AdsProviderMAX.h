#pragma once

#include "ads/max/MAXBannersProvider.h"
#include "ads/max/MAXInterstitialsProvider.h"
#include "ads/max/MAXRewardVideosProvider.h"

namespace VXAds {

/// The adapter of the MAX mediation service. Once that has started it makes a provider for each
/// format that it was dealt; until then nothing is ready and requests do nothing. It serves no
/// native ads.
class AdsProviderMAX final : public AdsProviderBase {
public:
    /// Also the mediator's name in the impression records.
    static constexpr char PROVIDER_NAME[] = "MAX";

    std::string GetProviderName() const override { return PROVIDER_NAME; }

    void Init(Ref<SceneObject> parent) override;
    void OnApplicationPause(bool paused) override;
    /// Passes on the player's stored answer, if there is one, and not the argument.
    void SetConsent(bool consented) override;

    bool IsInterstitialReady() const override;
    void ShowInterstitial(Text location, const Callback& showCalled) override;
    void ClearInterstitial() override;
    bool IsRewardedVideoAvailable(Text location) const override;
    void ShowRewardedVideo(Text location, const Callback& showCalled) override;

    void LoadBanner() override;
    void DestroyBanner() override;
    void SetBannersVisible(bool visible) override;
    void SetBannerPosition(BannerPosition position) override;
    float GetBannerHeight() const override;

    ImpressionData GetCoreInterstitialImpressionData() const override;
    ImpressionData GetCoreRewardImpressionData() const override;
    ImpressionData GetCoreBannerImpressionData() const override;
    /// There are none.
    ImpressionData GetCoreNativeImpressionData() const override { return std::nullopt; }
    void SetCompetitorDataInterstitial(const CoreCompetitorImpressionData& data) override;
    void SetCompetitorDataRewarded(const CoreCompetitorImpressionData& data) override;
    void SetCompetitorDataBanner(const CoreCompetitorImpressionData& data) override;
    void SetCompetitorDataNative(const CoreCompetitorImpressionData&) override { }
    int GetWaterfallIndex() const override;
    VXCore::Hashtable GetWaterfallStatusData() const override;

    /// Of the ad that would be shown now; none without that format's provider.
    ImpressionRecord PendingIntImpressionData() const;
    ImpressionRecord PendingRVImpressionData() const;
    ImpressionRecord CurrentBannerImpressionData() const;

private:
    static VXCore::Hashtable GetWaterfallTable(const MaxWaterfallStatusData& unit);
    static VXCore::Hashtable WaterFallStatusFromListToHashTable(
        const std::vector<MaxWaterfallStatusData>& list);
    void OnStarted(const platform::MediationConfiguration&);

    bool m_isInitialised = false;
    bool m_initCompleted = false;
    std::optional<MAXInterstitialsProvider> m_interstitialsProvider;
    std::optional<MAXRewardVideosProvider> m_rewardVideosProvider;
    std::optional<MAXBannersProvider> m_bannersProvider;
};

} // namespace VXAds
