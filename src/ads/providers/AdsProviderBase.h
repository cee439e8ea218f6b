#pragma once

#include "ads/events/ImpressionData.h"
#include "core/json/JsonValue.h"
#include "engine/base/Event.h"
#include "engine/base/Maths.h"

#include <any>
#include <memory>
#include <vector>

class SceneObject;

namespace VXAds {

enum class BannerPosition { TOP = 1, BOTTOM };
enum class BannerSize { REGULAR = 1, LARGE, RECTANGULAR, SMART };

/// Adapts one mediation service to what the ad systems ask of it. Whichever provider an ad belongs
/// to, what happens to it is told through the static events. A provider is started with `Init`, and
/// must be dealt its formats before its service reports that it has started.
class AdsProviderBase : public Tracked {
public:
    using Text = const std::string&;

    static inline Event<> OnInterstitialAdReadyEvent;
    static inline Event<> OnInterstitialAdLoadEvent;
    static inline Event<Text /*error*/> OnInterstitialAdLoadFailedEvent;
    static inline Event<> OnInterstitialAdShowSucceededEvent;
    static inline Event<Text /*error*/> OnInterstitialAdShowFailedEvent;
    static inline Event<Text /*location*/> OnInterstitialAdClickedEvent;
    static inline Event<const CoreAdImpressionData&> OnInterstitialAdStartedEvent;
    static inline Event<Text /*adUnitId*/> OnInterstitialAdFinishedEvent;

    static inline Event<> OnBannerAdLoadedEvent;
    static inline Event<Text /*error*/> OnBannerAdLoadFailedEvent;
    static inline Event<> OnBannerAdClickedEvent;
    static inline Event<> OnBannerAdScreenPresentedEvent;
    static inline Event<> OnBannerAdScreenDismissedEvent;
    static inline Event<> OnBannerAdLeftApplicationEvent;

    static inline Event<> OnRewardedAdLoadEvent;
    static inline Event<> OnRewardedVideoAdLoadedEvent;
    static inline Event<const CoreAdImpressionData&> OnRewardedVideoAdStartedEvent;
    static inline Event<> OnRewardedVideoAdRewardedEvent;
    static inline Event<int /*code*/, Text /*error*/> OnRewardedVideoAdShowFailedEvent;
    static inline Event<Text /*location*/> OnRewardedVideoAdClickedEvent;
    static inline Event<> OnRewardedVideoAdSkippedEvent;

    static inline Event<> OnNativeAdLoadedEvent;
    static inline Event<Text /*error*/> OnNativeAdLoadFailedEvent;
    static inline Event<> OnNativeAdShowSucceededEvent;
    static inline Event<> OnNativeAdClickedEvent;
    static inline Event<> OnNativeAdStartedEvent;
    static inline Event<Text /*adUnitId*/> OnNativeAdFinishedEvent;

    // Each raises the event of its name and "Event".
    static void OnInterstitialAdReady() { OnInterstitialAdReadyEvent.Send(); }
    static void OnInterstitialAdLoad() { OnInterstitialAdLoadEvent.Send(); }
    static void OnInterstitialAdLoadFailed(Text error)
    {
        OnInterstitialAdLoadFailedEvent.Send(error);
    }
    static void OnInterstitialAdShowSucceeded() { OnInterstitialAdShowSucceededEvent.Send(); }
    static void OnInterstitialAdShowFailed(Text error)
    {
        OnInterstitialAdShowFailedEvent.Send(error);
    }
    static void OnInterstitialAdClicked(Text location)
    {
        OnInterstitialAdClickedEvent.Send(location);
    }
    static void OnInterstitialAdStarted(const CoreAdImpressionData& impressionData)
    {
        OnInterstitialAdStartedEvent.Send(impressionData);
    }
    static void OnInterstitialAdFinished(Text adUnitId)
    {
        OnInterstitialAdFinishedEvent.Send(adUnitId);
    }
    static void OnBannerAdLoaded() { OnBannerAdLoadedEvent.Send(); }
    static void OnBannerAdLoadFailed(Text error) { OnBannerAdLoadFailedEvent.Send(error); }
    static void OnBannerAdClicked() { OnBannerAdClickedEvent.Send(); }
    static void OnBannerAdScreenPresented() { OnBannerAdScreenPresentedEvent.Send(); }
    static void OnBannerAdScreenDismissed() { OnBannerAdScreenDismissedEvent.Send(); }
    static void OnBannerAdLeftApplication() { OnBannerAdLeftApplicationEvent.Send(); }
    static void OnRewardedAdLoad() { OnRewardedAdLoadEvent.Send(); }
    static void OnRewardedVideoAdLoaded() { OnRewardedVideoAdLoadedEvent.Send(); }
    static void OnRewardedVideoAdStarted(const CoreAdImpressionData& impressionData)
    {
        OnRewardedVideoAdStartedEvent.Send(impressionData);
    }
    static void OnRewardedVideoAdRewarded() { OnRewardedVideoAdRewardedEvent.Send(); }
    static void OnRewardedVideoAdShowFailed(int code, Text error)
    {
        OnRewardedVideoAdShowFailedEvent.Send(code, error);
    }
    static void OnRewardedVideoAdClicked(Text location)
    {
        OnRewardedVideoAdClickedEvent.Send(location);
    }
    static void OnRewardedVideoAdSkipped() { OnRewardedVideoAdSkippedEvent.Send(); }
    static void OnNativeAdLoaded() { OnNativeAdLoadedEvent.Send(); }
    static void OnNativeAdLoadFailed(Text error) { OnNativeAdLoadFailedEvent.Send(error); }
    static void OnNativeAdShowSucceeded() { OnNativeAdShowSucceededEvent.Send(); }
    static void OnNativeAdClicked() { OnNativeAdClickedEvent.Send(); }
    static void OnNativeAdStarted() { OnNativeAdStartedEvent.Send(); }
    static void OnNativeAdFinished(Text adUnitId) { OnNativeAdFinishedEvent.Send(adUnitId); }

