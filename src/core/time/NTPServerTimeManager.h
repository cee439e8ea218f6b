#pragma once

#include "core/time/TimeUtils.h"
#include "engine/base/Event.h"
#include "engine/scene/Routine.h"

namespace platform {
struct DatagramAnswer;
}

namespace VXCore {

/// Asks the time server for the time over SNTP, again and again until it answers. From then on
/// server time advances with the app's uptime, whatever is done to the device's clock.
class NTPServerTimeManager : public Tracked {
public:
    /// After each attempt; for a failed one, as the next begins.
    static inline Event<> OnRequestCompleted;
    static inline Event<> OnNTPInitialised;

    ~NTPServerTimeManager() override { Dispose(); }

    void Initialise() { RefreshNetworkTimeAsync(); }
    void DoOnApplicationQuit() { Dispose(); }

    static bool IsTimeInitialized() { return s_ntpDate.has_value(); }
    /// Throws while the time is not known.
    static DateTime NTPDate();
    static bool HasExceededMaxRetries() { return s_attempt >= MAX_NTP_RETRIES; }

private:
    static constexpr int MAX_NTP_RETRIES = 3;

    void RefreshNetworkTimeAsync();
    void OnAnswer(const platform::DatagramAnswer& answer);
    Routine RetryOnceReachable();
    static void SetTime(DateTime time);
    void Dispose();

    static inline std::optional<DateTime> s_ntpDate;
    /// The uptime at which `s_ntpDate` arrived.
    static inline double s_updateTime = 0;
    static inline int s_attempt = 0;

    bool m_isWaitingForAnswer = false;
    RoutineHandle m_retry;
};

} // namespace VXCore
