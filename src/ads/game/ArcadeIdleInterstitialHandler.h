#pragma once

#include "ads/pacing/InterstitialTimers.h"
#include "core/behaviour/BaseBehaviour.h"

/// Asks for an interstitial each time that the shop becomes active or the settings change, as soon
/// as any one of the waits before an interstitial is over. Whether one is shown is up to the
/// pacing.
class ArcadeIdleInterstitialHandler : public BaseBehaviour {
public:
    void Awake() override;

private:
    void TryStartWaitCoroutine();
    Routine WaitAndAsk();

    std::optional<VXAds::InterstitialTimers> m_timers;
    RoutineHandle m_arcadeIdleIntWaitCoroutine;

    COMPONENT(ArcadeIdleInterstitialHandler, BaseBehaviour);
};
