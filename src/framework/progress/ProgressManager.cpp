/*
 * Moves the player through levels and stages, and turns each start, completion, failure or quit
 * into a log note and an analytics event; all but a quit also go to GameCoreEvents. The position
 * is held in members and mirrored to saved keys, from which the constructor loads it. Play time is
 * split between a saved total and a running clock: StartStage starts the clock, a pause banks it,
 * a resume restarts it, and CompleteStage or FailStage adds both parts up. StartStage has to come
 * first, since the end of a stage is measured from the start time it sets.
 */
#include "framework/progress/ProgressManager.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/logging/Debugger.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Log.h"
#include "engine/base/Maths.h"
#include "engine/base/Time.h"
#include "framework/events/GameCoreEvents.h"

#include <fmt/core.h>

namespace VXGameCore {
namespace {

using VXAnalytics::GameLevelProgressSchema;
using ProgressState = GameLevelProgressSchema::ProgressState;

constexpr std::string_view LEVEL_KEY = "progress_manager_level_index";
constexpr std::string_view STAGE_KEY = "progress_manager_stage_index";
constexpr std::string_view LAST_ACTIVE_LEVEL_KEY = "last_active_progress_manager_level_index";
constexpr std::string_view LAST_ACTIVE_STAGE_KEY = "last_active_progress_manager_stage_index";
// Links the end of one stage to the start of the next: set when the totals are worked out, it
// tells StartStage to zero the two saved times below.
constexpr std::string_view STAGE_ENDED_KEY = "last_stage_completed";
constexpr std::string_view PLAY_TIME_KEY = "current_level_duration";
constexpr std::string_view AD_TIME_KEY = "current_level_ad_watched_duration";
constexpr std::string_view LEGACY_LEVEL_KEY = "progress_manager_level";
constexpr std::string_view LEGACY_STAGE_KEY = "progress_manager_stage";

// The core has to exist before the first call, which the constructor of ProgressManager already
// makes.
VXCore::CoreAccess& Core()
{
    return *VXCore::Zuvadiri::Core();
}

template <class... Arguments>
void Note(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    Debugger::Log(
        fmt::format(format, std::forward<Arguments>(arguments)...), SharedSystems::GAME_CORE);
}

int LegacyIndex(std::string_view key)
{
    // A missing key reads as 0, which cannot raise a level or stage that is already 0 or more.
    return Core().BucketKeyExists(key) ? Core().GetInt(key, 0) : 0;
}

/// Attempts count from 0, and only a start is a new one.
int GetLevelAttemptCount(const std::string& levelId, ProgressState state)
{
    const auto useStats = Core().GetUseStats();
    if (!useStats) {
        return 0;
    }
    // Read before the id may be set below, so on a fresh install this stays empty and the level
    // still counts as a new one further down.
    const std::string currentLevelId = useStats->GetLevelClientIDFromBucket();
    Note("[USERSTATS] [PROGRESS] GetLevelAttemptCount() levelId: {} state: {} currentClientID: {}",
        levelId, EnumName(state), currentLevelId);
    if (levelId.empty()) {
        Note("[USERSTATS] [PROGRESS] Provided level id is empty. Skipping progress. ");
        return 0;
    }
    if (currentLevelId.empty()) {
        useStats->SetLevelClientID(levelId);
        Note("[USERSTATS] [PROGRESS] current level id is empty. Assuming this is fresh game "
             "install.");
    }

    const int attempt = useStats->GetLevelAttemptCount(levelId);
    const int nextAttempt = Maths::SaturatingAdd(attempt, 1);
    if (levelId != currentLevelId) {
        Note("[USERSTATS] [PROGRESS] GetLevelAttemptCount() New Level Has been started. "
             "levelAttempt: 0, level id: {} state: {} currentClientID: {} levelCount: {}",
            levelId, EnumName(state), currentLevelId, attempt);
        // A negative count means that no attempt is recorded yet. With -1 stored, the first event
        // of any state saves and returns 0, and returning here keeps a start from being counted
        // again below.
        if (attempt < 0) {
            useStats->SaveGameSessionValues(levelId, nextAttempt);
            return nextAttempt;
        }
    }
    // Other states belong to the attempt already begun and report its count unchanged. With 0
    // stored, a retry saves and reports 1, and the failure that follows it reports 1 too.
    if (state != ProgressState::START) {
        Note("[USERSTATS] [PROGRESS] GetLevelAttemptCount() The level has not started. Skipping "
             "level attempt count check. levelAttempt: {}, gameStageID: {} state: {};",
            attempt, levelId, EnumName(state));
        return attempt;
    }
    useStats->SaveGameSessionValues(levelId, nextAttempt);
    Note("[USERSTATS] [PROGRESS] Recorded new attempt. levelAttempt: {}, m_currentClientID: {}",
        nextAttempt, levelId);
    return nextAttempt;
}

void SendLevelProgressEvent(int level, int stage, ProgressState state,
    int64_t levelProgressDuration, int64_t levelAdWatchedDuration, const std::string& levelId)
{
    Log::Info("[USERSTATS] SendLevelProgressEvent   level: {} , stage: {} state: {} levelId: {}",
        level, stage, EnumName(state), levelId);
    // Called once for each event, because for a start it also records the attempt; a second call
    // would count it twice.
    const int attempt = GetLevelAttemptCount(levelId, state);
    // An empty id is sent as no id at all, and its attempt is 0.
    const OptionalText stageId = levelId.empty() ? OptionalText() : levelId;
    VXCore::Zuvadiri::Analytics()->AddEvent(GameLevelProgressSchema(
        level, stage, state, attempt, stageId, levelProgressDuration, levelAdWatchedDuration));
}

} // namespace

ProgressManager::ProgressManager()
    : m_currentLevel(Core().GetInt(LEVEL_KEY, 0))
    , m_currentStage(Core().GetInt(STAGE_KEY, 0))
    , m_lastActiveLevel(Core().GetInt(LAST_ACTIVE_LEVEL_KEY, 0))
    , m_lastActiveStage(Core().GetInt(LAST_ACTIVE_STAGE_KEY, 0))
{
    // Needs the indices loaded above, since it compares them with the legacy ones.
    MigrateOldProgressManager();
    VXCore::UseStatsManager::OnAdDisplayedDurationEvent.Subscribe(
        this, &ProgressManager::HandleAdWatchedEvent);
}

// Moves progress forwards only, so running it at each construction changes nothing once the player
// is past the legacy point.
void ProgressManager::MigrateOldProgressManager()
{
    const int legacyLevel = LegacyIndex(LEGACY_LEVEL_KEY);
    const int legacyStage = LegacyIndex(LEGACY_STAGE_KEY);
    if (m_currentLevel < legacyLevel) {
        OverrideLevel(legacyLevel);
    }
    // Tested after the level may have been raised, so that a raised level can take the legacy
    // stage too. Level 1, stage 0 with legacy values 4 and 2 becomes level 4, stage 2; at level 5
    // the legacy stage is ignored.
    if (m_currentLevel == legacyLevel && m_currentStage < legacyStage) {
        OverrideStage(legacyStage);
    }
}

void ProgressManager::StartStage(int stageNumber, int levelNumber, const std::string& levelId)
{
    // The saved times carry over only from a stage that never ended, as when the app was killed.
    if (Core().GetBool(STAGE_ENDED_KEY, false)) {
        Core().SetLong(PLAY_TIME_KEY, 0);
        Core().SetLong(AD_TIME_KEY, 0);
        Core().SetBool(STAGE_ENDED_KEY, false);
    }
    m_totalLevelProgressDuration = 0;
    m_adWatchedDurationPerLevel = 0;
    m_stageStarted = true;
    m_levelStartTime = Time::EpochMilliseconds();

    // Remembers where play began, so that CompleteStage can move the current indices on without
    // losing it. The numbers passed in go only into the log and the event.
    m_lastActiveLevel = m_currentLevel;
    m_lastActiveStage = m_currentStage;
    Core().SetInt(LAST_ACTIVE_STAGE_KEY, m_lastActiveStage);
    Core().SetInt(LAST_ACTIVE_LEVEL_KEY, m_lastActiveLevel);

    const int level = levelNumber < 0 ? m_currentLevel : levelNumber;
    const int stage = StageOrCurrent(stageNumber);
    Note("StartStage() level: {}, stage {}, level start time {}", level, stage, m_levelStartTime);
    SendLevelProgressEvent(level, stage, ProgressState::START, 0, 0, levelId);
    GameCoreEvents::SendGameStageStartedEvent();
}

bool ProgressManager::CompleteStage(
    int levelSize, int score, int stageNumber, const std::string& levelId)
{
    // Taken before the indices move, so that the event names the stage that was finished and not
    // the next one.
    const int level = m_currentLevel;
    const int stage = StageOrCurrent(stageNumber);
    m_stageStarted = false;
    Note("CompleteStage() completed level: {}, completed stage {}, level size: {}, score: {}",
        level, m_currentStage, levelSize, score);
    // Has to run before the event is sent, because it fills in the totals that the event carries.
    CalculateTotalLevelProgressAndAdWatchedDuration();

    // Progress moves before listeners are told, so a handler that reads CurrentStage sees the next
    // stage, or one past the last when the level is about to end.
    OverrideStage(Maths::SaturatingAdd(m_currentStage, 1));
    GameCoreEvents::SendGameStageCompletedEvent();

    // Judged by the current stage, not by stageNumber. With a levelSize of 3, completing stage 2
    // makes it 3, so the stage returns to 0 and the level goes up by one; completing stage 1 makes
    // it 2 and the level goes on.
    const bool finishesLevel = levelSize >= 1 && m_currentStage >= levelSize;
    if (finishesLevel) {
        Note("CompleteStage() All level stages are completed");
        OverrideStage(0);
        OverrideLevel(Maths::SaturatingAdd(m_currentLevel, 1));
        GameCoreEvents::SendLevelCompletedEvent();
    }
    SendLevelProgressEvent(level, stage, ProgressState::COMPLETE, m_totalLevelProgressDuration,
        m_totalLevelAdWatchedDuration, levelId);
    return finishesLevel;
}

// The position stays as it was, so the next StartStage repeats the same stage, with the saved
// times cleared because the failure marks the stage as ended.
void ProgressManager::FailStage(int score, int stageNumber, const std::string& levelId)
{
    const int stage = StageOrCurrent(stageNumber);
    m_stageStarted = false;
    Note("FailStage() level: {}, stage {}, score: {}", m_currentLevel, stage, score);
    CalculateTotalLevelProgressAndAdWatchedDuration();
    GameCoreEvents::SendGameStageFailedEvent();
    SendLevelProgressEvent(m_currentLevel, stage, ProgressState::FAIL, m_totalLevelProgressDuration,
        m_totalLevelAdWatchedDuration, levelId);
}

// Leaves the clock and the ended mark alone, so CompleteStage or FailStage can still close the
// stage afterwards.
void ProgressManager::QuitStage(int score, int stageNumber, const std::string& levelId)
{
    const int stage = StageOrCurrent(stageNumber);
    Note("QuitStage() level: {}, stage {}, score: {}", m_currentLevel, stage, score);
    SendLevelProgressEvent(m_currentLevel, stage, ProgressState::QUIT, m_totalLevelProgressDuration,
        m_totalLevelAdWatchedDuration, levelId);
}

void ProgressManager::OverrideLevel(int level)
{
    m_currentLevel = level;
    Core().SetInt(LEVEL_KEY, level);
    Note("OverrideLevel() newLevel: {}", level);
}

void ProgressManager::OverrideStage(int stage)
{
    m_currentStage = stage;
    Core().SetInt(STAGE_KEY, stage);
    Note("OverrideStage() newStage: {}", stage);
}

void ProgressManager::OverrideLastActiveLevel(int level)
{
    m_lastActiveLevel = level;
    Core().SetInt(LAST_ACTIVE_LEVEL_KEY, level);
    Note("OverrideLastActiveLevel() level: {}", level);
}

void ProgressManager::DoOnApplicationPause(bool pause)
{
    // Outside a stage there is no play to time, and banking the clock here would add idle time to
    // the saved total.
    if (!m_stageStarted) {
        return;
    }
    if (pause) {
        SaveLevelProgressOnPause();
    } else {
        // Restarting the clock leaves the time in the background out; what was played before it is
        // already saved.
        m_levelStartTime = Time::EpochMilliseconds();
        Note("Level Resume Time after pause :{}", m_levelStartTime);
    }
}

void ProgressManager::HandleAdWatchedEvent(int64_t adWatchedDuration)
{
    // Held in memory until a pause during the stage, or its end, adds it to the saved ad time.
    m_adWatchedDurationPerLevel = adWatchedDuration;
    Note("Current level ad watched duration : {}", adWatchedDuration);
}

void ProgressManager::CalculateTotalLevelProgressAndAdWatchedDuration()
{
    const int64_t now = Time::EpochMilliseconds();
    const int64_t savedPlayTime = Core().GetLong(PLAY_TIME_KEY, 0);
    const int64_t savedAdTime = Core().GetLong(AD_TIME_KEY, 0);
    // A stage started at 1000, paused at 5000, resumed at 60000 and completed at 63000 has 4000
    // saved and 3000 on the clock, so 7000 of play; 2000 of ads bring the total to 9000.
    const int64_t playTime = Maths::SaturatingAdd(savedPlayTime, now - m_levelStartTime);
    m_totalLevelAdWatchedDuration = Maths::SaturatingAdd(savedAdTime, m_adWatchedDurationPerLevel);
    m_totalLevelProgressDuration = Maths::SaturatingAdd(playTime, m_totalLevelAdWatchedDuration);
    // The saved times are not zeroed here; this mark makes the next StartStage do it.
    Core().SetBool(STAGE_ENDED_KEY, true);
    Note("CalculateTotalLevelProgressAndAdWatchedDuration() Level progress Time : {}, "
         "Level start Time : {}, Saved play Duration : {}, Play Duration : {}, "
         "Saved ad Duration : {}, Last ad Duration : {}, Total ad Duration : {}, "
         "Total Level progress Duration (gameplay + ads watched) : {}",
        now, m_levelStartTime, savedPlayTime, playTime, savedAdTime, m_adWatchedDurationPerLevel,
        m_totalLevelAdWatchedDuration, m_totalLevelProgressDuration);
}

void ProgressManager::SaveLevelProgressOnPause()
{
    const int64_t now = Time::EpochMilliseconds();
    Note("SaveLevelProgressOnPause() pauseTimeStamp : {}, ", now);

    // Each pause adds to what earlier pauses saved, so a stage may be interrupted many times.
    const int64_t savedPlayTime = Core().GetLong(PLAY_TIME_KEY, 0);
    const int64_t savedAdTime = Core().GetLong(AD_TIME_KEY, 0);
    const int64_t untilPause = now - m_levelStartTime;
    const int64_t playTime = Maths::SaturatingAdd(savedPlayTime, untilPause);
    const int64_t adTime = Maths::SaturatingAdd(savedAdTime, m_adWatchedDurationPerLevel);
    Note("lastSavedLevelProgressDuration: {} , lastSavedLevelAdWatchedDuration: {} , "
         "levelDurationUntilPause: {} , adWatchedDurationPerLevel: {} , "
         "adWatchedDurationBeforeQuitting: {} , levelProgressDurationBeforeQuitting: {}",
        savedPlayTime, savedAdTime, untilPause, m_adWatchedDurationPerLevel, adTime, playTime);
    // Written at the pause because the app may be killed in the background without another call.
    // The ended mark is still false then, so the next StartStage keeps these times.
    Core().SetLong(PLAY_TIME_KEY, playTime);
    Core().SetLong(AD_TIME_KEY, adTime);
    // This is now part of the saved ad time, and keeping it would count the same ad again at the
    // next pause or at the end.
    m_adWatchedDurationPerLevel = 0;
}

} // namespace VXGameCore
