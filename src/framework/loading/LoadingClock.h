#pragma once

#include <cstdint>

namespace VXGameCore {

struct LoadingClock {
    /// Epoch milliseconds at which the load screen began to wait for settings; -1 until then.
    static inline int64_t LoadingStartTime = -1;
};

} // namespace VXGameCore
