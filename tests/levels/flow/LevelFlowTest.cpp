/*
 * Follows the game from the shop through the stages of a level and back, and checks what survives
 * a loss, a restart or a pause. The current level and stage, the customers and the money live in
 * shared managers, which the tests set and read directly, while the running minigame reports wins
 * and losses. A stage change passes through a transition, so its result is read after the
 * transition has finished or some frames have passed. Assets and tuning values are changed before
 * the game is opened, so that it starts with them.
 */
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/popups/PopUpBase.h"
#include "framework/bank/BaseBank.h"
#include "framework/screens/ScreenManager.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/data/ConfigParams.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/LevelManager.h"
#include "levels/flow/Minigame.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/vip/VIPManager.h"
#include "platform/local/LocalPlatform.h"
#include "support/AnalyticsWatch.h"
#include "support/SmallGameTest.h"
#include "world/events/GameplayEvents.h"

namespace {

class LevelFlow : public SmallGameTest {
protected:
    static auto Bank() { return VXCore::Zuvadiri::GameCore()->Bank().BaseBank(); }
    static auto Context() { return PersistencyManager::Instance(); }
    // Level first, then stage, both counted from 0.
    static std::pair<int, int> Progress()
    {
        return { Vexmoor::CurrentLevel(), Vexmoor::CurrentStage() };
    }
    static bool IsShopShown()
    {
        // A shop whose scene is not loaded counts as hidden, just like one whose root is switched
        // off.
        const Ref<SceneObject> root = Scenes::FindObject("ShopRoot");
        return root && root->IsActive();
    }
    static std::string NameOf(const AssetRef<Asset>& asset)
    {
        // A missing asset gives an empty name, so a comparison fails with a readable message
        // instead of dereferencing null.
        return asset ? asset->GetName() : "";
    }

