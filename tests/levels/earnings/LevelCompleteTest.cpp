#include "core/facade/Vexmoor.h"
#include "engine/base/Enum.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/Minigame.h"
#include "levels/flow/PersistencyManager.h"
#include "support/AdViewer.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

namespace {

class LevelComplete : public StageTest {
protected:
    void OpenResults(int reward)
    {
        OpenStage(0, 2);
        ASSERT_TRUE(WaitForAds());
        Bank()->OverrideMoney(0);
        PersistencyManager::Instance()->SetRewardPrice(reward);
        GameManager::Instance()->ReplaceAllScreens(GameScreenManager::ScreenID::LEVEL_COMPLETE);
        StepSeconds(0.5f);
    }

    /// Presses the video button as the needle comes onto the slot that promises `label`.
    static void StopNeedleAt(std::string_view label)
    {
        const auto isPromised = [&] { return TextOf("#Multiply/Label") == label; };
        ASSERT_TRUE(StepUntil([&] { return !isPromised(); }));
        ASSERT_TRUE(StepUntil(isPromised));
        Finger().Tap("#Multiply");
    }

    /// Wins the stage that ends a visit with 7 in the bank and a reward of 300, up to its last
    /// screen.
    void WinTheLastStage(int level, int stage, MinigameType type)
    {
        OpenStage(level, stage);
        ASSERT_TRUE(WaitForAds());
        Bank()->OverrideMoney(7);
        PersistencyManager::Instance()->SetRewardPrice(300);
        PersistencyManager::Instance()->SetLastMingiameType(type);
        Minigame::Current()->WinActions();
        ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "LevelCompleteScreen"; }));
    }

    /// Wins the stage that ends a visit, and stops the game on its last screen and again as its
    /// reward is paid: each next start owes the reward until it is paid, and then never again.
    void StopOnTheLastScreenAfterWinning(int level, int stage, MinigameType type)
    {
        RunOnce([&] { WinTheLastStage(level, stage, type); }, true);
        RunOnce(
            [&] {
                OpenGame();
                ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "LevelCompleteScreen"; }));
                StepSeconds(0.5f);
                SaveScreenshot(fmt::format("level-complete-again-after-{}", EnumName(type)));
                EXPECT_EQ(TextOf("#Earned"), "300");
                EXPECT_EQ(Bank()->FetchCurrentMoney(), 7);
                TapWhenShown("#Collect");
                StepSeconds(0.5f);
                EXPECT_EQ(Bank()->FetchCurrentMoney(), 307);
            },
            true);
        ExpectTheNextStartInTheShopPaid();
    }

    /// After the reward of 300 was paid onto 7, the next start opens in the shop and pays nothing
    /// more.
    void ExpectTheNextStartInTheShopPaid()
    {
        RunOnce([&] {
            OpenGame();
            StepSeconds(3);
            EXPECT_EQ(CurrentScreen(), "ArcadeIdleScreen");
            EXPECT_EQ(Bank()->FetchCurrentMoney(), 307);
        });
    }
};

TEST_F(LevelComplete, CollectComesLateAndPaysOnce)
{
    OpenResults(1250);
    EXPECT_EQ(TextOf("#Earned"), "1,250");
    EXPECT_FALSE(CanTap("#Collect"));
    StepSeconds(2.5f);
    SaveScreenshot("level-complete");
    EXPECT_THAT(ListOverflowingTexts(), testing::IsEmpty());

    TapWhenShown("#Collect");
    TapWhenShown("#Collect");
    TapWhenShown("#Multiply");
    StepSeconds(0.4f);
    SaveScreenshot("level-complete-paid");
    EXPECT_TRUE(StepUntil([] { return CurrentScreen() == "ArcadeIdleScreen"; }));
    EXPECT_EQ(Bank()->FetchCurrentMoney(), 1250);
}

TEST_F(LevelComplete, AGameStoppedBeforeTheRewardIsCollectedPaysItOnceLater)
{
    StopOnTheLastScreenAfterWinning(0, 3, MinigameType::SHOOTER);
}

TEST_F(LevelComplete, AGameStoppedAfterTheFirstOfTwoVisitsPaysItOnceLater)
{
    Tune("buyAndSellSeparate", true);
    StopOnTheLastScreenAfterWinning(0, 1, MinigameType::PRICING);
}

TEST_F(LevelComplete, AGameStoppedOnTheWayBackFromAPaidRewardOpensInTheShop)
{
    RunOnce(
        [&] {
            WinTheLastStage(0, 3, MinigameType::SHOOTER);
            ASSERT_FALSE(HasFatalFailure());
            TapWhenShown("#Collect");
            StepSeconds(0.5f);
            ASSERT_EQ(Bank()->FetchCurrentMoney(), 307);
        },
        true);
    ExpectTheNextStartInTheShopPaid();
}

TEST_F(LevelComplete, OnlyAWatchedVideoPaysWhatTheNeedlePromised)
{
    OpenResults(400);
    StopNeedleAt("$2,000");
    ASSERT_TRUE(SkipVideo());
    EXPECT_EQ(Bank()->FetchCurrentMoney(), 0);

    ASSERT_TRUE(WaitForAds());
    StopNeedleAt("$1,200");
    ASSERT_TRUE(WatchVideo());
    EXPECT_EQ(Bank()->FetchCurrentMoney(), 1200);
    EXPECT_EQ(TextOf("#Earned"), "1,200");
}

TEST_F(LevelComplete, AHugeRewardDoesNotWrapRound)
{
    OpenResults(1'000'000'000);
    StopNeedleAt("$5,000,000,000");
    ASSERT_TRUE(WatchVideo());
    EXPECT_EQ(Bank()->FetchCurrentMoney(), std::numeric_limits<int>::max());
}

} // namespace
