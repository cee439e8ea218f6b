#pragma once

#include "core/device/LowEndDeviceTests.h"
#include "core/stats/SessionClock.h"
#include "engine/base/Event.h"
#include "engine/scene/Routine.h"

#include <chrono>
#include <functional>

namespace VXCore {

class SaveDataManager;

/// Counts how the app is used: its install, boots, sessions and plays, the time in the foreground
/// and in ads, ad revenue, and the attempts at the current level. A session here is a return of the
/// focus. Times are epoch milliseconds and durations milliseconds, unless a unit is named. With no
/// save-data manager the saved numbers read as their defaults.
class UseStatsManager : public Tracked {
public:
    using SessionIdSource = std::function<std::string()>;

    /// With the time watched, after each full-screen ad.
    static inline Event<int64_t> OnAdDisplayedDurationEvent;
    static void SendAdDisplayedDurationEvent(int64_t adWatchedTime)
    {
        OnAdDisplayedDurationEvent.Send(adWatchedTime);
    }

    UseStatsManager();
    ~UseStatsManager() override;

    /// `analyticsSessionId` tells when the session's durations start afresh.
    void Initialise(Ref<SaveDataManager> saveDataManager, SessionIdSource analyticsSessionId = {});
    void DoOnApplicationPause(bool paused);
    /// After analytics has had its chance to begin a new session.
    void DoOnApplicationPauseCompleted(bool pause);

    // The install.
    std::string GetInstallId() const;
    int64_t GetInstallTime() const;
    int64_t GetTimeSinceInstallTime() const;
    /// Both count from the install in UTC to the present in the device's own time zone.
    int NumberOfDaysSinceInstall() const;
    int NumberOfDaysSinceInstallIgnoringTime() const;
    std::chrono::sys_time<std::chrono::milliseconds> DateTimeSinceInstall() const;
    bool GetHasBeenUpdated() const;

    // Boots, sessions and plays.
    int GetNumberOfBoots() const;
    /// 0 in a version's first boot.
    int GetNumberOfBootsThisVersion() const;
    int GetNumberOfSessions() const;
    int GetNumberOfSessionsThisVersion() const;
    int GetTotalNumberOfPlays() const;
    int GetNumberOfPlaysThisBoot() const { return m_gamesPlayedThisBoot; }
    void RecordANewPlay();

    // Time in the foreground.
    int64_t GetLastSessionFinishedTimeStamp() const;
    int64_t GetSessionStartTime() const { return m_sessionStartTime; }
    int64_t GetTimeSinceSessionStartTime() const;
    int64_t GetAccumulativeSessionTime() const;
    int64_t GetAccumulativeSessionTimeSeconds() const;
    /// Seconds outside ads, counted only once attribution has started.
    int64_t GetAdExclusiveSessionTime() const { return m_currentAdExclusiveSessionTime; }

    // The analytics session.
    int64_t GetSessionGameplayDuration() const { return m_clock.GetGameplayDuration(); }
    int64_t GetSessionAdWatchedDuration() const { return m_clock.GetAdWatchedDuration(); }
    int64_t GetTotalSessionDuration() const;
    int64_t GetSessionInterstitialAdWatchedDuration() const;
    int64_t GetSessionRewardAdWatchedDuration() const;
    const std::vector<TimeEvent>& GetEventsTimeline() const { return m_clock.GetEventsTimeline(); }

    // Ads. Revenue is in US dollars.
    int GetInterstitialsWatched() const;
    int GetRewardsWatched() const;
    void BumpRewardsWatched();
    float GetTotalAdRevenue() const;
    void UpdateAdRevenue(float revenue);
    void UpdateCombinedRevenue(float revenue);

    // What the low-end device tests measured last.
    float GetDownloadSpeed() const { return m_bandwidthTest.GetBandWidthTestDownloadSpeed(); }
    float GetAverageFPSPerStage() const { return m_framerateTest.GetAverageFPS(); }
    int GetAvailableDiskSpaceInMB() const { return m_memoryInfoTest.GetAvailableDiskSpaceInMB(); }
    int GetAvailableRAMSpaceInMB() const { return m_memoryInfoTest.GetAvailableRAMSpaceInMB(); }

    // The current level.
    const std::string& LevelClientId() const { return m_levelClientId; }
    int LevelAttemptCount() const { return m_levelAttemptCount; }
    std::string GetLevelClientIDFromBucket() const;
    /// -1 for a level that was never played.
    int GetLevelAttemptCount(std::string_view levelClientID) const;
    /// In memory only. An empty id becomes "NONE".
    void SetLevelClientID(std::string_view levelClientId);
    void SaveGameSessionValues(std::string_view levelClientID, int levelAttempt);

private:
    void SetUpInstallId();
    void CountBoot();
    void LogLevelValues(std::string_view operation) const;
    std::string AnalyticsSessionId() const;

    void HandleAdStartedEvent(const std::string& providerBaseName);
    void HandleAdCompletedEvent(VXAds::AdType adType);
    void HandleAdRevenuePaid(const VXAds::CoreMediatorImpressionData& impressionData);
    void HandleIncrementAdExclusiveSessionTime();
    Routine IncrementAdExclusiveSessionTime();

    int SavedInt(std::string_view key) const;
    int64_t SavedLong(std::string_view key) const;
    std::string SavedText(std::string_view key, std::string_view defaultValue = {}) const;
    void Increment(std::string_view key);

    Ref<SaveDataManager> m_saveDataManager;
    SessionIdSource m_analyticsSessionId;
    SessionClock m_clock;
    BandwidthTest m_bandwidthTest;
    FramerateTest m_framerateTest;
    MemoryInfoTest m_memoryInfoTest;
    RoutineHandle m_adExclusiveCounter;
    std::string m_levelClientId;
    int m_levelAttemptCount = 0;
    int m_gamesPlayedThisBoot = 0;
    int64_t m_sessionStartTime;
    int64_t m_currentAdExclusiveSessionTime = 0;
    float m_combinedRevenue = 0;
    bool m_paused = false;
};

} // namespace VXCore
