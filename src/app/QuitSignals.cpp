/*
 * The handler does no more than set a process-wide atomic flag, which is polled later from
 * ordinary code.
 */
#include "app/QuitSignals.h"

#include <atomic>

namespace {

std::atomic<bool> s_wasReceived = false;

} // namespace

QuitSignals::QuitSignals()
{
    s_wasReceived = false;
    struct sigaction action {};
    action.sa_handler = [](int) { s_wasReceived = true; };
    // Lets many system calls that a signal interrupts carry on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < SIGNALS.size(); ++i) {
        sigaction(SIGNALS[i], &action, &m_formerActions[i]);
    }
}

QuitSignals::~QuitSignals()
{
    for (size_t i = 0; i < SIGNALS.size(); ++i) {
        sigaction(SIGNALS[i], &m_formerActions[i], nullptr);
    }
}

bool QuitSignals::WasReceived() const
{
    return s_wasReceived;
}
