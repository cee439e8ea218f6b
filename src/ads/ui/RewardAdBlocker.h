#pragma once

#include "core/popups/PopUpBase.h"

namespace VXCore {
class LoadingSpinnerWidget;
}

namespace VXAds {

/// Covers the screen while a request waits for a rewarded video, and has the show tried again at
/// intervals, one attempt at a time. When its time is up it waits a little for the answer to the
/// last attempt: with one it is finished, and without one it gives up. Its spinner turns for as
/// long as it waits.
class RewardAdBlocker : public VXCore::PopUpBase {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void RetryRewardVideo() = 0;
        virtual void KillRewardAdBlocker() = 0;
    };

    void Init(Ref<IDelegate> delegate);
    /// Answers to the attempt that is in flight.
    void AdLoaded();
    void AdShowFailed();
    bool IsFinished() const;

    void Update() override;
    void OnDestroy() override;
    /// Without it the request would never end.
    bool AllowHardBackButtonPress() const override { return false; }

private:
    void RetryShow();
    /// `log` fills in the three flags of the attempt.
    void OnAttemptAnswered(std::string_view log);
    void LogState(std::string_view log) const;
    void StopWaiting();

    Ref<IDelegate> m_delegate;
    Ref<VXCore::LoadingSpinnerWidget> m_loadingSpinner;
    bool m_isWaiting = false;
    // In seconds.
    double m_closeTimer = 0;
    double m_pingTimer = 0;
    double m_overtimeTimer = 0;
    bool m_finished = false;
    bool m_pendingRetry = false;
    bool m_pendingFinish = false;
    /// The request's own attempt counts as the first.
    bool m_waitingOnShowAttemptCallback = true;

    COMPONENT(RewardAdBlocker, PopUpBase, m_loadingSpinner);
};

} // namespace VXAds
