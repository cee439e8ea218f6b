#pragma once

#include "ads/providers/AdsProviderChecker.h"
#include "ads/systems/AdSystemBanners.h"
#include "ads/systems/AdSystemInterstitials.h"
#include "ads/systems/AdSystemNative.h"
#include "ads/systems/AdSystemRewardVideos.h"
#include "core/behaviour/BaseBehaviour.h"

#include <array>

namespace VXAds {

/// Owns the system of each ad format and the providers behind them, and passes on to those the life
/// of the app and the player's consent. The systems start in their turn of the start-up prompts,
/// after the consent form; until then every request ends at once without an ad.
class AdsManager : public BaseBehaviour {
public:
    void Initialise(Ref<AdsInterface> adsInterface);
    /// Told by the start-up once every service has started.
    void CoreInitialisationCompleted();
    void DoOnApplicationPause(bool paused);
    void SetAdsEnabled(bool enabled);
    const ProviderList& GetProvidersInProject() const { return m_providersToUse; }

    bool CanShowInterstitial(const std::string& location, bool skipCoolDown)
    {
        return m_intsSystem.CanShowInterstitial(location, skipCoolDown);
    }
    void TryToShowInterstitial(const std::string& location, Callback finished, bool skipCoolDown)
    {
        m_intsSystem.TryToShowInterstitial(location, std::move(finished), skipCoolDown);
    }
    void ShowRewardAdAd(const std::string& location, VideoCallback finished)
    {
        m_rvsSystem.ShowRewardAd(location, std::move(finished));
    }
    void ShowNativeAd(const std::string& location, const std::any& view, Callback completed)
    {
        m_nativeSystem.ShowNativeAd(location, view, std::move(completed));
    }

    void EnableBannerAds(bool enabled) { m_bannersSystem.EnableBannerAds(enabled); }
    bool GetBannerAdsEnabled() const { return m_bannersSystem.AdsEnabled(); }
    float GetBannersHeight() const { return m_bannersSystem.GetBannerHeight(); }
    void SetBannerSizeToRegular() { m_bannersSystem.SetBannerSizeToRegular(); }
    void SetBannerSizeToRectangular() { m_bannersSystem.SetBannerSizeToRectangular(); }
    void SetBannerSize(BannerSize size) { m_bannersSystem.SetBannerSize(size); }
    void SetBannerPosition(BannerPosition position) { m_bannersSystem.SetBannerPosition(position); }
    void SetBannerBackgroundColor(Colour colour)
    {
        m_bannersSystem.SetBannerBackgroundColor(colour);
    }

    void Start() override { SetAdsEnabled(true); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CreateAdSystems();
    std::array<AdSystemBase*, 4> GetAdSystems();
    void InitialiseAdSystems();
    ProviderList GetAdSystemProviders(const AdSystemBase& system);
    void AddProvidersToUse(Ref<AdsProviderBase> provider);
    bool IsInUse(const AdsProviderBase& provider) const;
    void SendActiveMediators() const;
    void SetConsent(bool canTrack);

    Ref<AdsInterface> m_adsInterface;
    AdsProviderChecker m_providerChecker;
    /// Those that some system lists, each started once.
    ProviderList m_providersToUse;
    AdSystemInterstitials m_intsSystem;
    AdSystemRewardVideos m_rvsSystem;
    AdSystemBanners m_bannersSystem;
    AdSystemNative m_nativeSystem;

    COMPONENT(AdsManager, BaseBehaviour);
};

} // namespace VXAds
