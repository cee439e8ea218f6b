#include "ads/max/MAXInterstitialsProvider.h"

#include "ads/providers/AdsProviderBase.h"
#include "ads/shared/AdsContext.h"

namespace VXAds {

MAXInterstitialsProvider::MAXInterstitialsProvider()
    : FullScreenAdLifeCycle({
          .kind = platform::AdKind::INTERSTITIAL,
          .format = AdFormat::INTERSTITIAL,
          .type = AdType::INTERSTITIAL,
          .initialising = "MAX Int - Initialising interstitials ad system",
          .loading = "MAX Int - Load interstitial",
          .loaded = "MAX Int - Interstitial",
          .subject = "MAX Int - Interstitial",
          .ad = "MAX Int - Interstitial ad",
          .cannotClear = "Interstitial",
          .loadPassEvent = AdsProviderBase::OnInterstitialAdLoadEvent,
          .loadedEvent = AdsProviderBase::OnInterstitialAdReadyEvent,
          .clickedEvent = AdsProviderBase::OnInterstitialAdClickedEvent,
      })
{
}

void MAXInterstitialsProvider::ShowAd(const std::string& placement)
{
    const int index = GetWaterfall().BestWaterfallIndex();
    LogAds("MAX Int - ShowAd() best waterfall index: {0}", index);
    if (IsAdReady()) {
        LogAds("MAX Int - ShowAd() interstitial ad id: {0} waterfall {1}",
            GetWaterfall().GetBest()->adUnitId, index);
        ShowBestAd(placement);
    }
}

void MAXInterstitialsProvider::ClearCurrentAd()
{
    LogAds("MAX - Clearing current interstitial ad");
    AdAttemptCompleted();
}

void MAXInterstitialsProvider::ReportLoadFailure(const AdError& error)
{
    AdsProviderBase::OnInterstitialAdLoadFailedEvent.Send(error.message);
}

void MAXInterstitialsProvider::ReportDisplayed(Unit unit)
{
    AdsProviderBase::OnInterstitialAdStartedEvent.Send(DescribeCurrentAd(unit));
    AdsProviderBase::OnInterstitialAdShowSucceededEvent.Send();
}

void MAXInterstitialsProvider::ReportDisplayFailure(const AdError& error)
{
    AdsProviderBase::OnInterstitialAdShowFailedEvent.Send(error.message);
    SendFinished();
}

void MAXInterstitialsProvider::OnHidden(Unit unit, const AdInfo& info)
{
    LogAds("MAX Int - Interstitial ad hidden, network: {0}", info.networkName);
    SetAdState(AdState::CLOSED);
    // First, so that a second interstitial finds the next unit ready.
    AdAttemptCompleted();
    AdsProviderBase::OnInterstitialAdFinishedEvent.Send(unit);
    SendFinished();
    LoadAd();
}

} // namespace VXAds
