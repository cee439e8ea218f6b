/*
 * Takes one request for a rewarded video at a time, from the search for a provider to the result
 * that its callback gets. With an ad at hand the provider shows it and its events report the
 * outcome; without one a blocker can hold the request open while a load or a retry is awaited.
 * Once a request is stored, its result goes out through CallRewardCallback, which clears the
 * screen state before it calls out. A new request overwrites the stored callback, location and
 * provider.
 */
#include "ads/systems/AdSystemRewardVideos.h"

#include "ads/events/AdEvents.h"
#include "ads/manager/AdsInterface.h"
#include "ads/shared/AdsContext.h"
#include "analytics/crash/FirebaseAdsTracker.h"
#include "core/facade/CoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Log.h"

namespace VXAds {
namespace {

constexpr int NO_INTERNET_ERROR_CODE = 520;

// Counts skipped videos too: OnRewarded and OnSkipped both call it.
void BumpRewardsWatched()
{
    VXCore::Zuvadiri::Core()->GetUseStats()->BumpRewardsWatched();
}

/// A listener that fails must not cost the player the reward.
void AnnounceShown(std::string location)
{
    // Both events share the try: when a listener of the first throws a standard exception, the
    // second is not sent, but the caller goes on. The location is a copy, so a listener that makes
    // a new request cannot change it between the two.
    try {
        AdEvents::SendRewardAdShownEvent(location);
        AdEvents::SendAdShownEvent(location);
    } catch (const std::exception& failure) {
        Debugger::Error(FormatText("error in game code: - {0}", failure.what()));
    }
}

} // namespace

void AdSystemRewardVideos::InitialiseProviders(const ProviderList& providers)
{
    AddToWaterfall<AdsProviderRewardedWaterfall>(providers);
}

const std::vector<std::string>& AdSystemRewardVideos::GetWaterfallFromAdsPlacementProvider(
    const VXGameSettings::AdsPlacementProviderWaterfall& placementProviders) const
{
    return placementProviders.reward;
}

void AdSystemRewardVideos::DealProviderAd()
{
    std::ranges::for_each(GetWaterfallProviders(), &AdsProviderBase::DealRewards);
}

void AdSystemRewardVideos::OnInitialised()
{
    using Self = AdSystemRewardVideos;
    AdsProviderBase::OnRewardedVideoAdLoadedEvent.Subscribe(this, &Self::OnLoaded);
    AdsProviderBase::OnRewardedVideoAdStartedEvent.Subscribe(this, &Self::OnStarted);
    AdsProviderBase::OnRewardedVideoAdShowFailedEvent.Subscribe(this, &Self::OnShowFailed);
    AdsProviderBase::OnRewardedVideoAdClickedEvent.Subscribe(this, &Self::OnClicked);
    AdsProviderBase::OnRewardedVideoAdRewardedEvent.Subscribe(this, &Self::OnRewarded);
    AdsProviderBase::OnRewardedVideoAdSkippedEvent.Subscribe(this, &Self::OnSkipped);
}

void AdSystemRewardVideos::ShowRewardAd(const std::string& location, VideoCallback callback)
{
    if (!m_initialised) {
        LogAds("ShowRewardAd() reward system is not initialised yet");
        CallIfSet(callback, VideoResult::Failed);
        return;
    }
    RemoveRewardAdBlocker();
    m_adCallback = std::move(callback);
    m_currentAdLocation = location;
    m_currentProviderInUse = GetWinningProviderToUse();
    if (TryShowProviderAd()) {
        return;
    }

    LogAds("ShowRewardAd() no fill");
    SetRejectionCause("", NO_FILL);
    ShowRewardAdBlocker();
    // A video that is still on screen will answer the request that replaced its own.
    if (!m_rewardAdBlocker && !IsOwnAdShowing()) {
        GiveUp(VideoResult::Failed);
    }
}

// True means that the provider was asked to show, not that a video is on the screen: a failure
// still arrives through OnShowFailed.
bool AdSystemRewardVideos::TryShowProviderAd()
{
    if (!m_currentProviderInUse
        || !m_currentProviderInUse->IsRewardedVideoAvailable(m_currentAdLocation)) {
        return false;
    }
    // Ahead of the provider's call: if that reports a failure before it returns, EndShowing must
    // find the flag set, or it would stay set after the request is over.
    BeginShowing();
    m_currentProviderInUse->ShowRewardedVideo(
        m_currentAdLocation, Bind(this, [this] { SendOrlithAdEvent(AdInteraction::SHOWN); }));
    return true;
}

// Leaves the blocker null when the settings are missing or switch it off, or when there is no
// delegate. ShowRewardAd then fails the request at once, unless a video is still on the screen.
void AdSystemRewardVideos::ShowRewardAdBlocker()
{
    const auto ads = GetAdsSettings();
    if (!ads || !ads->rewardAds.BlockerSettings().enabled || !m_delegate) {
        return;
    }
    m_rewardAdBlocker =
        VXCore::PopUpBase::ShowPopup<RewardAdBlocker>(m_delegate->GetRewardAdBlocker());
    if (m_rewardAdBlocker) {
        m_rewardAdBlocker->Init({ this, GetLifetime() });
    }
}

void AdSystemRewardVideos::RemoveRewardAdBlocker()
{
    if (const Ref<RewardAdBlocker> blocker = std::exchange(m_rewardAdBlocker, nullptr)) {
        LogAds("RemoveRewardAdBlocker()");
        // Switched off, so that it cannot give up on a newer request in its last frame.
        blocker->GetObject()->SetActive(false);
        blocker->GetObject()->Destroy();
    }
}

void AdSystemRewardVideos::RetryRewardVideo()
{
    LogAds("RetryRewardVideo() location: {0}", m_currentAdLocation);
    if (!m_currentProviderInUse) {
        // Of several providers none had won while none had an ad.
        m_currentProviderInUse = GetWinningProviderToUse();
    }
    if (m_currentProviderInUse && !m_currentAdLocation.empty()) {
        m_currentProviderInUse->ShowRewardedVideo(m_currentAdLocation, {});
    }
}

void AdSystemRewardVideos::KillRewardAdBlocker()
{
    LogAds("KillRewardAdBlocker()");
    GiveUp(VideoResult::Failed);
}

void AdSystemRewardVideos::OnClearPopUpClosed()
{
    // The player may well have watched it all.
    GiveUp(VideoResult::Finished);
}

// For endings that no provider event confirmed as watched. The failed-show event goes out for any
// result, also for the Finished of a closed clear pop-up.
void AdSystemRewardVideos::GiveUp(VideoResult result)
{
    CallRewardCallback(result);
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemRewardVideos::CallRewardCallback(VideoResult result)
{
    // Both are cleared ahead of the callback. If it makes the next request, BeginShowing then
    // starts afresh; clearing afterwards would take down the blocker or the showing state of that
    // new request.
    RemoveRewardAdBlocker();
    EndShowing();
    // Taken first: the callback may make the next request.
    const VideoCallback callback = std::exchange(m_adCallback, {});
    Log::Guard("the callback of a rewarded video", [&] { CallIfSet(callback, result); });
}

void AdSystemRewardVideos::OnLoaded()
{
    LogAds("Rewarded Ad - loaded event");
    // Held locally because what AdLoaded sets off may clear the member, and IsFinished is still
    // asked afterwards.
    const Ref<RewardAdBlocker> blocker = m_rewardAdBlocker;
    if (!blocker) {
        return;
    }
    LogAds("Rewarded Ad - load event, reward ad blocker on.");
    blocker->AdLoaded();
    if (!blocker->IsFinished()) {
        LogAds("Rewarded Ad - load event failed, rewardAdBlocker not finished so no ending.");
        return;
    }
    LogAds("Rewarded Ad - loaded event, rewardAdBlocker finished so removing.");
    GiveUp(VideoResult::Failed);
}

// After a normal show the flag is already set and BeginShowing changes nothing. The callback stays
// stored: the reward, a skip or a failure answers it.
void AdSystemRewardVideos::OnStarted(const CoreAdImpressionData&)
{
    LogAds("Rewarded Ad - started event ");
    // A show that the blocker retried is known to have worked only now.
    BeginShowing();
    RemoveRewardAdBlocker();
    OnAdStarted();
}

void AdSystemRewardVideos::OnRewarded()
{
    LogAds("Rewarded Ad - rewarded event ");
    SendOrlithAdEvent(AdInteraction::REWARDED);
    VXFirebase::FirebaseAdsTracker::FirebaseAdWatchedEvent();
    BumpRewardsWatched();
    AnnounceShown(m_currentAdLocation);
    // Last, because the callback may make a request with another location, and the steps above
    // still speak of this one.
    CallRewardCallback(VideoResult::Finished);
}

void AdSystemRewardVideos::OnSkipped()
{
    LogAds("Rewarded Ad - skipped event ");
    BumpRewardsWatched();
    SendOrlithAdEvent(AdInteraction::SKIPPED);
    // Here the listeners hear of the video after the callback, so the location has to be saved
    // from a request made within it.
    const std::string location = m_currentAdLocation;
    CallRewardCallback(VideoResult::Skipped);
    AnnounceShown(location);
}

void AdSystemRewardVideos::OnShowFailed(int errorCode, const std::string& message)
{
    LogAds("Rewarded Ad - failed errorCode: {0}, desc: {1}", errorCode, message);
    SendOrlithAdEvent(AdInteraction::FAILED);
    // Offline, the blocker is not consulted: code 520 gives FailedNoInternet at once. With another
    // code an unfinished blocker keeps the request open, and a finished or absent one gives
    // Failed.
    const bool isOffline = errorCode == NO_INTERNET_ERROR_CODE;
    if (isOffline) {
        LogAds("Rewarded Ad - Failed, killing blocker as no internet.");
    } else if (const Ref<RewardAdBlocker> blocker = m_rewardAdBlocker) {
        blocker->AdShowFailed();
        LogAds("Rewarded Ad - Failed, reward ad blocker on.");
        if (!blocker->IsFinished()) {
            LogAds("Rewarded Ad - Failed, rewardAdBlocker not finished so no ending.");
            return;
        }
        LogAds("Rewarded Ad - Failed, rewardAdBlocker finished so removing.");
    }
    LogAds("Reward Video Show Failed - {0}", message);
    GiveUp(isOffline ? VideoResult::FailedNoInternet : VideoResult::Failed);
}

void AdSystemRewardVideos::OnClicked(const std::string&)
{
    LogAds("Rewarded Ad - clicked ");
    SendOrlithAdEvent(AdInteraction::CLICKED);
}

} // namespace VXAds
