#include "playthrough/LevelPlayer.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "levels/flow/GameManager.h"
#include "playthrough/Playthrough.h"
#include "support/OwnProcess.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

// Short enough for the sanitizers: the shop's first lesson from a fresh save, which ends with a
// visitor at the counter, and then the level, from a save left in its first stage.
TEST(LevelPlayer, PlaysTheFirstLevelAfterTheTutorialBackToTheShop)
{
    const TemporaryFolder data;
    Playthrough::Settings settings;
    settings.game.dataFolder = data.Path();
    settings.game.isHeadless = true;
    settings.game.seed = 1;
    RunInOwnProcess([&] {
        settings.goal = Goal::TUTORIAL;
        Playthrough play(settings, stdout);
        play.Play();
        ASSERT_TRUE(play.IsDone());
        auto& progress = VXCore::Zuvadiri::GameCore()->ProgressManager();
        progress.OverrideLevel(0);
        progress.OverrideStage(0);
        Vexmoor::SetBool(GameManager::WAS_IN_MINIGAME_KEY, true);
        play.Quit();
    });
    RunInOwnProcess([&] {
        settings.goal = Goal::LEVEL;
        Playthrough play(settings, stdout);
        play.Play();
        EXPECT_TRUE(play.IsDone());
        EXPECT_EQ(play.GetLevelPlayer().LevelsPaid(), 1);
        EXPECT_EQ(play.GetLevelPlayer().Shootings().size(), 1U);
        EXPECT_EQ(Vexmoor::CurrentLevel(), 1);
        play.Quit();
    });
}

} // namespace
