/*
 * Passes animation events and counter ticks on as haptic triggers.
 */
#include "core/haptics/HapticsComponents.h"

#include "core/facade/Vexmoor.h"

namespace VXCore {

void HapticsAnimationComponent::LightHaptic()
{
    Vexmoor::TriggerHaptics(HapticType::LIGHT);
}

void HapticsAnimationComponent::MediumHaptic()
{
    Vexmoor::TriggerHaptics(HapticType::MEDIUM);
}

void HapticsAnimationComponent::HeavyHaptic()
{
    Vexmoor::TriggerHaptics(HapticType::HEAVY);
}

void HapticsTickerComponent::PlayTickerHaptics()
{
    // Ticks inside the gap are dropped, not queued: with a gap of 0.1, ticks at 1.00, 1.05 and
    // 1.12 pulse at 1.00 and 1.12.
    if (Time::Now() - m_lastHapticTime >= m_minHapticGap) {
        Vexmoor::TriggerHaptics(m_hapticType);
        m_lastHapticTime = Time::Now();
    }
}

} // namespace VXCore
