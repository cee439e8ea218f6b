#pragma once

#include "ads/systems/AdSystemBase.h"
#include "engine/scene/Routine.h"

namespace VXAds {

/// Keeps a banner on the screen while the game wants one. It tries again after a wait that doubles
/// up to a limit until a banner loads, and takes the banner away during another provider's
/// full-screen ad.
class AdSystemBanners final : public AdSystemBase {
public:
    AdSystemBanners() : AdSystemBase(AdFormat::BANNER) { }

    /// Banners are off until the game asks. A change during a full-screen ad is dropped.
    void EnableBannerAds(bool enabled);
    void SetAdsEnabled(bool enabled) override;
    bool AdsEnabled() const { return m_adsEnabled && m_bannerAdsEnabled; }
    /// Of the tallest provider's banner, in pixels.
    float GetBannerHeight() const;

    void SetBannerSize(BannerSize size);
    void SetBannerSizeToRegular() { SetBannerSize(BannerSize::REGULAR); }
    void SetBannerSizeToRectangular() { SetBannerSize(BannerSize::RECTANGULAR); }
    void SetBannerPosition(BannerPosition position);
    void SetBannerBackgroundColor(Colour colour);

private:
    static constexpr float FIRST_RELOAD_SECONDS = 10;

    void InitialiseProviders(const ProviderList& providers) override;
    const std::vector<std::string>& GetWaterfallFromAdsPlacementProvider(
        const VXGameSettings::AdsPlacementProviderWaterfall& placementProviders) const override;
    void DealProviderAd() override;
    void OnInitialised() override;

    void LoadBanner();
    void SelectPossibleWinningAdProviderFromWaterfall();
    void DestroyBanner();
    void ShowBannerBackground();
    void StartBannerReloadWait();
    static Routine WaitAndReload(Ref<AdSystemBanners> self);
    /// Twice the last, up to the longest that the settings allow.
    float GetNextReloadTime() const;

    void OnLoaded();
    void OnLoadFailed(const std::string& error);
    void OnScreenDismissed();
    void OnFullscreenAdStarted(const std::string& providerName);
    void OnFullscreenAdFinished(AdType);

    bool m_bannerAdsEnabled = false;
    bool m_bannerLoadingOrShowing = false;
    bool m_bannerLoaded = false;
    bool m_bannerDestroyedOnAdPlayed = false;
    bool m_showsBackgroundOnLoad = false;
    float m_adReloadTime = FIRST_RELOAD_SECONDS;
    RoutineHandle m_reloadWait;
    Ref<SceneObject> m_bannerBackground;
};

} // namespace VXAds
