/*
 * Puts upgrade buttons on a shop canvas and checks what they show and do as money, level and the
 * count of unaffordable showings change. Register adds an upgrade, ShowButtons then builds a new
 * shop, and the texts and states of its buttons are read by upgrade name. Purchases go through a
 * finger tap, a watched video or a direct call on the button, and are checked against the bank and
 * the UpgradeManager.
 */
#include "framework/upgrades/UpgradeButton.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/upgrades/UpgradeManager.h"
#include "support/AdViewer.h"
#include "support/AnalyticsWatch.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

using namespace VXGameplay;
using VXCore::Zuvadiri;

namespace {

class UpgradeButtons : public GameTest {
protected:
    static auto Bank() { return Zuvadiri::GameCore()->Bank().BaseBank(); }

    /// Registers an upgrade that costs 100, then 200 and so on; `cost` adds to its cost record.
    void Register(const std::string& name, std::string_view cost = "", std::string_view more = "")
    {
        // Only the first call starts the game; later ones add their upgrade to the running one.
        if (!m_hasStarted) {
            StartGame();
            m_hasStarted = true;
        }
        const auto data = std::make_shared<UpgradeData>();
        // Both extra texts begin with a comma when given, since they are pasted behind the last
        // field of an object: cost inside the cost record, more at the top level.
        ReadFields(*data,
            Json::Parse(fmt::format(
                R"({{ "name": "Upgrade.GenericSpeed", "costFormat": "UpgradeButtons.CostFormat",
                "costNumberFormat": "UpgradeButtons.CostNumberFormat", "valueFormat": "EarningsQTE.MultFormat",
                "valueNumberFormat": "UpgradeButtons.CostNumberFormat",
                "cost": {{ "initialValue": 100, "increaseValue": 100 {} }},
                "value": {{ "initialValue": 1, "increaseValue": 1 }} {} }})",
                cost, more)),
            "test");
        UpgradeManager::Instance()->Register(name, data);
    }

    /// Puts the buttons of these upgrades side by side in a group on a canvas.
    void ShowButtons(std::initializer_list<const char*> names)
    {
        std::string buttons;
        float x = -370;
        for (const char* name : names) {
            buttons +=
                fmt::format(R"({}{{ "name": "{}", "template": "Prefabs/Widgets/UpgradeButton",
                "with": {{ "upgradeType": "{}", "position": [{}, 0] }} }})",
                    buttons.empty() ? "" : ",", name, name, x);
            x += 370;
        }
        // The old shop is destroyed at once, so the lookups by name that follow can find only the
        // new one.
        if (Scenes::FindObject("Shop")) {
            Scenes::FindObject("Shop")->DestroyImmediately();
        }
        LoadObjects(fmt::format(
            R"([{{ "name": "Shop", "components": {{ "Canvas": {{ "sortingOrder": 50 }} }},
            "children": [{{ "name": "Group", "components": {{ "UpgradeButtonGroup": {{}} }},
                "children": [{}] }}] }}])",
            buttons));
        Step();
    }

    static Ref<UpgradeButton> ButtonOf(const std::string& name)
    {
        // The button is a child of Group, not of Shop; the # form finds it without Group in the
        // path.
        return Scenes::FindObject("Shop")->Find("#" + name)->GetComponent<UpgradeButton>();
    }
    static std::string TextOf(const std::string& name, const std::string& path)
    {
        return Scenes::FindObject("Shop")
            ->Find("#" + name)
            ->Find(path)
            ->GetComponent<Text>()
            ->GetText();
    }
    static bool CanBuy(const std::string& name)
    {
        return Scenes::FindObject("Shop")
            ->Find("#" + name)
            ->Find("Buy")
            ->GetComponent<Button>()
            ->IsInteractable();
    }

    bool m_hasStarted = false;
    Finger m_finger;
};

TEST_F(UpgradeButtons, ALevelIsBoughtWithCashUntilTheCap)
{
    Register("speed", "", R"(, "levelCap": { "isCapped": true, "maxLevel": 1 })");
    Bank()->OverrideMoney(250);
    ShowButtons({ "speed" });
    // Levels are stored from 0 and shown from 1, so with maxLevel 1 a single purchase reaches the
    // cap.
    EXPECT_EQ(TextOf("speed", "Level"), "Level 1");
    EXPECT_TRUE(CanBuy("speed"));

    m_finger.Tap(Scenes::FindObject("Shop")->Find("#speed")->Find("Buy"));
    StepSeconds(0.5f);
    EXPECT_EQ(Bank()->FetchCurrentMoney(), 150);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("speed"), 1);
    EXPECT_EQ(TextOf("speed", "Level"), "MAX");
    EXPECT_EQ(TextOf("speed", "Buy/Label"), "MAX");
    EXPECT_FALSE(CanBuy("speed"));

    // A direct call does not go through the button's interactable state; money and level have to
    // stay as they are.
    ButtonOf("speed")->CoinPurchase();
    EXPECT_EQ(Bank()->FetchCurrentMoney(), 150);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("speed"), 1);
}

