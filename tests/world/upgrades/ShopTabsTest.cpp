/*
 * Opens the upgrade shop from its desks and checks the tabs, their labels and the signs that
 * something can be bought. One test compares label sizes between two desks. The other takes the
 * same list of flags with cash, without it and with it again, giving the display a second to
 * follow each change of the bank.
 */
#include "core/animation/AnimatorHelper.h"
#include "core/facade/GameCoreAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "support/ShopTest.h"
#include "world/upgrades/ArcadeIdleShopItem.h"
#include "world/upgrades/ArcadeIdleShopTap.h"

namespace {

// The upgrade shop's tabs, as the desks in the shop open them.
class ShopTabs : public ShopTest {
protected:
    void SetUp() override { KeepCustomersAway(); }

    /// Each tab's label with the size it is drawn at, which is its own unless it had to shrink.
    static std::map<std::string, float> ShownLabels()
    {
        std::map<std::string, float> shown;
        for (const Ref<ArcadeIdleShopTap>& tab : Scenes::FindComponents<ArcadeIdleShopTap>()) {
            const Ref<Text> label = tab->GetObject()->Find("Label")->GetComponent<Text>();
            // An expectation rather than an assertion, so a shrunk label is reported and the
            // remaining ones are still collected.
            EXPECT_FLOAT_EQ(label->GetShownFontSize(), label->GetFontSize())
                << label->GetText() << " is shrunk";
            shown[label->GetText()] = label->GetShownFontSize();
        }
        return shown;
    }
};

TEST_F(ShopTabs, EveryLabelIsShownWholeAtOneSizeAndTheMachinesHaveTheirOwnDesk)
{
    RunOnce([&] {
        OpenShop(5000);
        StandOn("Armoury/Gate/Spot", 8);
        StandOn("Front/Till/Pad", 1);
        StandOn("UpgradeShop/Pad", 3);
        const auto atTheDesk = ShownLabels();
        // The map is keyed by label, so this counts different labels.
        EXPECT_EQ(atTheDesk.size(), 3);
        EXPECT_FALSE(atTheDesk.contains("Machines")) << "offered before any machine is bought";
        for (const auto& [text, size] : atTheDesk) {
            EXPECT_FLOAT_EQ(size, atTheDesk.at("Staff")) << text;
        }

        StandOn("Front/Till/Pad", 2);
        StandOn("Armoury/Vending1/Offer/Spot", 4);
        StandOn("Armoury/Vending1/Bought/UpgradeDesk/Pad", 3);
        const auto besideTheMachine = ShownLabels();
        // Must stop the test here, because at() below throws when the label is missing.
        ASSERT_TRUE(besideTheMachine.contains("Machines"));
        EXPECT_FLOAT_EQ(besideTheMachine.at("Machines"), atTheDesk.at("Staff"));
    });
}

TEST_F(ShopTabs, FollowTheCashOfTheServerBank)
{
    UseServerBank();
    OpenShop(5000);
    StandOn("Armoury/Gate/Spot", 8);
    StandOn("Front/Till/Pad", 1);
    StandOn("UpgradeShop/Pad", 3);
    // One flag for each active row's cash button, then one for each tab's badge, then one for the
    // arrow at the desk. Results are compared by position, so the same rows must be active each
    // time.
    const auto shown = [] {
        std::vector<bool> shown;
        for (const Ref<ArcadeIdleShopItem>& row : Scenes::FindComponents<ArcadeIdleShopItem>()) {
            if (row->IsActiveAndEnabled()) {
                shown.push_back(
                    row->GetObject()->Find("Normal")->GetComponent<Button>()->IsInteractable());
            }
        }
        for (const Ref<ArcadeIdleShopTap>& tab : Scenes::FindComponents<ArcadeIdleShopTap>()) {
            shown.push_back(tab->GetObject()->Find("Badge")->IsActive());
        }
        shown.push_back(Find("UpgradeShop")
                            ->Find("#Arrow")
                            ->GetComponent<AnimatorHelper>()
                            ->GetCurrentStateName()
            == "Pulse");
        return shown;
    };
    const auto bank = VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
    bank->OverrideMoney(5000);
    StepSeconds(1);
    const std::vector<bool> affordable = shown();
    // Without at least one sign lit here, finding them all out later would prove nothing.
    ASSERT_THAT(affordable, testing::Contains(true));

    bank->OverrideMoney(0);
    StepSeconds(1);
    // Each also passes on an empty list, but the arrow's flag is added every time, so there is
    // something to check.
    EXPECT_THAT(shown(), testing::Each(false));

    // Added to a balance of zero, this restores the 5000 of the first reading, so the flags must
    // match it exactly.
    bank->AddMoney(5000);
    StepSeconds(1);
    EXPECT_EQ(shown(), affordable);
}

} // namespace
