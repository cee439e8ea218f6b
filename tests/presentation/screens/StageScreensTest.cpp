/*
 * Drives the screens around a stage in a small game: from game over by way of the start screen
 * back into play, the start screen's alert for a new skin, and the overlay camera that shares the
 * main camera's view. The tests open a stage, act on it and read the live objects by path. The
 * skin test also rewrites the settings asset, and does so before the stage is opened.
 */
#include "core/facade/GameCoreAccess.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "support/SmallGameTest.h"

namespace {

using StageScreens = SmallGameTest;

TEST_F(StageScreens, ARetryLeadsOverTheStartScreenIntoTheStage)
{
    // Levels are counted from zero here and from one on the screens, so level 1 reads "Level 2" on
    // both.
    OpenStage(1, 2);
    GameScreenManager::PushScreen(GameScreenManager::ScreenID::GAME_OVER);
    Step();
    EXPECT_EQ(Get<Text>("#GameOverScreen(Clone)/Level")->GetText(), "Level 2");
    SaveScreenshot("game-over");
    Finger().Tap("#Retry");
    StepSeconds(2);

    EXPECT_EQ(CurrentScreen(), "StartScreen");
    EXPECT_EQ(Get<Text>("#StartScreen(Clone)/Progress/Level")->GetText(), "Level 2");
    EXPECT_NEAR(Get<Image>("#StartScreen(Clone)/Progress/Bar/Fill")->GetFillAmount(), 0.5, 0.01);
    SaveScreenshot("start-screen");

    Finger().Tap("#Start");
    EXPECT_EQ(CurrentScreen(), "GameScreen");
}

TEST_F(StageScreens, TheStartScreenShowsWhenANewSkinIsWithinReach)
{
    // The remote settings offer one skin of the revolver by a random unlock, at 400.
    std::string settings =
        Files::Read(Assets::LocateFolder().value() / "FirebaseConfigs/ZindleGameSettings.json")
            .value();
    // These edits look for the exact text, spaces included, so they depend on how the settings
    // file is written out.
    settings =
        Strings::Replace(settings, "\"useRandomUnlock\": false", "\"useRandomUnlock\": true");
    settings = Strings::Replace(settings, "\"clientID\": \"Revolver\",",
        "\"clientID\": \"Revolver\", \"randomUnlockPrices\": [400],");
    settings = Strings::Replace(settings, "\"RevolverLava\", \"price\": 250",
        "\"RevolverLava\", \"price\": 250, \"isRandomUnlock\": true");
    WriteAsset("FirebaseConfigs/ZindleGameSettings.json", settings);
    OpenStage(1, 2);
    const auto bank = VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
    bank->OverrideMoney(0);
    GameScreenManager::PushScreen(GameScreenManager::ScreenID::START_SCREEN);
    Step();
    const auto alert = Scenes::FindObject("#StartScreen(Clone)/Start/SkinAlert");
    EXPECT_FALSE(alert->IsActiveInHierarchy());
    // The price is 400: 399 falls one short, one more reaches it, and spending one falls short
    // again. No step lies between a change of the balance and its check, so the alert has to
    // follow at once.
    bank->OverrideMoney(399);
    EXPECT_FALSE(alert->IsActiveInHierarchy());
    bank->AddMoney(1);
    EXPECT_TRUE(alert->IsActiveInHierarchy());
    SaveScreenshot("start-screen-skin-alert");
    bank->Purchase(1);
    EXPECT_FALSE(alert->IsActiveInHierarchy());
}

TEST_F(StageScreens, TheOverlayCameraSeesAsTheMainCameraDoes)
{
    OpenStage(1, 0);
    // The rig gives the main camera its view after the overlay has taken it: a frame later the two
    // agree, while the view stands still.
    Step(2);
    const auto overlay = Get<Camera>("MainCamera/OverlayCamera");
    const auto main = Camera::Main();
    EXPECT_NE(main->GetFieldOfView(), 60);
    EXPECT_EQ(overlay->GetFieldOfView(), main->GetFieldOfView());
    EXPECT_THAT(
        overlay->GetObject()->GetPosition(), IsNear(main->GetObject()->GetPosition(), 1e-4f));
}

} // namespace