TEST_F(UpgradeButtons, ComingShortOftenEnoughOffersTheLevelForAVideo)
{
    Register("speed",
        R"(, "numberOfUpgradesUnaffordableBeforeFreeOffer": 3, "videoRewardAdLocation": "free_upgrade")");
    Register("never",
        R"(, "numberOfUpgradesUnaffordableBeforeFreeOffer": -1, "videoRewardAdLocation": "free_upgrade")");
    Bank()->OverrideMoney(50);
    // Each ShowButtons makes new buttons, and each time 50 falls short of the price of 100. The
    // third time reaches the limit of 3, while the button with -1 stays at money throughout.
    for (int start = 1; start <= 3; ++start) {
        ShowButtons({ "speed", "never" });
        EXPECT_EQ(ButtonOf("speed")->GetCostType() == UpgradeButton::CostType::VIDEO, start == 3)
            << start;
        EXPECT_EQ(ButtonOf("never")->GetCostType(), UpgradeButton::CostType::MONEY);
    }
    // Money is still short here; the button is open because a video pays for the level.
    EXPECT_TRUE(CanBuy("speed"));
    SaveScreenshot("upgrade-buttons-video");

    // Created before the tap, so that it is there for the events the tap and the video cause.
    const AnalyticsWatch analytics;
    m_finger.Tap(Scenes::FindObject("Shop")->Find("#speed")->Find("Buy"));
    ASSERT_TRUE(WatchVideo());
    StepSeconds(0.5f);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("speed"), 1);
    EXPECT_EQ(Bank()->FetchCurrentMoney(), 50);
    EXPECT_EQ(ButtonOf("speed")->GetCostType(), UpgradeButton::CostType::MONEY);
    // The offer is recorded as taken.
    const std::vector<VXCore::Hashtable> offers = analytics.Named("in_game_rv_offered");
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers.back().Get("generic_string_0").ToString(), "upgrade_speed");
    EXPECT_EQ(offers.back().Get("generic_bool_0").ToString(), "True");

    Bank()->OverrideMoney(5000);
    ShowButtons({ "speed" });
    // The default of -1 tells a missing value from a count that is really 0. The count is back at
    // 0 because 5000 covers the price.
    EXPECT_EQ(Vexmoor::GetInt(UpgradeButton::UNAFFORD_KEY, -1, "speed"), 0);
}

TEST_F(UpgradeButtons, NoLevelIsOfferedOrGrantedForAVideoAtTheCap)
{
    Register("speed",
        R"(, "numberOfUpgradesUnaffordableBeforeFreeOffer": 1, "videoRewardAdLocation": "free_upgrade")",
        R"(, "levelCap": { "isCapped": true, "maxLevel": 0 })");
    Bank()->OverrideMoney(0);
    ShowButtons({ "speed" });
    // maxLevel 0 caps the upgrade from the start, so even a limit of one shortfall brings no
    // video.
    EXPECT_EQ(ButtonOf("speed")->GetCostType(), UpgradeButton::CostType::MONEY);
    // The reward callback is called here without an offer, and it must still respect the cap.
    ButtonOf("speed")->OnVideoSuccess();
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("speed"), 0);
}

TEST_F(UpgradeButtons, TheHintShowsWhileAffordableUntilTheFirstPurchase)
{
    Register("speed", R"(, "attemptsWhilstAvailableBeforeUpgradeHint": -1)");
    const auto arrow = [] {
        return Scenes::FindObject("Shop")->Find("#speed")->Find("Arrow")->IsActive();
    };
    Bank()->OverrideMoney(50);
    ShowButtons({ "speed" });
    EXPECT_FALSE(arrow());
    Bank()->OverrideMoney(1000);
    // One frame is enough for the arrow to follow the money; the shop is not built again.
    Step();
    EXPECT_TRUE(arrow());
    SaveScreenshot("upgrade-buttons-hint");
    ButtonOf("speed")->CoinPurchase();
    Step();
    // 900 are left and the next level costs 200, so it is the purchase that hides the arrow and
    // not a lack of money.
    EXPECT_FALSE(arrow());
}

TEST_F(UpgradeButtons, TheButtonsOfAGroupShakeInAWave)
{
    Register("a");
    Register("b");
    Register("c");
    Bank()->OverrideMoney(1000);
    ShowButtons({ "a", "b", "c" });
    Bank()->OverrideMoney(1000);
    const auto tilt = [] {
        return Scenes::FindObject("Shop")->Find("#c")->Find("Buy")->GetRotation() != Quat();
    };
    // -1 stands for no shake yet. If none comes within the 240 frames it stays -1 and fails the
    // comparison below.
    float firstShake = -1;
    for (int frame = 0; frame < 4 * 60 && firstShake < 0; ++frame) {
        Step();
        if (tilt()) {
            // The loop counts frames from 0, so a shake seen at 185 came after 186 / 60 = 3.1 s.
            firstShake = static_cast<float>(frame + 1) / 60;
        }
    }
    SaveScreenshot("upgrade-buttons");
    EXPECT_NEAR(firstShake, 0.6f + 2.5f, 0.1f);
}

} // namespace
