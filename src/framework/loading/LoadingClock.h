#pragma once

#include "engine/base/Event.h"

#include <cstdint>

namespace VXGameCore {

struct LoadingClock {
    /// Epoch milliseconds at which the load screen began to wait for settings; -1 until then.
    static inline int64_t LoadingStartTime = -1;
    /// That wait has ended by time-out. The splash takes it as if the settings had come.
    static inline Event<> OnTimerRunOut;
};

} // namespace VXGameCore
