/*
 * Gives the shared full-screen life cycle its interstitial texts and events, and fills in the
 * steps that differ for this format. ShowAd() shows the best loaded unit, and the showing then
 * ends in OnHidden() or ReportDisplayFailure(), both of which call SendFinished().
 */
#include "ads/max/MAXInterstitialsProvider.h"

#include "ads/providers/AdsProviderBase.h"
#include "ads/shared/AdsContext.h"

namespace VXAds {

// The numbered placeholders are filled in by the life cycle, so a changed text must keep the
// meaning of each number.
MAXInterstitialsProvider::MAXInterstitialsProvider()
    : FullScreenAdLifeCycle({
          .kind = platform::AdKind::INTERSTITIAL,
          .format = AdFormat::INTERSTITIAL,
          .type = AdType::INTERSTITIAL,
          .initialising = "MAX Int - Initialising interstitials ad system",
          .loading = "MAX Int - Load interstitial load ad unit: {0}",
          .loaded = "MAX Int - Interstitial loaded successfully, network: {0} adUnitId: {1} "
                    "revenue: {2}",
          .loadFailed = "MAX Int - Interstitial load failed, code: {0}, error: {1}",
          .displayed = "MAX Int - Interstitial display success, network: {0}",
          .displayFailed = "MAX Int - Interstitial display failed, network: {0}, code: {1}, "
                           "message: {2}",
          .clicked = "MAX Int - Interstitial ad clicked, network: {0}",
          .paid = "MAX Int - Interstitial ad paid, network: {0}, revenue: {1}",
          .attemptCompleted = "MAX Int - Interstitial ad attempt completed",
          .cannotClear = "MAX - Can not clear current Interstitial ad as it hasn't been shown yet",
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
    // GetBest() is null while no unit is loaded, so reading its id depends on this check. With
    // nothing ready the call only logs, and no event is raised here.
    if (IsAdReady()) {
        LogAds("MAX Int - ShowAd() interstitial ad id: {0} waterfall {1}",
            GetWaterfall().GetBest()->adUnitId, index);
        ShowBestAd(placement);
    }
}

// Ends the attempt without the finished events and without asking for a new load, unlike
// OnHidden().
void MAXInterstitialsProvider::ClearCurrentAd()
{
    LogAds("MAX - Clearing current interstitial ad");
    AdAttemptCompleted();
}

void MAXInterstitialsProvider::ReportLoadFailure(const AdError& error)
{
    AdsProviderBase::OnInterstitialAdLoadFailed(error.message);
}

// Listeners hear of the start, with the ad's description, before they hear of the success.
void MAXInterstitialsProvider::ReportDisplayed(Unit unit)
{
    AdsProviderBase::OnInterstitialAdStarted(DescribeCurrentAd(unit));
    AdsProviderBase::OnInterstitialAdShowSucceeded();
}

void MAXInterstitialsProvider::ReportDisplayFailure(const AdError& error)
{
    AdsProviderBase::OnInterstitialAdShowFailed(error.message);
    SendFinished();
}

void MAXInterstitialsProvider::OnHidden(Unit unit, const AdInfo& info)
{
    LogAds("MAX Int - Interstitial ad hidden, network: {0}", info.networkName);
    SetAdState(AdState::CLOSED);
    // First, so that a second interstitial finds the next unit ready.
    AdAttemptCompleted();
    AdsProviderBase::OnInterstitialAdFinished(unit);
    SendFinished();
    // Loading comes last, once the attempt is completed and the listeners have been told.
    LoadAd();
}

} // namespace VXAds
