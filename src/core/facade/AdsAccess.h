#pragma once

#include "ads/events/VideoResult.h"
#include "core/facade/Zuvadiri.h"
#include "core/json/JsonValue.h"
#include "engine/base/Maths.h"

#include <any>

namespace VXCore {

/// The ads area of the facade: see `VXAds::AdsManager`. With no manager behind it there is no
/// banner, and a request ends at once without an ad.
class AdsAccess : public Tracked {
public:
    explicit AdsAccess(Ref<VXAds::AdsManager> adsManager = {}) : m_adsManager(adsManager) { }

    bool CanShowInterstitialAd(std::string_view location) const;
    void ShowInterstitialAd(std::string_view location, Callback interstitialFinished = {});
    void ShowRewardAd(std::string_view location, VXAds::VideoCallback rewardAdFinished);
    void ShowNativeAd(
        std::string_view location, const std::any& nativeObject, Callback onAdShowCompleted = {});
    /// An interstitial or a rewarded video.
    bool IsAdShowing() const;

    void SetBannerAdsEnabled(bool enabled);
    bool GetBannerAdsEnabled() const;
    /// In screen pixels.
    float GetBannersHeight() const;
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();
    void SetBannerBackgroundColor(Colour colour);

    /// The state of each provider's ad units, under its name. None while no provider is in use.
    std::optional<Hashtable> GetProvidersWaterfallStatus() const;

private:
    Ref<VXAds::AdsManager> m_adsManager;
};

} // namespace VXCore
