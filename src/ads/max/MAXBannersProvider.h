#pragma once

#include "ads/max/MAXWaterfall.h"
#include "ads/providers/AdsProviderBase.h"

namespace VXAds {

/// The banners of the MAX adapter: one for each ad unit, of which the best is shown as soon as it
/// has loaded. The service refreshes them by itself.
class MAXBannersProvider : public Tracked {
public:
    MAXBannersProvider();

    const MAXWaterfall& GetWaterfall() const { return m_waterfall; }
    /// Of the banner on screen; empty when there is none.
    ImpressionRecord CurrentImpressionData() const { return m_current; }

    void ShowAds();
    /// Destroys the banner on screen.
    void StopAds();
    void SetBannersVisible(bool visible);
    void SetBannerPosition(BannerPosition position);

private:
    using AdInfo = platform::AdInfo;
    using Unit = const std::string&;

    void OnGameSettingsUpdated();
    void InitialiseBanners();
    void HandleFullScreenAdStartedEvent(const std::string& providerName);
    void HandleFullScreenAdFinishedEvent(AdType);

    void OnLoaded(Unit unit, const AdInfo& info);
    void OnLoadFailed(Unit unit, const platform::AdError& error);
    void OnClicked(Unit unit, const AdInfo& info);
    void OnRevenuePaid(Unit unit, const AdInfo& info);

    MAXWaterfall m_waterfall { AdFormat::BANNER };
    ImpressionRecord m_current = NewImpressionRecord();
    platform::BannerPosition m_bannerPosition = platform::BannerPosition::BOTTOM_CENTER;
    /// The unit shown last, by its id: new settings may reorder the list.
    OptionalText m_currentUnit;
    bool m_bannerHasBeenDestroyed = false;
    /// Of another provider.
    bool m_isFullScreenAdShowing = false;
    /// The banner system may hear of the end of that ad, and ask, before this provider does.
    bool m_isShowPending = false;
};

} // namespace VXAds
