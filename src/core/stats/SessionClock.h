#pragma once

#include "ads/events/ImpressionData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VXCore {

enum class TimeEventType { INTERSTITIAL, REWARD, PAUSE };

/// A stretch of a session that was not play, in epoch milliseconds.
struct TimeEvent {
    int64_t startTime = 0;
    int64_t finishTime = 0;
    TimeEventType type = TimeEventType::INTERSTITIAL;

    bool operator==(const TimeEvent&) const = default;
};

/// Divides one analytics session into play, ads and pauses. Durations are in milliseconds. The
/// operations that take the analytics session's id use it to notice that a new session has begun.
class SessionClock {
public:
    SessionClock();

    void Pause(const std::string& sessionId);
    void Resume();
    void StartAd(const std::string& sessionId);
    /// Answers the time watched, which is 0 for an ad that began in an earlier session.
    int64_t FinishAd(VXAds::AdType adType, const std::string& sessionId);
    /// Starts the durations and the timeline afresh, and answers true, when the id is a new one.
    bool CheckSessionIDChanged(const std::string& sessionId);

    bool IsAdPlaying() const { return m_adStarted; }
    int64_t GetGameplayDuration() const;
    int64_t GetAdWatchedDuration() const { return m_durations.ads; }
    int64_t GetInterstitialAdWatchedDuration() const { return m_durations.interstitials; }
    int64_t GetRewardAdWatchedDuration() const { return m_durations.rewards; }
    const std::vector<TimeEvent>& GetEventsTimeline() const { return m_eventsTimeline; }

private:
    struct Durations {
        /// Up to the last pause or ad.
        int64_t gameplay = 0;
        int64_t ads = 0;
        int64_t interstitials = 0;
        int64_t rewards = 0;
    };

    void UpdateGameplayTime(const std::string& sessionId);

    std::vector<TimeEvent> m_eventsTimeline;
    std::string m_currentSessionID;
    Durations m_durations;
    int64_t m_adStartedTime = 0;
    int64_t m_pauseStartTime = 0;
    int64_t m_gameplayResumeTimeStamp;
    bool m_adStarted = false;
};

} // namespace VXCore
