/*
 * Holds the user id, custom keys and collection switch that LogException reads when it builds a
 * report, so what is set before an exception goes with it and what is set later does not.
 */
#pragma once

#include "engine/base/Json.h"
#include "platform/local/BoundedFile.h"
#include "platform/local/Outbox.h"
#include "platform/services/CrashReporter.h"

#include <mutex>

namespace platform {

/// Writes its log to a bounded file, and each report, with the keys of the moment, to the outbox.
class LocalCrashReporter final : public CrashReporter {
public:
    LocalCrashReporter(std::filesystem::path logFile, Outbox& outbox)
        : m_log(std::move(logFile))
        , m_outbox(outbox)
    {
    }

    void SetCollectionEnabled(bool isEnabled) override { m_isCollecting = isEnabled; }
    void SetUserId(std::string_view id) override { m_userId = id; }
    void SetCustomKey(std::string_view key, std::string_view value) override
    {
        m_keys.Set(key, value);
    }
    void Log(std::string_view line) override;
    void LogException(std::string_view description) override;

    const Json& GetCustomKeys() const { return m_keys; }
    const std::string& GetUserId() const { return m_userId; }

private:
    // Guards m_log alone. Log takes it itself, and a std::mutex cannot be locked twice by one
    // thread, so a caller must not already hold it.
    std::mutex m_logLock;
    BoundedFile m_log;
    Outbox& m_outbox;
    Json m_keys = Json::Object();
    std::string m_userId;
    bool m_isCollecting = false;
};

} // namespace platform
