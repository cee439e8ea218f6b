/*
 * Plays the shop's idle screen with a simulated finger and sent events, and reads back what it
 * shows: the drag hint, the notice card and the cash counter. The game is opened before each test,
 * and parts are looked up by path under the live screen. The hint's test opens the screen anew for
 * each of its two cases, so that neither inherits the other's state.
 */
#include "core/facade/GameCoreAccess.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "support/SmallGameTest.h"
#include "world/events/GameplayEvents.h"

using testing::ElementsAre;

namespace {

class ShopScreen : public SmallGameTest {
protected:
    void SetUp() override { OpenGame(); }

    // Searches again on each call, so a part asked for after Reopen belongs to the new screen and
    // not to the replaced one.
    static Ref<SceneObject> Part(std::string_view path)
    {
        return Scenes::FindObject("#ArcadeIdleScreen(Clone)")->Find(path);
    }
    static void Reopen()
    {
        GameScreenManager::ReplaceAllScreens(GameScreenManager::ScreenID::ARCADE_IDLE_SCREEN);
        Step(2);
    }
};

TEST_F(ShopScreen, TheHintOutlastsAnEarlyTapButNotAFingerKeptDown)
{
    Reopen();
    Finger finger;
    finger.Tap(Vec2(270, 400));
    StepSeconds(3);
    EXPECT_TRUE(Part("DragHint")->IsActive());
    finger.Tap(Vec2(270, 400));
    EXPECT_FALSE(Part("DragHint")->IsActive());

    Reopen();
    finger.Press(Vec2(270, 400));
    EXPECT_TRUE(Part("DragHint")->IsActive());
    StepSeconds(2.1f);
    EXPECT_FALSE(Part("DragHint")->IsActive());
}

TEST_F(ShopScreen, AnnouncesACustomerButNotTheEndOfASale)
{
    GameplayEvents::SendSaleTriggeredEvent(false);
    StepSeconds(1);
    EXPECT_FALSE(Part("Notice/Card")->IsActive());

    GameplayEvents::SendNewMinigameCustomerEnteredEvent();
    StepSeconds(1);
    EXPECT_TRUE(Part("Notice/Card")->IsActive());
    EXPECT_THAT(ListOverflowingTexts(), ElementsAre());
    EXPECT_TRUE(Finger::CanReach(Part("Settings")));
    SaveScreenshot("shop-screen");
    StepSeconds(3);
    EXPECT_FALSE(Part("Notice/Card")->IsActive());
}

TEST_F(ShopScreen, TheCounterStepsToTheCashAndIgnoresOtherCurrencies)
{
    const auto bank = VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
    const auto amount = Part("Cash/Amount")->GetComponent<Text>();
    bank->OverrideMoney(0);
    bank->AddMoney(1000);
    bank->AddMoney(3, "none", "collect", "guns");

    std::vector<std::string> shown { amount->GetText() };
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        if (amount->GetText() != shown.back()) {
            shown.push_back(amount->GetText());
        }
    }
    // Each change covers a quarter of what is left, rounded down: 750 / 4 adds 187 to 250, then
    // 563 / 4 adds 140 to 437. Close to the end that would come to nothing, so the counter goes on
    // by one.
    EXPECT_THAT(std::span(shown).first(4), ElementsAre("0", "250", "437", "577"));
    EXPECT_THAT(std::span(shown).last(3), ElementsAre("998", "999", "1,000"));

    // Spending 998 of 1,000 leaves 2; counted in, the three guns would have made it 5.
    ASSERT_TRUE(bank->Purchase(998));
    StepSeconds(2);
    EXPECT_EQ(amount->GetText(), "2");
}

} // namespace