    /// A new instance of every provider in the build.
    static std::vector<std::unique_ptr<AdsProviderBase>> GetAllProjectProviders();
    /// Two missing providers match.
    static bool DoProvidersNamesMatch(Ref<AdsProviderBase> first, Ref<AdsProviderBase> second);

    virtual std::string GetProviderName() const = 0;

    // The life of the ads manager.
    virtual void Init(Ref<SceneObject> /*parent*/) { }
    virtual void OnEnable() { }
    virtual void OnDisable() { }
    virtual void Update(float /*unscaledSeconds*/) { }
    virtual void OnApplicationPause(bool /*paused*/) { }
    virtual void SetConsent(bool /*consented*/) { }

    // The formats that it is to serve.
    void DealInterstial() { m_providingInt = true; }
    void DealRewards() { m_providingRV = true; }
    void DealBanners() { m_providingBanner = true; }
    void DealNatives() { m_providingNative = true; }
    bool IsProvidingInterstitials() const { return m_providingInt; }
    bool IsProvidingRewardVideo() const { return m_providingRV; }
    bool IsProvidingBanner() const { return m_providingBanner; }
    bool IsProvidingNative() const { return m_providingNative; }

    // Full-screen ads. `showCalled` runs only if the show was handed to the service.
    virtual bool IsInterstitialReady() const { return true; }
    virtual bool IsInterstitialPlacementCapped(Text /*location*/) const { return false; }
    virtual void ShowInterstitial(Text /*location*/, const Callback& /*showCalled*/) { }
    /// Gives up on an interstitial that never reported back.
    virtual void ClearInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable(Text /*location*/) const { return true; }
    virtual void ShowRewardedVideo(Text /*location*/, const Callback& /*showCalled*/) { }

    // Banners.
    virtual void LoadBanner() { }
    virtual void DestroyBanner() { }
    virtual void SetBannersVisible(bool visible) = 0;
    virtual void SetBannerPosition(BannerPosition) { }
    virtual void SetBannerSize(BannerSize) { }
    virtual void SetBannerBackgroundColor(Colour) { }
    /// In pixels.
    virtual float GetBannerHeight() const = 0;

    // Native ads.
    virtual bool IsNativeReady() const { return false; }
    virtual bool IsNativeAdAvailable(Text /*location*/) const { return false; }
    virtual void LoadNativeAd() { }
    virtual void ShowNativeAd(
        Text /*location*/, const std::any& /*view*/, const Callback& /*showCalled*/)
    {
    }
    virtual void DestroyNative() { }

    // The auction between providers.
    /// The ad of each format that would be shown now, if one is loaded.
    using ImpressionData = std::optional<CoreMediatorImpressionData>;
    virtual ImpressionData GetCoreInterstitialImpressionData() const = 0;
    virtual ImpressionData GetCoreRewardImpressionData() const = 0;
    virtual ImpressionData GetCoreBannerImpressionData() const = 0;
    virtual ImpressionData GetCoreNativeImpressionData() const = 0;
    /// What the others bid, to be reported with the impression of that ad.
    virtual void SetCompetitorDataInterstitial(const CoreCompetitorImpressionData& data) = 0;
    virtual void SetCompetitorDataRewarded(const CoreCompetitorImpressionData& data) = 0;
    virtual void SetCompetitorDataBanner(const CoreCompetitorImpressionData& data) = 0;
    virtual void SetCompetitorDataNative(const CoreCompetitorImpressionData& data) = 0;
    virtual bool IsForcedOverMediators() const { return false; }
    /// Which of its interstitial units is the best; -1 for none.
    virtual int GetWaterfallIndex() const { return -1; }
    /// For crash reports.
    virtual VXCore::Hashtable GetWaterfallStatusData() const { return {}; }

private:
    bool m_providingInt = false;
    bool m_providingBanner = false;
    bool m_providingRV = false;
    bool m_providingNative = false;
};

using ProviderList = std::vector<Ref<AdsProviderBase>>;

} // namespace VXAds
