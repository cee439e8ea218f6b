#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/scene/Scenes.h"
#include "framework/bank/BaseBank.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "framework/upgrades/UpgradeManager.h"
#include "presentation/cosmetics/ProjectObjectCustomisationUiItem.h"
#include "support/AdViewer.h"
#include "support/Dealer.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "support/StageTest.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/events/GameplayEvents.h"
#include "world/tips/TipsJarContainer.h"
#include "world/upgrades/ArcadeIdleShopData.h"
#include "world/upgrades/ArcadeIdleShopPopUp.h"
#include "world/upgrades/ShopItemButtons.h"

using VXGameplay::ObjectCustomisationManager;
using VXGameplay::UpgradeManager;

namespace {

// Rewarded placements of the real game, asked for by touch as a player would. The offers, the
// earnings needle and the VIP have their own tests beside their screens.
class ShopPlacements : public ShopTest {
protected:
    void SetUp() override { KeepCustomersAway(); }

    /// Waits until the player could press it.
    static void Press(Ref<SceneObject> button)
    {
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

    jar->MoveBackIn();
    StepSeconds(1);
    Press(claim);
    ASSERT_TRUE(WatchVideo());
    // The notes that burst from the jar clear themselves away once they have fallen.
    StepSeconds(0.3f);
    EXPECT_TRUE(Scenes::FindObject("#NoteBurst(Clone)"));
    SaveScreenshot("tip-jar-notes");
    StepSeconds(3);
    EXPECT_FALSE(Scenes::FindObject("#NoteBurst(Clone)"));
    EXPECT_EQ(Cash(), cash + TIPS);
    EXPECT_EQ(Vexmoor::GetInt("tip_jar_money", 0), 0);
}

TEST_F(ShopPlacements, TheSaleStandStartsItsSaleOnlyForAWatchedVideo)
{
    // The stand comes up a while after the third area has been bought.
    Boot();
    for (const char* area : { "0", "1", "2" }) {
        Vexmoor::SetBool("unlocked_areas", true, area);
    }
    OpenShop(0);
    ASSERT_TRUE(WaitForAds());
    std::vector<bool> sales;
    Tracked listener;
    GameplayEvents::SaleTriggeredEvent.Subscribe(
        &listener, [&](bool isActive) { sales.push_back(isActive); });
    Time::SetEpochMilliseconds(Time::EpochMilliseconds() + 181'000);
    StepSeconds(2);
    StandOn("Offers/SaleStand", 1);

    Press(Scenes::FindObject("#Watch"));
    ASSERT_TRUE(SkipVideo());
    StepSeconds(1);
    EXPECT_THAT(sales, testing::IsEmpty());

    Press(Scenes::FindObject("#Watch"));
    ASSERT_TRUE(WatchVideo());
    StepSeconds(1);
    EXPECT_THAT(sales, testing::ElementsAre(true));
}

TEST_F(ShopPlacements, AnUpgradeOfferedForAVideoIsBoughtOnlyWhenItIsWatched)
{
    // The free offer is made on the first machine upgrade; a discount is offered on every one.
    constexpr int64_t CASH = 1'000'000;
    const std::string upgrade(ProjectUpgrades::VENDING_MACHINE_SPEED);
    Boot();
    Vexmoor::SetBool("last_free_upgrade", true, upgrade);
    OpenShop(0);
    ASSERT_TRUE(WaitForAds());
    const auto shop = VXCore::PopUpBase::ShowPopup<ArcadeIdleShopPopUp>(ArcadeIdleShopPopUp::PATH);
    shop->Config({ Assets::Load<ArcadeIdleShopData>("Configs/Shop/Tabs/Machines") });
    StepSeconds(1);

    const auto buyForVideo = [&](Ref<SceneObject> button) {
        const int level = UpgradeManager::Instance()->GetLevel(upgrade);
        const int64_t cash = Cash();
        Press(button);
        ASSERT_TRUE(SkipVideo());
        StepSeconds(1);
        EXPECT_EQ(UpgradeManager::Instance()->GetLevel(upgrade), level);
        EXPECT_EQ(Cash(), cash);

        Press(button);
        ASSERT_TRUE(WatchVideo());
        StepSeconds(1);
        EXPECT_EQ(UpgradeManager::Instance()->GetLevel(upgrade), level + 1);
    };

    const auto free = shop->GetComponentsInChildren<ShopItemButtonFree>();
    ASSERT_EQ(free.size(), 1);
    buyForVideo(free.front()->GetObject());
    EXPECT_EQ(Cash(), 0);

    VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->OverrideMoney(CASH);
    const int64_t fullPrice = UpgradeManager::Instance()->GetCost(upgrade);
    SCOPED_TRACE("discount");
    buyForVideo(shop->GetComponentsInChildren<ShopItemButtonDiscount>().front()->GetObject());
    EXPECT_LT(Cash(), CASH);
    EXPECT_GT(Cash(), CASH - fullPrice);
}

using SkinShopPlacement = StageTest;

/// A locked skin on the open tab that is given for a video; none when the tab has none.
Ref<ProjectObjectCustomisationUiItem> SkinForVideo()
{
    for (const Ref button : Scenes::FindComponents<ProjectObjectCustomisationUiItem>()) {
        const VXGameplay::CosmeticItem& skin = button->CustomisationItemData();
        if (skin->isRewardVideo
            && !ObjectCustomisationManager::Instance()->HasUnlocked(skin->clientID)) {
            return button;
        }
    }
    return nullptr;
}

TEST_F(SkinShopPlacement, ASkinOfferedForAVideoIsGivenOnlyWhenItIsWatched)
{
    OpenStage(0, 2);
    ASSERT_TRUE(WaitForAds());
    TapWhenShown("#LetsGo");
    ASSERT_TRUE(StepUntil([] { return CanTap("#Sell"); }));
    Dealer::SwipeTo(Dealer::FindShelfItem(true));
    TapWhenShown("#Sell");
    ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "ObjectCustomisationScreen"; }));
    StepSeconds(1);
    const Ref<ProjectObjectCustomisationUiItem> button = SkinForVideo();
    ASSERT_TRUE(button);
    const std::string skin = button->CustomisationItemData()->clientID;
    const int64_t cash = Bank()->FetchCurrentMoney();

    Finger().Tap(button->GetObject());
    ASSERT_TRUE(SkipVideo());
    StepSeconds(1);
    EXPECT_FALSE(ObjectCustomisationManager::Instance()->HasUnlocked(skin));

    Finger().Tap(button->GetObject());
    ASSERT_TRUE(WatchVideo());
    StepSeconds(1);
    EXPECT_TRUE(ObjectCustomisationManager::Instance()->HasUnlocked(skin));
    EXPECT_EQ(Bank()->FetchCurrentMoney(), cash);
}

} // namespace
