/*
 * Drives the start-up from the boot scene to the main scene and checks what each stage waits for.
 * Two conditions meet here: the settings event switches the game objects on, and the main scene
 * also needs the splash to have run its time. The first fixture boots a minimal scene and sends
 * the event by hand, so either condition can come first; the last test runs the shipped scenes
 * instead.
 */
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/splash/SplashScreenUI.h"
#include "engine/ui/Canvas.h"
#include "settings/remote/GameSettingsEvents.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

using namespace VXCore;
using VXGameSettings::GameSettingsEvents;

namespace {

/// A start-up with no server and no loading screen, so that the test says when the settings come.
class Splash : public GameTest {
protected:
    Splash()
    {
        // "Game" starts inactive and is named in sceneExecutionOrder, so its active state shows
        // whether the start-up has gone on.
        WriteBootScene(R"([{ "name": "Bootstrap",
            "components": {
                "Bootstrap": { "coreUIInterface": ".", "sceneExecutionOrder": ["Game"] },
                "CoreUIInterface": { "coreCanvas": "Core" },
                "SplashScreenInterface": { "splashScreenTemplate": "Prefabs/Popups/Splash" } },
            "children": [{ "name": "Core", "components": { "Canvas": {} } },
                { "name": "Game", "active": false }] }])");
        WriteAsset("Scenes/MainScene.json", R"({ "objects": [{ "name": "Hud", "components":
            { "Canvas": {}, "VexmoorCanvas": { "canvas": ".", "isGameplayCanvas": true } } }] })");
        Boot();
        CoreEvents::OnSplashScreenCompleted.Subscribe(&m_owner, [this](bool) { ++m_completions; });
    }

    static bool IsGameOn() { return Scenes::FindObject("Bootstrap/Game")->IsActive(); }

    Tracked m_owner;
    int m_completions = 0;
};

TEST_F(Splash, EarlySettingsContinueTheStartUpButTheSceneWaitsForTheLogo)
{
    StepSeconds(0.5f);
    GameSettingsEvents::GameSettingsUpdated.Send();
    EXPECT_TRUE(IsGameOn());
    // That makes 1.8 seconds since the boot, still too early for the main scene; the next half
    // second brings it to 2.3 and completes the splash.
    StepSeconds(1.3f);
    EXPECT_FALSE(Scenes::Find("MainScene"));
    EXPECT_EQ(m_completions, 0);

    StepSeconds(0.5f);
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(Zuvadiri::Core()->GetGameplayCanvas(), Get<Canvas>("Hud"));
    EXPECT_TRUE(Zuvadiri::Core()->GetCoreCanvas());
}

TEST_F(Splash, LateSettingsLoadTheSceneOnce)
{
    StepSeconds(5);
    // The splash has left by itself, yet without settings the game stays off.
    EXPECT_FALSE(Scenes::FindComponent<SplashScreenUI>());
    EXPECT_FALSE(IsGameOn());

    GameSettingsEvents::GameSettingsUpdated.Send();
    ASSERT_TRUE(StepUntil([this] { return m_completions > 0; }, 1));
    // The reference is taken before the event is sent again, so the last check asks for this very
    // scene and not for a second copy of it.
    const Ref<Scene> main = Scenes::Find("MainScene");
    GameSettingsEvents::GameSettingsUpdated.Send();
    StepSeconds(1);
    EXPECT_TRUE(main);
}

using ShippedSplash = GameTest;

TEST_F(ShippedSplash, ShowsTheLogoAndLeadsIntoTheMainScene)
{
    Boot();
    StepSeconds(1);
    EXPECT_THAT(SaveScreenshot("splash").At(5, 5), IsColour("#2FB5AE", 12));
    StartGame();
    EXPECT_TRUE(Scenes::Find("MainScene"));
}

} // namespace
