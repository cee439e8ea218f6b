/*
 * Times the retries of a rewarded video from Update, which runs two clocks until the whole
 * duration is up and a third one after that. A retry goes out through the delegate, and AdLoaded
 * or AdShowFailed brings its answer back, which frees a queued retry or ends the wait. The pending
 * flags carry the clocks' decision over to that answer.
 */
#include "ads/ui/RewardAdBlocker.h"

#include "ads/shared/AdsContext.h"
#include "core/ui/LoadingSpinnerWidget.h"

namespace VXAds {
namespace {

constexpr int64_t SHORTEST_OVERTIME_MS = 1000;

bool HasReached(double seconds, int64_t milliseconds)
{
    return seconds >= static_cast<double>(milliseconds) / 1000;
}

} // namespace

void RewardAdBlocker::Init(Ref<IDelegate> delegate)
{
    LogAds("RewardAdBlocker::Init()");
    m_delegate = delegate;
    // The exchange keeps a second Init from adding a second request to the spinner, since
    // StopWaiting takes back only one.
    if (m_loadingSpinner && !std::exchange(m_isWaiting, true)) {
        m_loadingSpinner->AddRequest();
    }
}

void RewardAdBlocker::StopWaiting()
{
    // Finishing, giving up and being destroyed all come here, and only the first of them removes
    // the request.
    if (std::exchange(m_isWaiting, false) && m_loadingSpinner) {
        m_loadingSpinner->RemoveRequest();
    }
}

void RewardAdBlocker::OnDestroy()
{
    // Taken down by the ad system: an ad has started, or another request has taken over.
    StopWaiting();
    PopUpBase::OnDestroy();
}

bool RewardAdBlocker::IsFinished() const
{
    LogAds("RewardAdBlocker::IsFinished(): m_finished: {0}", m_finished);
    return m_finished;
}

void RewardAdBlocker::Update()
{
    const auto ads = GetAdsSettings();
    if (!ads || !m_delegate || m_finished) {
        return;
    }
    const auto& settings = ads->rewardAds.BlockerSettings();
    if (m_pendingFinish) {
        m_overtimeTimer += Time::UnscaledDelta();
        // The floor gives the last attempt at least a second: a setting of 300 waits 1000 ms, one
        // of 4000 waits 4000.
        if (HasReached(m_overtimeTimer, std::max(SHORTEST_OVERTIME_MS, settings.overtimeToKill))) {
            LogState("RewardAdBlocker::Update() - overtimeTimer above threshold. "
                     "m_waitingOnShowAttemptCallback: {0}, m_pendingRetry: {1}, "
                     "m_pendingFinish: {2}");
            StopWaiting();
            m_delegate->KillRewardAdBlocker();
        }
        return;
    }

    m_closeTimer += Time::UnscaledDelta();
    m_pingTimer += Time::UnscaledDelta();
    // Once the duration is up, one last attempt goes out, or the one in flight becomes the last
    // and no retry is queued behind it.
    m_pendingFinish = HasReached(m_closeTimer, settings.duration);
    if (m_pendingFinish || HasReached(m_pingTimer, settings.retryInterval)) {
        if (m_waitingOnShowAttemptCallback) {
            m_pendingRetry = !m_pendingFinish;
        } else {
            RetryShow();
        }
    }
}

void RewardAdBlocker::RetryShow()
{
    LogAds("RewardAdBlocker::RetryShow()");
    // Set before the delegate is called: an answer that came within the call would otherwise be
    // overwritten, and the blocker would go on waiting for it.
    m_waitingOnShowAttemptCallback = true;
    m_pendingRetry = false;
    m_pingTimer = 0;
    m_delegate->RetryRewardVideo();
}

void RewardAdBlocker::AdLoaded()
{
    OnAttemptAnswered("RewardAdBlocker::AdLoaded(): m_waitingOnShowAttemptCallback: {0}, "
                      "m_pendingRetry: {1}, m_pendingFinish: {2}");
}

void RewardAdBlocker::AdShowFailed()
{
    OnAttemptAnswered("RewardAdBlocker::AdShowFailed(): m_waitingOnShowAttemptCallback: {0}, "
                      "m_pendingRetry: {1}, m_pendingFinish: {2}");
}

void RewardAdBlocker::OnAttemptAnswered(std::string_view log)
{
    LogState(log);
    m_waitingOnShowAttemptCallback = false;
    // Once time is up either answer ends the wait, a failure as well as a load.
    if (m_pendingFinish) {
        m_finished = true;
        StopWaiting();
    } else if (m_pendingRetry) {
        RetryShow();
    }
}

void RewardAdBlocker::LogState(std::string_view log) const
{
    LogAds(log, m_waitingOnShowAttemptCallback, m_pendingRetry, m_pendingFinish);
}

} // namespace VXAds
