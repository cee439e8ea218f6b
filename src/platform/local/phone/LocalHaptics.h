#pragma once

#include "platform/phone/HapticMotor.h"

namespace platform {

/// A computer has nothing to shake, so this only counts.
class LocalHaptics final : public HapticMotor {
public:
    void Pulse() override { ++m_pulseCount; }
    int GetPulseCount() const { return m_pulseCount; }

private:
    int m_pulseCount = 0;
};

} // namespace platform
