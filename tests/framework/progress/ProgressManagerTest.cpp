/*
 * Checks how the progress manager counts levels, stages, attempts and play time, and what it keeps
 * over a restart. Control goes through the manager or its facade, and results come back as events,
 * as analytics values or as the current level and stage. Play moves only the clock, so times in
 * the reports can be predicted exactly.
 */
#include "framework/progress/ProgressManager.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "framework/events/GameCoreEvents.h"
#include "support/AnalyticsWatch.h"
#include "support/GameTest.h"

#include <fmt/core.h>

using testing::ElementsAre;
using VXCore::UseStatsManager;
using VXGameCore::GameCoreEvents;

namespace {

class Progress : public GameTest {
protected:
    static auto& Stages() { return VXCore::Zuvadiri::GameCore()->ProgressManager(); }
    static void Play(int64_t milliseconds)
    {
        Time::SetEpochMilliseconds(Time::EpochMilliseconds() + milliseconds);
    }

    // Gives one value for each level report sent, in sending order, so a start and its end stand
    // next to each other.
    auto Reported(std::string_view key) const { return m_sent.Values("game_level_progress", key); }

    AnalyticsWatch m_sent;
};

TEST_F(Progress, TheLastStageEndsTheLevelAndARestartRemembers)
{
    RunOnce([&] {
        StartGame();
        Tracked listener;
        std::vector<std::string> heard;
        const auto note = [&](const char* name) {
            heard.push_back(
                fmt::format("{} {}.{}", name, Vexmoor::CurrentLevel(), Vexmoor::CurrentStage()));
        };
        GameCoreEvents::GameStageCompleted.Subscribe(&listener, [&] { note("stage"); });
        GameCoreEvents::LevelCompleted.Subscribe(&listener, [&] { note("level"); });
        GameCoreEvents::GameStageFailed.Subscribe(&listener, [&] { note("failed"); });

        // The argument is the number of stages in the level. The first completion leads from 0.0
        // to 0.1 and returns false. The second reaches 0.2 of 2 stages, which ends the level: the
        // stage event still sees 0.2, the level event already 1.0. With 0 stages the level doesn't
        // end.
        EXPECT_FALSE(Stages().CompleteStage(2));
        Vexmoor::FailStage();
        Vexmoor::StartStage();
        EXPECT_TRUE(Stages().CompleteStage(2));
        EXPECT_FALSE(Stages().CompleteStage(0));
        EXPECT_THAT(
            heard, ElementsAre("stage 0.1", "failed 0.1", "stage 0.2", "level 1.0", "stage 1.1"));
    });
    RunOnce([&] {
        Boot();
        EXPECT_EQ(Vexmoor::CurrentLevel(), 1);
        EXPECT_EQ(Vexmoor::CurrentStage(), 1);
        // The last active pair is the stage that was last started, 0.1, and not the one the player
        // has moved on to.
        EXPECT_EQ(Stages().GetLastActiveLevel(), 0);
        EXPECT_EQ(Stages().GetLastActiveStage(), 1);
    });
}

TEST_F(Progress, TimeAwayIsLeftOutAndAnUnfinishedStageKeepsItsTimes)
{
    RunOnce([&] {
        StartGame();
        Vexmoor::StartStage();
        Play(4000);
        UseStatsManager::OnAdDisplayedDurationEvent.Send(3000);
        LeaveAndReturn(600);
        Play(1000);
    });
    RunOnce([&] {
        StartGame();
        Vexmoor::StartStage();
        Play(2000);
        Vexmoor::CompleteStage();
        Vexmoor::StartStage();
        Play(500);
        Vexmoor::FailStage();
        // The four reports are start, completion, start and failure. The play time of 10000 is
        // 4000 + 1000 from the first run, 2000 from this one and the 3000 of the ad; the time away
        // adds nothing. The next stage begins again from zero.
        EXPECT_THAT(Reported("game_level_value"), ElementsAre("0", "0", "1", "1"));
        EXPECT_THAT(Reported("app_ad_time"), ElementsAre("null", "3000", "null", "0"));
        EXPECT_THAT(Reported("app_play_time"), ElementsAre("null", "10000", "null", "500"));
    });
}

TEST_F(Progress, AttemptsAreCountedForEachLevelId)
{
    StartGame();
    for (const char* id : { "a", "a", "b", "a", "" }) {
        Stages().StartStage(-1, -1, id);
        Stages().FailStage(-1, -1, id);
    }
    // Each attempt reports its count twice, at start and at failure. The ids a, a, b, a and the
    // empty one give 0, 1, 0, 2 and 0, so b in between doesn't reset a.
    EXPECT_EQ(Strings::Join(Reported("game_stage_count"), " "), "0 0 1 1 0 0 2 2 0 0");
}

TEST_F(Progress, OldSavesOnlyEverMoveThePlayerForward)
{
    Boot();
    Vexmoor::SetInt("progress_manager_level", 3);
    Vexmoor::SetInt("progress_manager_stage", 2);
    VXGameCore::ProgressManager migrated;
    EXPECT_EQ(migrated.CurrentLevel(), 3);
    EXPECT_EQ(migrated.CurrentStage(), 2);

    migrated.OverrideLevel(4);
    migrated.OverrideStage(0);
    // The old keys still say level 3, stage 2. A new manager must stay at level 4, stage 0,
    // although the old stage number is the higher one.
    const VXGameCore::ProgressManager later;
    EXPECT_EQ(later.CurrentLevel(), 4);
    EXPECT_EQ(later.CurrentStage(), 0);
}

} // namespace
