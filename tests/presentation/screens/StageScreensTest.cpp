#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "support/SmallGameTest.h"

namespace {

using StageScreens = SmallGameTest;

TEST_F(StageScreens, ARetryLeadsOverTheStartScreenIntoTheStage)
{
    OpenStage(1, 2);
    GameScreenManager::PushScreen(GameScreenManager::ScreenID::GAME_OVER);
    Step();
    Finger().Tap("#Retry");
    StepSeconds(2);

    EXPECT_EQ(CurrentScreen(), "StartScreen");
    EXPECT_EQ(Get<Text>("#StartScreen(Clone)/Progress/Level")->GetText(), "Level 2");
    EXPECT_NEAR(Get<Image>("#StartScreen(Clone)/Progress/Bar/Fill")->GetFillAmount(), 0.5, 0.01);
    SaveScreenshot("start-screen");

    Finger().Tap("#Start");
    EXPECT_EQ(CurrentScreen(), "GameScreen");
}

} // namespace
