#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace VXGameCore {

/// Keeps the loading screen up until remote settings arrive or a time has passed, and reports once
/// which came first. The load manager adds it to the screen.
class VXLoadGameSettings : public BaseBehaviour {
public:
    static constexpr int64_t TIME_WAIT_MS_FIRST_BOOT = 10000;
    static constexpr int64_t TIME_WAIT_MS_OTHER_BOOT = 1000;

    /// Also after settings have arrived, if the screen is still up by then.
    static inline Event<> OnTimerRunOut;
    /// Epoch milliseconds at which the wait for settings began; -1 until then. Set once a run.
    static inline int64_t LoadingStartTime = -1;

    void Initialise(bool waitForSettings) { m_waitForSettings = waitForSettings; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int64_t GetWaitMilliseconds(int boots) const;
    void TimeRanOut();
    void HandleGameSettingsUpdated();
    void SendGameLoadedEvent(bool settingsReceived);
    void UnregisterObject();

    float m_timeRemaining = 0;
    bool m_hasTimedOut = false;
    bool m_gameLoadedAnalyticSent = false;
    bool m_waitForSettings = false;

    COMPONENT(VXLoadGameSettings, BaseBehaviour);
};

} // namespace VXGameCore
