/*
 * Appends log lines under a lock, and turns an exception into a log line plus, while collection is
 * on, an outbox report.
 */
#include "platform/local/services/LocalCrashReporter.h"

#include <fmt/core.h>

namespace platform {

void LocalCrashReporter::Log(std::string_view line)
{
    const std::scoped_lock guard(m_logLock);
    m_log.Append(line);
}

void LocalCrashReporter::LogException(std::string_view description)
{
    // Logged even when collection is off.
    Log(fmt::format("Exception: {}", description));
    if (m_isCollecting) {
        m_outbox.Add("crashes", "exception",
            { { "description", description }, { "userId", m_userId }, { "keys", m_keys } });
    }
}

} // namespace platform
