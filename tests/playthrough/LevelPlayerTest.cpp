#include "playthrough/LevelPlayer.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Files.h"
#include "engine/render/Picture.h"
#include "levels/flow/GameManager.h"
#include "playthrough/Playthrough.h"
#include "support/OwnProcess.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

/// The mean brightness, from 0 to 1, of a picture file; every pixel counts the same.
float Brightness(const std::filesystem::path& file)
{
    const std::optional<Picture> picture = Picture::Decode(Files::Read(file).value_or(""));
    if (!picture || picture->pixels.empty()) {
        ADD_FAILURE() << file << " is no picture";
        return 0;
    }
    double sum = 0;
    for (const Pixel& pixel : picture->pixels) {
        sum += 0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b;
    }
    return static_cast<float>(sum / 255 / static_cast<double>(picture->pixels.size()));
}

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
    // Each of the level's screens opens under a curtain, which its picture is to be clear of.
    settings.shots = data.Path() / "shots";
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
    int screens = 0;
    for (const auto& entry : std::filesystem::directory_iterator(settings.shots)) {
        screens += entry.path().filename().string().find("-the-screen-is-") != std::string::npos;
        // The darkest sight of the level, a pop-up over the shooter's stop, is near 0.5; a
        // curtain half up is below 0.4.
        EXPECT_GT(Brightness(entry.path()), 0.45f) << entry.path().filename();
    }
    EXPECT_GE(screens, 5);
}

} // namespace