    static void Win(MinigameType type)
    {
        // Set before the win, because GetLastCustomerData() is later asked for the customer of
        // this type of game.
        Context()->SetLastMingiameType(type);
        // The second must change nothing.
        Minigame::Current()->WinActions();
        Minigame::Current()->WinActions();
        FinishTransition();
    }
};

TEST_F(LevelFlow, LeadsFromTheShopThroughFourStagesAndBack)
{
    Tracked listener;
    int activations = 0;
    // Subscribed before the game opens, which shows that the first arrival in the shop sends no
    // event and the return from a level does.
    GameplayEvents::ArcadeIdleActivated.Subscribe(&listener, [&] { ++activations; });
    OpenGame();
    EXPECT_EQ(CurrentScreen(), "ArcadeIdleScreen");
    EXPECT_TRUE(IsShopShown());
    EXPECT_EQ(activations, 0);

    GameManager::Instance()->LoadMinigame();
    Step(2);
    EXPECT_EQ(CurrentScreen(), "GameScreen");
    EXPECT_FALSE(IsShopShown());
    EXPECT_TRUE(Scenes::Find("Interior"));

    const std::pair<MinigameType, const char*> stages[] { { MinigameType::BUYING, "Buyer0" },
        { MinigameType::PRICING, "Buyer0" }, { MinigameType::SELLING, "Seller0" },
        { MinigameType::SHOOTER, "Seller0" } };
    for (const auto& [type, customer] : stages) {
        // The values of MinigameType equal the stage numbers, 0 for buying to 3 for the shooter,
        // so the type doubles as the expected stage.
        EXPECT_EQ(Progress(), std::pair(0, static_cast<int>(type)));
        EXPECT_EQ(NameOf(Context()->GetCurrentCustomerData()), customer);
        EXPECT_EQ(Scenes::FindComponents<Minigame>().size(), 1U);
        Win(type);
    }
    EXPECT_EQ(CurrentScreen(), "LevelCompleteScreen");
    // Winning stage 3 has already moved progress to the next level while the results are on show,
    // so the last customer has to come from the level before.
    EXPECT_EQ(Progress(), std::pair(1, 0));
    EXPECT_EQ(NameOf(Context()->GetLastCustomerData()), "Shooter0");

    GameManager::Instance()->ResetToArcadeIdle();
    Step(2);
    EXPECT_EQ(CurrentScreen(), "ArcadeIdleScreen");
    EXPECT_EQ(VXUserInterface::ScreenManager::Instance()->GetScreenStackCount(), 1);
    EXPECT_TRUE(IsShopShown());
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(Minigame::Current());
    EXPECT_FALSE(Scenes::Find("Interior"));
}

TEST_F(LevelFlow, ARestartResumesTheStageAndPaysNoSecondStartingCash)
{
    Tune("minigameFirst", true);
    RunOnce(
        [&] {
            OpenGame();
            EXPECT_FALSE(Scenes::Find("Shop"));
            EXPECT_GT(Bank()->FetchCurrentMoney(), 7);
            // Lowered below the starting cash, so a second payment in the next run would show at
            // once.
            Bank()->OverrideMoney(7);
            Context()->SetBuyingPrice(30);
            Win(MinigameType::BUYING);
        },
        true);
    RunOnce(
        [&] {
            // The stage, the money and the agreed price must come from what the first run saved.
            // The last customer is not kept.
            OpenGame();
            EXPECT_EQ(NameOf(LevelManager::Instance()->CurrentStageData()), "Pricing");
            EXPECT_EQ(Bank()->FetchCurrentMoney(), 7);
            EXPECT_EQ(Context()->BuyingPrice(), 30);
            EXPECT_FALSE(Context()->GetLastCustomerData());
            GameManager::Instance()->ResetToArcadeIdle();
            Step(3);
            EXPECT_TRUE(IsShopShown());
        },
        true);
    RunOnce([&] {
        OpenGame();
        // Having gone back to the shop, the player starts there again, although the tuning would
        // put a minigame first.
        EXPECT_EQ(CurrentScreen(), "ArcadeIdleScreen");
    });
}

TEST_F(LevelFlow, ALostStageIsLoadedAgainAndTheLevelsLoop)
{
    AnalyticsWatch sent;
    OpenStage(3, 2);
    const Ref<Minigame> lost = Minigame::Current();
    lost->LoseActions();
    // The stage is already lost, so this late win must not move progress on.
    lost->WinActions();
    Step(5);

    EXPECT_FALSE(lost);
    EXPECT_TRUE(Minigame::Current());
    EXPECT_EQ(Progress(), std::pair(3, 2));
    // Two events, one for each time the stage was loaded. Level 3 plays "Selling1", so the stage
    // data go round while the level number keeps growing.
    EXPECT_THAT(sent.Values("minigame_events", "generic_string_0"),
        testing::ElementsAre("Selling1", "Selling1"));
}

TEST_F(LevelFlow, EventsDuringPlayNameTheLevelAndCountItsAttempts)
{
    AnalyticsWatch sent;
    OpenStage(1, 2);
    Minigame::Current()->LoseActions();
    Step(5);
    Minigame::Current()->LoseActions();
    Step(5);

    EXPECT_THAT(sent.Values("minigame_events", "game_stage_id"), testing::Each("Level1"));
    // The count starts at 0 for the first attempt and grows by 1 with each loss.
    EXPECT_THAT(
        sent.Values("minigame_events", "game_stage_count"), testing::ElementsAre("0", "1", "2"));
}

TEST_F(LevelFlow, BuyingAndSellingCanBeSeparateVisits)
{
    Tune("buyAndSellSeparate", true);
    OpenStage(1, 1);
    Win(MinigameType::PRICING);

    EXPECT_EQ(CurrentScreen(), "LevelCompleteScreen");
    // The visit ends after pricing, but the level does not: it stays 1 and the next visit begins
    // at stage 2.
    EXPECT_EQ(Progress(), std::pair(1, 2));
    EXPECT_EQ(NameOf(Context()->GetLastCustomerData()), "Buyer1");
}

TEST_F(LevelFlow, AStageWithoutASceneLeadsToTheShop)
{
    // Replaces the pricing stage by one that names no scene, so opening stage 1 has nothing to
    // load.
    WriteAsset("Test/Pricing.json", R"({ "type": "PricingStageData" })");
    OpenStage(0, 1);

    EXPECT_EQ(m_log.TakeErrors("Level 0, stage 1 has no scene"), 1);
    EXPECT_TRUE(IsShopShown());
    EXPECT_EQ(CurrentScreen(), "ArcadeIdleScreen");
    EXPECT_FALSE(GameManager::Instance()->WasMinigameInProgress());
    // The last shooter customer belongs to the level before the current one, and level 0 has none
    // before it.
    Context()->SetLastMingiameType(MinigameType::SHOOTER);
    EXPECT_FALSE(Context()->GetLastCustomerData()) << "there is no level before the first";
}

TEST_F(LevelFlow, AVipReplacesOnlyTheCustomerOfItsOwnRole)
{
    OpenGame();
    WriteAsset("Test/Duke.json", R"({ "type": "VIPCustomerData", "customerData": "Test/Buyer1" })");
    const auto vip = Assets::Load<VIPCustomerData>("Test/Duke");
    Context()->SetVIPCustomerData(vip);
    EXPECT_FALSE(Context()->VIPCustomerData()) << "it is not listed";

    // Listing the customer is enough: it was set above and is not set again, so the list is
    // consulted when the customer is read, not when it is stored.
    FieldReader(Json::Parse(R"({ "vipCustomers": ["Test/Duke"] })"), { .place = "test" })
        .Read(*VIPManager::Instance());
    EXPECT_EQ(NameOf(Context()->BuyingCustomerData()), "Buyer1");
    // The VIP stands for a buyer, so the seller of the level stays.
    EXPECT_EQ(NameOf(Context()->SellingCustomerData()), "Seller0");
    EXPECT_TRUE(vip->IsValidForCurrentStage());

    Context()->SetVIPCustomerData(nullptr);
    EXPECT_EQ(NameOf(Context()->BuyingCustomerData()), "Buyer0");
}

TEST_F(LevelFlow, SlowMotionAlwaysEndsAtFullSpeed)
{
    OpenGame();
    GameManager::Instance()->DoSlowMotion();
    Step(3);
    EXPECT_LT(Time::Scale(), 0.5f);
    // A second call while time is already slowed must not take the slowed scale for the normal
    // one, or the game would end up slow for good. The fixed step has to return to 0.02 as well.
    GameManager::Instance()->DoSlowMotion();
    StepSeconds(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);

    // A factor of 0 would stop the game instead of slowing it, so the call must leave the scale at
    // 1.
    ConfigParams::Instance()->shootingSettings.slowDownFactor = 0;
    GameManager::Instance()->DoSlowMotion();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelFlow, APopUpThatBlocksPlayStandsTheSlowMotionStillAndHandsItBack)
{
    OpenGame();
    GameManager::Instance()->DoSlowMotion();
    Step(3);
    // Cut before the pop-up opens, as its check closes it once the network can be reached.
    platform::LocalPlatform::Get().Network().SetReachable(false);
    const Ref<VXCore::PopUpBase> popUp =
        VXCore::PopUpBase::ShowPopup("Prefabs/Popups/PopUpForceConnection");
    Step();
    const float stoodAt = Time::Now();
    const float slowedTo = Time::Scale();
    StepSeconds(2);
    EXPECT_EQ(Time::Now(), stoodAt) << "the slow motion must not set the game going";
    // The clock stands although the scale is unchanged, so the pause is kept apart from
    // Time::Scale() and the slow motion can carry on where it stopped.
    EXPECT_EQ(Time::Scale(), slowedTo);
    EXPECT_THAT(popUp->GetObject()->Find("Panel")->GetLocalScale(), IsNear(Vec3(1), 0.01f))
        << "its intro plays on";

    platform::LocalPlatform::Get().Network().SetReachable(true);
    ASSERT_TRUE(StepUntil([&] { return !popUp; }, 1.5f)) << "its check runs on";
    EXPECT_EQ(Time::Scale(), slowedTo);
    Step();
    EXPECT_GT(Time::Now(), stoodAt);
    StepSeconds(3);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
