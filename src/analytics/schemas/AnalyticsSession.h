#pragma once

#include <cstdint>
#include <string>

namespace VXAnalytics {

/// The two session ids that every event carries. A game session outlasts a short absence from the
/// app; the engine's session is the run. Both are empty until analytics has started.
class AnalyticsSession {
public:
    static const std::string& GetGameSessionID() { return s_sessionID; }
    static const std::string& GetEngineSessionID() { return s_engineSessionID; }

private:
    friend class AnalyticsManager;

    static void TryGenerateNewSessionID(bool isFromPause);
    static void HandleSessionIDEnd();

    static inline std::string s_sessionID;
    static inline std::string s_engineSessionID;
    static inline int64_t s_previousStartTime = 0;
    static inline int64_t s_previousEndTime = 0;
};

} // namespace VXAnalytics
