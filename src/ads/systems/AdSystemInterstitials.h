#pragma once

#include "ads/pacing/AdsCoolDownManager.h"
#include "ads/systems/FullScreenAdSystem.h"

namespace VXAds {

class AdBreakPopup;

/// Shows interstitials where the pacing allows, one request at a time: behind the ad-break pop-up
/// at locations that have it, sometimes two in a row, and on some boots one before play starts.
class AdSystemInterstitials final : public FullScreenAdSystem {
public:
    AdSystemInterstitials()
        : FullScreenAdSystem(
              AdFormat::INTERSTITIAL, "ClearInterstitialClearPopUp - Destroying popup")
    {
    }

    /// Unless it skips the cool-down, the question counts as a location that the player reached.
    bool CanShowInterstitial(const std::string& location, bool skipCoolDown);
    /// Ends the request before it. `callback` is called once, whether or not an ad is shown.
    void TryToShowInterstitial(std::string location, Callback callback, bool skipCoolDown);
    /// Of the ad unit that the current provider would show; -1 without one.
    int GetWaterfallIndex() const
    {
        return m_currentProviderInUse ? m_currentProviderInUse->GetWaterfallIndex() : -1;
    }

private:
    void InitialiseProviders(const ProviderList& providers) override;
    const std::vector<std::string>& GetWaterfallFromAdsPlacementProvider(
        const VXGameSettings::AdsPlacementProviderWaterfall& placementProviders) const override;
    void DealProviderAd() override;
    void OnInitialised() override;
    void OnClearPopUpClosed() override;

    /// `isConsecutiveAd` waives the cool-downs that the ad before it has just set off.
    void RequestInterstitial(
        std::string location, Callback callback, bool skipCoolDown, bool isConsecutiveAd);
    bool IsProviderReady() const;
    double GetLoadedAdRevenue() const;
    void CheckProbabilityForConsecutiveAd();
    /// False when there is no pop-up to show.
    bool ShowAdBreakPopup(bool isAllowedHere, bool isProviderReady);
    void ShowInterstitialAd();
    void Refuse(std::string_view systemCause, std::string_view mediatorCause);
    /// Ends the request and what shows of it.
    void CallInterstitialCallback();
    /// Closes the ad break and calls the callback, and leaves an ad on the screen showing.
    void EndRequest();

    void OnGameStarted();
    void TryShowSplashAd();
    bool CanShowSplashAd();

    void OnLoadFailed(const std::string& error);
    void OnShowFailed(const std::string& error);
    void AdFinishedEvent(const std::string& adUnitId);

    std::optional<AdsCoolDownManager> m_adsCoolDownManager;
    Callback m_adCallback;
    Ref<AdBreakPopup> m_adBreakPopup;
    bool m_showConsecutiveAd = false;
    /// The request under way is the second of a double, which is never followed by another.
    bool m_isSecondOfDouble = false;
    bool m_isGameStarted = false;
    bool m_isSplashAdShowAttempted = false;
};

} // namespace VXAds
