/*
 * Plays pulses, bursts and buzzing as routines that all end in `Trigger`, the one place that
 * checks the driver, the device's support and the player's switch. `Initialise` must come first,
 * since until then there is no driver and the switch is off. One handle holds the current buzzing
 * and another the latest burst; a burst whose pulses have a length borrows the buzzing handle for
 * each of them.
 */
#include "core/haptics/HapticsManager.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/logging/Debugger.h"
#include "engine/base/TextFormat.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace VXCore {
namespace {

constexpr std::string_view ENABLED_KEY = "haptic_enabled";

void Report(std::string_view line)
{
    Debugger::Log(line, SharedSystems::HAPTICS);
}

RoutineWait Wait(float seconds, bool useRealTime)
{
    return useRealTime ? RealSeconds(seconds) : Seconds(seconds);
}

// Moves evenly from the burst's own type to the strongest or weakest one. Four ascending pulses
// from `LIGHT` (1) to `HEAVY` (3) give 1, 1.67, 2.33 and 3, which round to `LIGHT`, `MEDIUM`,
// `MEDIUM`, `HEAVY`.
HapticType TypeOfPulse(const HapticBurst& burst, int index)
{
    // Relies on `LIGHT`, `MEDIUM` and `HEAVY` being neighbours in the enum, in that order. A burst
    // of one must leave here too, or the division below would be by zero.
    const bool isStrength = burst.type >= HapticType::LIGHT && burst.type <= HapticType::HEAVY;
    if (burst.intensityDir == HapticIntensityDir::Flat || !isStrength || burst.amount <= 1) {
        return burst.type;
    }
    const HapticType end =
        burst.intensityDir == HapticIntensityDir::Ascending ? HapticType::HEAVY : HapticType::LIGHT;
    const float progress = static_cast<float>(index) / static_cast<float>(burst.amount - 1);
    return static_cast<HapticType>(Maths::RoundToInt(
        Maths::Lerp(static_cast<float>(burst.type), static_cast<float>(end), progress)));
}

} // namespace

void HapticsManager::Initialise()
{
    Report("Initialise()");
    m_haptics = std::make_unique<HapticsAndroid>();
    m_supported = m_haptics->IsSupported();
    // The core area must be filled by now, as it reads as none before that.
    m_hapticsEnabled = Zuvadiri::Core()->GetBool(ENABLED_KEY, true);
    Report("Initialise() m_supported: " + ToText(m_supported));
}

void HapticsManager::Update()
{
    if (!m_hapticsEnabled || !m_autoTriggerOnUIClicks || !Input::WasPressedThisFrame()) {
        return;
    }
    const Ref<SceneObject> selected = EventSystem::Get().GetSelected();
    // The tag spares a control this automatic pulse only; code may still call `Trigger` for it.
    if (selected && selected->GetComponent<Selectable>()
        && !selected->HasTag("DontTriggerHaptic")) {
        Report("Update() Trigger from gameobject name: " + selected->GetName());
        Trigger(HapticType::SELECTION);
    }
}

void HapticsManager::SetHapticsEnable(bool enableHaptics)
{
    using VXAnalytics::PlayerInteractionSchema;

    // Running routines are not stopped. They fall silent at their next pulse, and are felt again
    // if the switch comes back on in time.
    m_hapticsEnabled = enableHaptics;
    Report("Enabled set: " + ToText(enableHaptics));
    Zuvadiri::Core()->SetBool(ENABLED_KEY, enableHaptics);
    Zuvadiri::Analytics()->AddEvent(PlayerInteractionSchema(
        "Haptics", PlayerInteractionSchema::InteractionAction::TOGGLED, enableHaptics ? 1 : 0));
}

void HapticsManager::Trigger(HapticType type)
{
    Report("Trigger() type: " + EnumName(type));
    if (m_haptics && m_supported && m_hapticsEnabled) {
        m_haptics->Trigger(type);
    }
}

void HapticsManager::TriggerForDuration(HapticType type, float totalDuration, float burstDuration,
    float delay, bool useRealTime, Callback callback)
{
    // A refused call does not get its callback.
    if (m_continuous) {
        Debugger::Error("Haptics already running and cannot start another one");
        return;
    }
    m_continuous = StartRoutine(PlayContinuously(type, burstDuration, delay, useRealTime));
    // Without a total duration nothing waits for the end, so the callback is not used.
    if (totalDuration > 0) {
        StartRoutine(EndBuzzingAfter(totalDuration, m_continuous, std::move(callback)));
    }
    Report(FormatText("TriggerWithDuration() and type: {0} started", type));
}

Routine HapticsManager::PlayContinuously(
    HapticType type, float burstDuration, float delay, bool useRealTime)
{
    float clock = 0;
    while (true) {
        Trigger(type);
        co_await Wait(HAPTICS_INTERVAL, useRealTime);
        clock += HAPTICS_INTERVAL;
        // The clock moves in whole intervals: a `burstDuration` of 0.1 gives two pulses, as 0.06
        // is too little and 0.12 is enough. With no delay the pulses never pause.
        if (clock >= burstDuration && delay > 0) {
            clock = 0;
            co_await Wait(delay, useRealTime);
        }
    }
}

Routine HapticsManager::EndBuzzingAfter(float seconds, RoutineHandle buzzing, Callback callback)
{
    co_await Seconds(seconds);
    // If that one was stopped early, the buzzing that runs now is somebody else's.
    if (buzzing) {
        StopContinuousHaptics();
    }
    // Comes at the full time even if the buzzing was stopped before.
    CallIfSet(callback);
}

void HapticsManager::TriggerBurst(HapticBurst burst)
{
    Report(FormatText("TriggerBurst() hapticBurstAmount: {0}, timeBetweenHapticsBurst: {1}",
        burst.amount, burst.timeBetween));
    m_burst = StartRoutine(PlayBurstSequence(std::move(burst)));
}

Routine HapticsManager::PlayBurstSequence(HapticBurst burst)
{
    for (int i = 0; i < burst.amount; ++i) {
        if (burst.length > 0) {
            // Refused while other buzzing runs; the burst still keeps its time.
            TriggerForDuration(TypeOfPulse(burst, i), burst.length);
        } else {
            Trigger(TypeOfPulse(burst, i));
        }
        // The pulse's own length is added so that `timeBetween` is the gap after it: a length of
        // 0.3 and a gap of 0.1 start pulses 0.4 apart.
        co_await Wait(burst.timeBetween + std::max(burst.length, 0.0f), burst.useRealTime);
    }
    CallIfSet(burst.onComplete);
}

void HapticsManager::StopBurstHaptics()
{
    if (m_burst) {
        // A stopped burst does not reach `onComplete`. A buzz that it has already started runs on
        // to its own end, unless `StopContinuousHaptics` is called as well.
        StopRoutine(std::exchange(m_burst, {}));
        Report("Stopping Burst Haptics");
    }
}

void HapticsManager::StopContinuousHaptics()
{
    if (m_continuous) {
        StopRoutine(std::exchange(m_continuous, {}));
        Report("Stopping Continuous Haptics");
    }
}

void HapticsManager::StopAllContinousHaptics()
{
    StopContinuousHaptics();
    StopBurstHaptics();
}

} // namespace VXCore
