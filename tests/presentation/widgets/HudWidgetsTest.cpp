/*
 * Checks how amounts of money are written on the cash counter, the price tile and the till's pay
 * notification. Each test starts the game, loads the widget from its template, feeds it an amount
 * and reads its label back. The counter is fed through the bank and given time to run to the
 * balance, while the other two are called directly and read at once.
 */
#include "core/facade/GameCoreAccess.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/loading/VXLoadGameSettings.h"
#include "support/GameTest.h"
#include "world/stacks/CurrencyData.h"
#include "world/widgets/PayNotification.h"
#include "world/widgets/PurchaseProgressWidgets.h"

using VXCore::Zuvadiri;

namespace {

class HudWidgets : public GameTest {
protected:
    // The bank is asked for on each call and not kept, so the helper serves the tests with either
    // kind of bank.
    static VXGameCore::BaseBank& Bank() { return *Zuvadiri::GameCore()->Bank().BaseBank(); }

    void ShowCashCounter()
    {
        StartGame();
        // The counter is loaded only once the settings loader has gone from the scene.
        ASSERT_TRUE(
            StepUntil([] { return !Scenes::FindComponent<VXGameCore::VXLoadGameSettings>(); }));
        LoadObjects(R"([{ "name": "TestHud", "components": { "Canvas": {} }, "children": [
            { "name": "Cash", "template": "Prefabs/Widgets/CashCounter" }] }])");
    }

    static std::string Shown() { return Get<Text>("TestHud/Cash/Amount")->GetText(); }
};

TEST_F(HudWidgets, TheCashCounterWritesMoneyInTheGamesFormat)
{
    ShowCashCounter();
    Bank().OverrideMoney(10751);
    StepSeconds(2);
    EXPECT_EQ(Shown(), "10,751");
    // A rack's stack of goods is a balance of its own, which the counter leaves alone.
    Bank().AddMoney(6, "Add to stack", "collect", "Rack1Gun");
    StepSeconds(1);
    EXPECT_EQ(Shown(), "10,751");
    Bank().OverrideMoney(-1500);
    StepSeconds(2);
    EXPECT_EQ(Shown(), "-1,500");
}

TEST_F(HudWidgets, TheCashCounterFollowsTheServerBanksCoins)
{
    // Has to come before ShowCashCounter, which starts the game.
    UseServerBank();
    ShowCashCounter();
    Bank().OverrideMoney(40);
    Bank().AddMoney(250);
    StepSeconds(2);
    EXPECT_EQ(Shown(), "290");
}

TEST_F(HudWidgets, PriceTilesWriteMoneyInTheGamesFormat)
{
    StartGame();
    LoadObjects(R"([{ "name": "Tile", "template": "Prefabs/Shop/Signs/PriceCell" }])");
    const auto tile = Get<VXArcadeIdle::PurchaseableCurrencyRemainingWidget>("Tile");
    tile->Configure(1500, Assets::Load<VXArcadeIdle::CurrencyData>("Configs/Shop/Cash"), {});
    const auto label = Scenes::FindObject("Tile/Amount/Label")->GetComponentInChildren<Text>();
    EXPECT_EQ(label->GetText(), "1,500");
    // The amount passed is what has been paid, not what remains: 1,500 less 480 leaves the 1,020
    // shown.
    tile->UpdateCurrencyRemaining(480);
    EXPECT_EQ(label->GetText(), "1,020");
}

TEST_F(HudWidgets, TheTillsPayNotificationWritesMoneyInTheGamesFormat)
{
    StartGame();
    LoadObjects(R"([{ "name": "Pay", "template": "Prefabs/Shop/Signs/PayNotification" }])");
    Get<PayNotification>("Pay")->ConfigAndPlayNotification(1500);
    EXPECT_EQ(Scenes::FindObject("Pay")->GetComponentInChildren<Text>()->GetText(), "+1,500");
}

} // namespace
