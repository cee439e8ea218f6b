#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/haptics/HapticType.h"

namespace VXCore {

/// Lets the events of an animation give pulses.
class HapticsAnimationComponent : public BaseBehaviour {
public:
    void LightHaptic();
    void MediumHaptic();
    void HeavyHaptic();

    COMPONENT(HapticsAnimationComponent, BaseBehaviour);
    METHODS(LightHaptic, MediumHaptic, HeavyHaptic);
};

/// Lets a counter give a pulse for each tick, but no more often than can be told apart.
class HapticsTickerComponent : public BaseBehaviour {
public:
    void PlayTickerHaptics();

private:
    float m_minHapticGap = 0.1f;
    HapticType m_hapticType = HapticType::MEDIUM;
    float m_lastHapticTime = 0;

    COMPONENT(HapticsTickerComponent, BaseBehaviour, m_minHapticGap, m_hapticType);
    METHODS(PlayTickerHaptics);
};

} // namespace VXCore
