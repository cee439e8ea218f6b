/*
 * Settles each rewarded video as rewarded or skipped, in whichever order the reward and the
 * closing are reported. OnReceivedReward() records the reward, and OnHidden() either pays it or
 * starts a short wait for it. The wait ends in RewardWatchedAd() or SkipAd(), and both pass
 * through EndShowing(), which clears the flags and loads the next ad.
 */
#include "ads/max/MAXRewardVideosProvider.h"

#include "ads/providers/AdsProviderBase.h"
#include "ads/shared/AdsContext.h"

namespace VXAds {

MAXRewardVideosProvider::MAXRewardVideosProvider()
    : FullScreenAdLifeCycle({
          .kind = platform::AdKind::REWARDED,
          .format = AdFormat::REWARD,
          .type = AdType::REWARD,
          .initialising = "MAX - Initialising reward videos ad system",
          .loading = "MAX - Reward video load ad unit: {0}",
          .loaded = "MAX - Reward ad loaded successfully, network: {0} adUnitId: {1} revenue: {2}",
          .loadFailed = "MAX - Reward video ad load failed, code: {0}, error: {1}",
          .displayed = "MAX - Reward video ad display success, network: {0}",
          .displayFailed = "MAX - Reward video ad display failed, network: {0}, code: {1}, "
                           "message: {2}",
          .clicked = "MAX - Reward video ad clicked, network: {0}",
          .paid = "MAX - Reward video ad paid, network: {0}, revenue: {1}",
          .attemptCompleted = "MAX - Reward video ad attempt completed",
          .cannotClear = "MAX - Can not clear current Rewarded ad as it hasn't been shown yet",
          .loadPassEvent = AdsProviderBase::OnRewardedAdLoadEvent,
          .loadedEvent = AdsProviderBase::OnRewardedVideoAdLoadedEvent,
          .clickedEvent = AdsProviderBase::OnRewardedVideoAdClickedEvent,
      })
{
    platform::Get().Ads().Rewarded.ReceivedReward.Subscribe(
        this, &MAXRewardVideosProvider::OnReceivedReward);
}

void MAXRewardVideosProvider::ShowAd(const std::string& placement)
{
    LogAds("MAX Reward - ShowAd() best waterfall index: {0}", GetWaterfall().BestWaterfallIndex());
    if (IsAdReady()) {
        // A reward that came too late for the last video must not pay for this one.
        ClearAdFlags();
        // Clearing the flags has also stopped any wait left from the last video, whose SkipAd()
        // would otherwise end this showing.
        ShowBestAd(placement);
    }
}

void MAXRewardVideosProvider::ReportDisplayed(Unit)
{
    AdsProviderBase::OnRewardedVideoAdStarted(
        DescribeCurrentAd(CurrentImpressionData().GetAdUniqueID()));
}

void MAXRewardVideosProvider::ReportDisplayFailure(const AdError& error)
{
    AdsProviderBase::OnRewardedVideoAdShowFailed(error.code, error.message);
    SendFinished();
    // Reads the current record after the finished event, so the attempt must not be completed
    // before this point.
    CurrentImpressionData().SendCustomImpressionData(MAXImpressionDataWrapper::Report::ERROR);
}

void MAXRewardVideosProvider::OnReceivedReward(Unit, const platform::AdReward&, const AdInfo& info)
{
    LogAds("MAX - Reward video ad rewarded, network: {0}", info.networkName);
    m_isAdRewarded = true;
    // A running wait means that the video has already closed, so the reward is paid now; otherwise
    // OnHidden() pays it. With a video closed at 10.0 s, a reward at 10.3 s is paid and stops the
    // wait. One at 10.7 s comes after SkipAd() and only sets the flag, which the next ShowAd()
    // clears.
    if (m_skipWait) {
        RewardWatchedAd();
    }
}

void MAXRewardVideosProvider::OnHidden(Unit, const AdInfo& info)
{
    LogAds("MAX - Reward video ad hidden, network: {0} isAdRewarded: {1}", info.networkName,
        m_isAdRewarded);
    if (m_isAdRewarded) {
        RewardWatchedAd();
    } else if (!m_skipWait) {
        m_skipWait = WaitAndDo(
            RealSeconds(AD_REWARD_MAX_WAIT_TIME), Bind(this, &MAXRewardVideosProvider::SkipAd));
    }
}

void MAXRewardVideosProvider::RewardWatchedAd()
{
    SetAdState(AdState::CLOSED);
    AdsProviderBase::OnRewardedVideoAdRewarded();
    EndShowing();
}

void MAXRewardVideosProvider::SkipAd()
{
    AdsProviderBase::OnRewardedVideoAdSkipped();
    EndShowing();
}

// The callers raise the rewarded or skipped event first, so listeners know the outcome before the
// finished event. The flags are cleared before the next load begins.
void MAXRewardVideosProvider::EndShowing()
{
    SendFinished();
    ClearAdFlags();
    AdAttemptCompleted();
    LoadAd();
}

void MAXRewardVideosProvider::ClearAdFlags()
{
    m_isAdRewarded = false;
    // The member is emptied before the routine is stopped, so it already reads as no wait. This
    // also runs when no wait was started, as on a plain ShowAd().
    std::exchange(m_skipWait, {}).Stop();
}

} // namespace VXAds
