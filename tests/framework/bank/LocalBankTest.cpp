/*
 * Tests the bank that keeps a balance for each currency: earning, buying, overriding, saving and
 * reporting. Calls go through the live game core, so a test must first bring the game up with Boot
 * or StartGame, and some depend on what is done between those two. RunOnce encloses one run of the
 * game, which lets a second run show what was saved.
 */
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "framework/bank/BaseBank.h"
#include "framework/events/GameCoreEvents.h"
#include "platform/local/LocalPlatform.h"
#include "support/AnalyticsWatch.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using VXGameCore::GameCoreEvents;

namespace {

class Banking : public GameTest {
protected:
    // Looked up on each call, so no test holds a bank from an earlier run.
    static auto Bank() { return VXCore::Zuvadiri::GameCore()->Bank().BaseBank(); }
    static void Earn(int64_t guns) { Bank()->AddMoney(guns, "none", "collect", "guns"); }
};

TEST_F(Banking, EachChangeIsAnnouncedAndSurvivesARestart)
{
    RunOnce([&] {
        StartGame();
        Tracked listener;
        std::vector<std::pair<int64_t, int64_t>> heard;
        GameCoreEvents::MoneyValueChanged.Subscribe(
            &listener, [&](int64_t balance, const std::string&, int64_t change) {
                heard.emplace_back(balance, change);
            });
        Earn(50);
        // A refused purchase changes nothing and is not announced, so it has no pair in the list
        // below.
        EXPECT_FALSE(Bank()->Purchase(51, "", "guns"));
        EXPECT_TRUE(Bank()->Purchase(50, "", "guns"));
        // AddMoney may take a balance below zero, to -5 here, while Purchase may not. The override
        // to 10 is then announced as a change of 10 - (-5) = 15.
        Earn(-5);
        Bank()->OverrideMoney(10, "guns");
        using testing::Pair;
        EXPECT_THAT(heard, ElementsAre(Pair(50, 50), Pair(0, -50), Pair(-5, -5), Pair(10, 15)));
    });
    RunOnce([&] {
        Boot();
        EXPECT_EQ(Bank()->FetchCurrentMoney("guns"), 10);
        EXPECT_EQ(Bank()->FetchCurrentMoney("ammo"), 0);
    });
}

TEST_F(Banking, BalancesStopAtTheEndsOfTheRange)
{
    using Limits = std::numeric_limits<int64_t>;
    StartGame();
    Earn(Limits::max());
    // Must stay at the maximum; a plain addition would overflow.
    Earn(1);
    EXPECT_EQ(Bank()->FetchCurrentMoney("guns"), Limits::max());
    // A cost below zero would pay the player for buying.
    EXPECT_FALSE(Bank()->Purchase(-1, "", "guns"));
    // The lowest value has no positive counterpart in 64 bits, so code that negates the cost would
    // overflow here.
    EXPECT_FALSE(Bank()->Purchase(Limits::min(), "", "guns"));
    EXPECT_EQ(Bank()->FetchCurrentMoney("guns"), Limits::max());
    Bank()->OverrideMoney(Limits::min(), "guns");
    Earn(-1);
    EXPECT_EQ(Bank()->FetchCurrentMoney("guns"), Limits::min());
}

TEST_F(Banking, RemoteSettingsCanAskForARecordOfEachChange)
{
    const AnalyticsWatch sent;
    Launch();
    // Set before Boot, so that the settings are in place when the game comes up.
    platform::LocalPlatform::Get().RemoteConfig().scriptedValues =
        R"({ "CoreSettings": { "gameCore": { "enableBankAnalytics": true } } })";
    Boot();
    Earn(5);
    StartGame();
    Earn(20);
    Bank()->Purchase(8, "", "guns");
    // The 5 earned before StartGame is not reported, but it counts in the balances: 5 + 20 = 25,
    // then 25 - 8 = 17.
    EXPECT_THAT(sent.Values("bank_transaction", "app_action_value"), ElementsAre("20", "-8"));
    EXPECT_THAT(sent.Values("bank_transaction", "game_currency_balance"), ElementsAre("25", "17"));
}

TEST_F(Banking, AnOldBalanceIsMovedOver)
{
    Boot();
    // The old entry has to be written after Boot and before StartGame, which is where it is moved.
    Vexmoor::SetLong("simple_bank_money", 70, "guns");
    StartGame();
    EXPECT_EQ(Bank()->FetchCurrentMoney("guns"), 70);
    // The default of -1 tells a removed entry from one left at zero.
    EXPECT_EQ(Vexmoor::GetLong("simple_bank_money", -1, "guns"), -1);
}

TEST_F(Banking, EarningsCountFromTheStartOfTheGame)
{
    StartGame();
    Bank()->AddMoney(40);
    GameCoreEvents::SendGameStartedEvent();
    Bank()->AddMoney(25);
    Earn(7);
    // The 40 came before the start event and is left out. The 7 guns show up under neither
    // currency.
    EXPECT_EQ(Bank()->GetMoneyEarnedOnCurrentStage(""), 25);
    EXPECT_EQ(Bank()->GetMoneyEarnedOnCurrentStage("guns"), 0);
}

} // namespace
