#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/haptics/HapticsBase.h"

#include <memory>

namespace VXCore {

/// A run of pulses.
struct HapticBurst {
    int amount = 15;
    /// Above 0, each pulse is a buzz of that many seconds.
    float length = 0;
    float timeBetween = 0.1f;
    HapticType type = HapticType::MEDIUM;
    HapticIntensityDir intensityDir = HapticIntensityDir::Flat;
    bool useRealTime = false;
    /// Called after the wait that follows the last pulse.
    Callback onComplete {};
};

/// Gives vibration feedback: single pulses, bursts and continuous buzzing. It keeps the player's
/// switch, and by itself gives a pulse whenever a control is pressed. While it may not vibrate,
/// bursts and buzzing still take their time and call back.
class HapticsManager : public BaseBehaviour {
public:
    /// Seconds between the pulses of continuous buzzing.
    static constexpr float HAPTICS_INTERVAL = 0.06f;

    void Initialise();
    void Update() override;

    bool Enabled() const { return m_hapticsEnabled; }
    bool Supported() const { return m_supported; }
    void SetHapticsEnable(bool enableHaptics);
    bool AutoTriggerOnUIClicks() const { return m_autoTriggerOnUIClicks; }
    void SetAutoTriggerOnUIClicks(bool triggers) { m_autoTriggerOnUIClicks = triggers; }

    void Trigger(HapticType type);
    /// Buzzes for `burstDuration`, rests for `delay`, and so on: until it is stopped or, when
    /// `totalDuration` is above 0, for that much game time. One buzzing runs at a time.
    void TriggerForDuration(HapticType type, float totalDuration = 0, float burstDuration = 0,
        float delay = 0, bool useRealTime = false, Callback callback = {});
    /// An earlier burst runs on.
    void TriggerBurst(HapticBurst burst);

    /// Stops the latest burst.
    void StopBurstHaptics();
    void StopContinuousHaptics();
    void StopAllContinousHaptics();

private:
    Routine PlayContinuously(HapticType type, float burstDuration, float delay, bool useRealTime);
    Routine EndBuzzingAfter(float seconds, RoutineHandle buzzing, Callback callback);
    Routine PlayBurstSequence(HapticBurst burst);

    std::unique_ptr<HapticsBase> m_haptics;
    bool m_hapticsEnabled = false;
    bool m_supported = false;
    bool m_autoTriggerOnUIClicks = true;
    RoutineHandle m_continuous;
    RoutineHandle m_burst;

    COMPONENT(HapticsManager, BaseBehaviour);
};

} // namespace VXCore
