#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace VXGameCore {

/// Counts where the player is in the sequence of levels and stages, times each stage across pauses
/// and restarts, counts the attempts at each level id, and reports all of it to analytics and to
/// `GameCoreEvents`. A negative stage or level number stands for the current one, and a score is
/// only logged. Times are epoch milliseconds and durations milliseconds.
class ProgressManager : public Tracked {
public:
    ProgressManager();

    void StartStage(int stageNumber = -1, int levelNumber = -1, const std::string& levelId = {});
    /// Answers whether that finished the level. A level of size 0 or less never ends.
    bool CompleteStage(
        int levelSize = 1, int score = -1, int stageNumber = -1, const std::string& levelId = {});
    void FailStage(int score = -1, int stageNumber = -1, const std::string& levelId = {});
    /// Only reports: the stage stays active.
    void QuitStage(int score = -1, int stageNumber = -1, const std::string& levelId = {});
    bool IsStageActive() const { return m_stageStarted; }

    int CurrentLevel() const { return m_currentLevel; }
    int CurrentStage() const { return m_currentStage; }
    /// Where the player was when the last stage started.
    int LastActiveLevel() const { return m_lastActiveLevel; }
    int LastActiveStage() const { return m_lastActiveStage; }

    // In memory only.
    void SetCurrentLevel(int level) { m_currentLevel = level; }
    void SetCurrentStage(int stage) { m_currentStage = stage; }
    void SetLastActiveLevel(int level) { m_lastActiveLevel = level; }
    void SetLastActiveStage(int stage) { m_lastActiveStage = stage; }

    // Saved too.
    void OverrideLevel(int level);
    void OverrideStage(int stage);
    void OverrideLastActiveLevel(int level);

    void DoOnApplicationPause(bool pause);

private:
    void MigrateOldProgressManager();
    int StageOrCurrent(int stage) const { return stage < 0 ? m_currentStage : stage; }
    void HandleAdWatchedEvent(int64_t adWatchedDuration);
    void CalculateTotalLevelProgressAndAdWatchedDuration();
    void SaveLevelProgressOnPause();

    int m_currentLevel = 0;
    int m_currentStage = 0;
    int m_lastActiveLevel = 0;
    int m_lastActiveStage = 0;
    bool m_stageStarted = false;

    /// When the stage started or last resumed.
    int64_t m_levelStartTime = 0;
    /// Of the last ad since the last pause.
    int64_t m_adWatchedDurationPerLevel = 0;
    int64_t m_totalLevelAdWatchedDuration = 0;
    /// Play and ads together.
    int64_t m_totalLevelProgressDuration = 0;
};

} // namespace VXGameCore
