#pragma once

#include "platform/Platform.h"

namespace platform {

/// The phone's vibration.
class HapticMotor {
public:
    virtual ~HapticMotor() = default;

    /// The feedback of a long press.
    virtual void Pulse() = 0;
};

} // namespace platform
