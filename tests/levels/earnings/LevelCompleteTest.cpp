#include "core/facade/CoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/Minigame.h"
#include "levels/flow/PersistencyManager.h"
#include "support/AdViewer.h"
#include "support/AnalyticsWatch.h"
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
    /// The screen shown again is the end of the level that was played, whose play was counted
    /// the first time.
    void StopOnTheLastScreenAfterWinning(int level, std::string_view levelName, int stage,
        MinigameType type, bool endsInCrash = true)
    {
        RunOnce(
            [&] {
                WinTheLastStage(level, stage, type);
                StepSeconds(0.5f);
                EXPECT_EQ(Plays(), 1);
            },
            endsInCrash);
        RunOnce(
            [&] {
                AnalyticsWatch sent;
                OpenGame();
                ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "LevelCompleteScreen"; }));
                StepSeconds(0.5f);
                SaveScreenshot(fmt::format("level-complete-again-after-{}", EnumName(type)));
                EXPECT_EQ(TextOf("#Earned"), "300");
                EXPECT_EQ(Bank()->FetchCurrentMoney(), 7);
                TapWhenShown("#Collect");
                StepSeconds(0.5f);
                EXPECT_EQ(Bank()->FetchCurrentMoney(), 307);
                EXPECT_EQ(Plays(), 1);
                // The event opens with the level and closes with the profit; a flush on the way
                // may send the two halves apart.
                ASSERT_THAT(sent.Named("level_end"), testing::Not(testing::IsEmpty()));
                EXPECT_EQ(sent.Values("level_end", "generic_int_0").front(), ToText(level));
                EXPECT_EQ(sent.Values("level_end", "generic_string_0").front(), levelName);
                EXPECT_EQ(sent.Values("level_end", "generic_int_2").back(), "300");
            },
            true);
        ExpectTheNextStartInTheShopPaid();
    }

    static int Plays() { return VXCore::Zuvadiri::Core()->GetUseStats()->GetTotalNumberOfPlays(); }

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
    StopOnTheLastScreenAfterWinning(0, "Level01", 3, MinigameType::SHOOTER);
}

TEST_F(LevelComplete, AGameQuitBeforeTheRewardIsCollectedPaysItOnceLater)
{
    StopOnTheLastScreenAfterWinning(0, "Level01", 3, MinigameType::SHOOTER, false);
}

TEST_F(LevelComplete, AGameStoppedAfterTheFirstOfTwoVisitsPaysItOnceLater)
{
    Tune("buyAndSellSeparate", true);
    StopOnTheLastScreenAfterWinning(0, "Level01", 1, MinigameType::PRICING);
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

TEST_F(LevelComplete, TheMultipliedEarningsAreWrittenInTheGamesMoneyFormat)
{
    // A language that writes money without separators.
    const std::string texts =
        Files::Read(Assets::LocateFolder().value() / "Configs/Localisation/Localisation_en.json")
            .value();
    WriteAsset("Configs/Localisation/Localisation_en.json",
        Strings::Replace(texts, R"("MoneyFormat": "#,##0")", R"("MoneyFormat": "0")"));
    OpenResults(400);
    StopNeedleAt("$1200");
    ASSERT_TRUE(WatchVideo());
    EXPECT_EQ(TextOf("#Earned"), "1200");
}

TEST_F(LevelComplete, AHugeRewardDoesNotWrapRound)
{
    OpenResults(1'000'000'000);
    StopNeedleAt("$5,000,000,000");
    ASSERT_TRUE(WatchVideo());
    EXPECT_EQ(Bank()->FetchCurrentMoney(), std::numeric_limits<int>::max());
}

} // namespace
