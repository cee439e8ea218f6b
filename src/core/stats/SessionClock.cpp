/*
 * Banks play time whenever play stops, and counts the next stretch from m_gameplayResumeTimeStamp.
 * Pause and Resume do this for a loss of focus, StartAd and FinishAd for an ad; while m_adStarted
 * is set the first pair does nothing. The stored session id is replaced only at a pause or an ad
 * start, in UpdateGameplayTime, and CheckSessionIDChanged compares against it.
 */
#include "core/stats/SessionClock.h"

#include "core/logging/Debugger.h"
#include "engine/base/Time.h"

#include <fmt/core.h>

namespace VXCore {
namespace {

int64_t Now()
{
    return Time::EpochMilliseconds();
}

template <class... Arguments>
void Report(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    Debugger::Log("CalculateGameplayAndAdTimeWatched - "
            + fmt::format(format, std::forward<Arguments>(arguments)...),
        SharedSystems::CORE);
}

} // namespace

SessionClock::SessionClock() : m_gameplayResumeTimeStamp(Now()) { }

// A full-screen ad takes the focus away too; that time is the ad's, not a pause.
void SessionClock::Pause(const std::string& sessionId)
{
    if (!m_adStarted) {
        m_pauseStartTime = Now();
        UpdateGameplayTime(sessionId);
    }
}

void SessionClock::Resume()
{
    if (!m_adStarted) {
        // A pause at 5000 and a resume at 8000 give the entry 5000 to 8000, and play counts on
        // from 8000, so the time away is not play.
        m_eventsTimeline.push_back({ m_pauseStartTime, Now(), TimeEventType::PAUSE });
        m_gameplayResumeTimeStamp = Now();
        Report("Gameplay resume time stamp after OnApplicationPause() called : {}", Now());
    }
}

void SessionClock::StartAd(const std::string& sessionId)
{
    m_adStarted = true;
    // Banks the play before the ad; FinishAd then moves the resume stamp past the ad.
    UpdateGameplayTime(sessionId);
    m_adStartedTime = Now();
    Report("Current Ad Started time : {}", m_adStartedTime);
}

int64_t SessionClock::FinishAd(VXAds::AdType adType, const std::string& sessionId)
{
    // The check comes first because it may clear m_durations, to which the code below adds. An
    // unmeasured ad still gets a timeline entry, with both times 0.
    const bool isMeasured = !CheckSessionIDChanged(sessionId) && m_adStarted;
    const int64_t startTime = isMeasured ? m_adStartedTime : 0;
    const int64_t finishTime = isMeasured ? Now() : 0;
    const int64_t watched = finishTime - startTime;
    if (adType == VXAds::AdType::REWARD) {
        m_durations.rewards += watched;
        m_eventsTimeline.push_back({ startTime, finishTime, TimeEventType::REWARD });
    } else if (adType == VXAds::AdType::INTERSTITIAL) {
        m_durations.interstitials += watched;
        m_eventsTimeline.push_back({ startTime, finishTime, TimeEventType::INTERSTITIAL });
    }
    // Ads of other types count in this total only.
    m_durations.ads += watched;
    // A finish without a start leaves the stamp alone, or the play since the last resume would be
    // lost.
    if (std::exchange(m_adStarted, false)) {
        m_gameplayResumeTimeStamp = Now();
    }
    Report("Current Ad Finished time : {} ,  Current Ad watched time : {} , Current session total "
           "ad watched time : {} , Gameplay resume time stamp after Ad completed : {}  ",
        finishTime, watched, m_durations.ads, m_gameplayResumeTimeStamp);
    return watched;
}

bool SessionClock::CheckSessionIDChanged(const std::string& sessionId)
{
    if (sessionId == m_currentSessionID) {
        return false;
    }
    // The new id is deliberately not stored here. If it were, a FinishAd that follows would find
    // the ids equal and measure from this 0, counting the whole epoch time as watched.
    m_adStartedTime = 0;
    m_durations = {};
    m_eventsTimeline.clear();
    return true;
}

int64_t SessionClock::GetGameplayDuration() const
{
    // With 60000 banked, a resume at 100000 and a time of 105000, the answer is 65000.
    return m_durations.gameplay + Now() - m_gameplayResumeTimeStamp;
}

void SessionClock::UpdateGameplayTime(const std::string& sessionId)
{
    m_currentSessionID = sessionId;
    const int64_t played = Now() - m_gameplayResumeTimeStamp;
    m_durations.gameplay += played;
    // So that a read during the pause, or an ad that begins in it, does not count the stretch
    // again.
    m_gameplayResumeTimeStamp = Now();
    Report("Current Gameplay Pause Time Stamp : {} ,  Current Time Diff Until Each Pause : {} ,"
           "Current Session Gameplay time : {} ",
        Now(), played, m_durations.gameplay);
}

} // namespace VXCore
