#pragma once

#include "engine/base/Ref.h"

namespace VXCore {

/// A timer for trying again that waits longer each time: 5, 15, 35 and from then on 60 seconds.
class ExponentialRetry {
public:
    explicit ExponentialRetry(Callback trigger) : m_triggerCallback(std::move(trigger)) { }

    void StartRetryTimer();
    /// The owner passes the seconds that have gone by.
    void Update(float time);
    /// The next wait is the shortest again.
    void ResetPow();

private:
    Callback m_triggerCallback;
    float m_retryTimer = 0;
    size_t m_retryPow = 0;
};

} // namespace VXCore
