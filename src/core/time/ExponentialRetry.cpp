/*
 * Counts a wait down and calls the trigger once when it runs out; another wait begins only when
 * StartRetryTimer is called again.
 */
#include "core/time/ExponentialRetry.h"

#include "core/logging/Debugger.h"

#include <fmt/core.h>

namespace VXCore {

void ExponentialRetry::StartRetryTimer()
{
    constexpr std::array<float, 4> sequence { 5, 15, 35, 60 };
    // The index stops at the last entry: a count of 0 gives 5 s, 3 gives 60 s and 7 still gives 60
    // s.
    m_retryTimer = sequence[std::min(m_retryPow, sequence.size() - 1)];
    Debugger::Log(fmt::format("Retrying in {} s, after {} retries", m_retryTimer, m_retryPow),
        SharedSystems::ADS);
    ++m_retryPow;
}

void ExponentialRetry::Update(float time)
{
    if (m_retryTimer <= 0) {
        return;
    }
    m_retryTimer -= time;
    // The timer has already run out when the trigger is called, so the trigger may start the next
    // wait itself.
    if (m_retryTimer <= 0) {
        Debugger::Log("Retrying now", SharedSystems::ADS);
        CallIfSet(m_triggerCallback);
    }
}

void ExponentialRetry::ResetPow()
{
    Debugger::Log(fmt::format("Starting afresh after {} retries", m_retryPow), SharedSystems::ADS);
    m_retryPow = 0;
}

} // namespace VXCore
