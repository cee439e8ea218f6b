/*
 * Checks two rewards that the shop gives for a video, the money in the tip jar and a free machine
 * upgrade. Both tests prepare the saved state before opening the scene, press the button and skip
 * the video, and then press again and watch it to the end. The skipped round must leave everything
 * as it was, so the change after the second round can come only from the watched video.
 */
#include "core/facade/Vexmoor.h"
#include "framework/upgrades/UpgradeManager.h"
#include "support/AdViewer.h"
#include "support/ShopTest.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/tips/TipsJarContainer.h"
#include "world/upgrades/ArcadeIdleShopData.h"
#include "world/upgrades/ArcadeIdleShopPopUp.h"
#include "world/upgrades/ShopItemButtons.h"

using VXGameplay::UpgradeManager;

namespace {

// The rewarded videos that the shop itself offers, asked for by touch as a player would.
class ShopPlacements : public ShopTest {
protected:
    void SetUp() override { KeepCustomersAway(); }

    /// Waits until the player could press it.
    static void Press(Ref<SceneObject> button)
    {
        // A failed assertion leaves only this helper, so the caller's own assertion on the video
        // is what then ends the test.
        ASSERT_TRUE(StepUntil([button] { return Finger::CanReach(button); }));
        Finger().Tap(button);
    }
};

TEST_F(ShopPlacements, TheTipJarEmptiesIntoTheBankOnlyForAWatchedVideo)
{
    // The jar stands in the room of the levels, keeping what the shop's customers left, and slides
    // away once the buying talk starts.
    constexpr int TIPS = 30;
    Boot();
    // Saved before the stage opens, so that the jar already holds the tips when it appears.
    Vexmoor::SetInt("tip_jar_money", TIPS);
    OpenStage(0, 0);
    ASSERT_TRUE(WaitForAds());
    const int64_t cash = Cash();
    const auto jar = Scenes::FindComponent<TipsJarContainer>();
    const Ref<SceneObject> claim = jar->GetObject()->Find("Slider/TipJar/Claim");

    Press(claim);
    ASSERT_TRUE(SkipVideo());
    StepSeconds(3);
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(Vexmoor::GetInt("tip_jar_money", 0), TIPS);

    // The jar has slid away during the wait, so it is brought back before its button can be
    // reached again.
    jar->MoveBackIn();
    Press(claim);
    ASSERT_TRUE(WatchVideo());
    StepSeconds(3);
    EXPECT_EQ(Cash(), cash + TIPS);
    // The tips move rather than being copied: the bank gains 30 and the jar is left with 0.
    EXPECT_EQ(Vexmoor::GetInt("tip_jar_money", 0), 0);
}

TEST_F(ShopPlacements, AFreeUpgradeIsGivenOnlyForAWatchedVideo)
{
    const std::string upgrade(ProjectUpgrades::VENDING_MACHINE_SPEED);
    Boot();
    Vexmoor::SetBool("last_free_upgrade", true, upgrade);
    OpenShop(0);
    ASSERT_TRUE(WaitForAds());
    const int level = UpgradeManager::Instance()->GetLevel(upgrade);

    const auto shop = VXCore::PopUpBase::ShowPopup<ArcadeIdleShopPopUp>(ArcadeIdleShopPopUp::PATH);
    shop->Config({ Assets::Load<ArcadeIdleShopData>("Configs/Shop/Tabs/Machines") });
    Ref<SceneObject> free;
    ASSERT_TRUE(StepUntil([&] {
        const auto buttons = shop->GetComponentsInChildren<ShopItemButtonFree>();
        // Stays null until there is exactly one free button, so the wait also fails when several
        // are offered.
        free = buttons.size() == 1 ? buttons.front()->GetObject() : nullptr;
        return free != nullptr;
    }));

    Press(free);
    ASSERT_TRUE(SkipVideo());
    StepSeconds(1);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel(upgrade), level);

    Press(free);
    ASSERT_TRUE(WatchVideo());
    StepSeconds(1);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel(upgrade), level + 1);
    // The bank is still empty, so the level was given and not sold.
    EXPECT_EQ(Cash(), 0);
}

} // namespace
