/*
 * Plays the VIP visits through the real screens: an offer is opened at a chosen level and stage,
 * accepted or rejected by a simulated player, and the resulting screen, customer, item and saved
 * data are checked. Control moves in steps, so a test waits for a condition or lets game time pass
 * before it looks at anything. A stored flag separates the very first offer, which is free, from
 * later ones, and most tests set it through the fixture before opening a stage. The last two tests
 * look at the order of customers in the settings instead of playing an offer through.
 */
#include "core/facade/Vexmoor.h"
#include "engine/animation/Animator.h"
#include "levels/characters/CustomerController.h"
#include "levels/dialogue/DialogueSystemConfig.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/items/ItemController.h"
#include "levels/vip/VIPManager.h"
#include "platform/local/LocalPlatform.h"
#include "presentation/screens/VipOfferScreen.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "support/AdViewer.h"
#include "support/Finger.h"
#include "support/Haggler.h"
#include "support/PlayTest.h"
#include "support/Screenshot.h"

namespace {

constexpr int GOOSE_SELLS_LEVEL = 3;
constexpr int MAYOR_BUYS_LEVEL = 7;

class Vip : public PlayTest {
protected:
    // The flag goes in after Boot and before OpenStage, so the stage already opens as it does for
    // a player who has met a VIP. Without it the test would get the free first offer, which has no
    // video.
    void OpenLaterOffer(int level, int stage)
    {
        Boot();
        Vexmoor::SetBool(VipOfferScreen::HAS_SEEN_VIP_KEY, true);
        OpenStage(level, stage);
    }

    static Ref<SceneObject> Offer(const std::string& part)
    {
        return Scenes::FindComponent<VipOfferScreen>()->GetObject()->Find("Offer/" + part);
    }

    // A failed ASSERT returns from this helper alone, which is why it returns void. The calling
    // test carries on, so its next steps may then fail as well.
    static void WaitForOffer()
    {
        ASSERT_EQ(CurrentScreen(), "VipCustomerScreen");
        ASSERT_TRUE(StepUntil([] { return Offer("Accept")->IsActiveInHierarchy(); }));
    }

    static std::string CustomerName() { return CustomerController::Current()->Data()->GetName(); }
    static std::string ItemName()
    {
        // Needs a BuyingItemController in the loaded scenes, because the result is dereferenced at
        // once. Use it while the shop is buying.
        return Scenes::FindComponent<BuyingItemController>()->Data()->GetName();
    }
    static bool IsVipSaved()
    {
        return PersistencyManager::Instance()->VIPCustomerData() != nullptr;
    }
};

TEST_F(Vip, TheFirstIsFreeAndIsStillThereAfterARestart)
{
    // Each RunOnce is one run of the game. The second opens the game without naming a stage, so
    // the goose and his item can come only from what the first run saved. A failed ASSERT inside
    // leaves just its own lambda.
    RunOnce([&] {
        OpenStage(GOOSE_SELLS_LEVEL, 0);
        WaitForOffer();
        // The wait gives a late Reject button time to turn up. On the free offer it has to stay
        // away, and so does the video mark on Accept.
        StepSeconds(4);
        EXPECT_FALSE(Offer("Reject")->IsActive());
        EXPECT_FALSE(Offer("Accept/Video")->IsActive());
        ASSERT_TRUE(AcceptVip());
        EXPECT_EQ(Scenes::FindComponents<CustomerAnimator>().size(), 1);
    });
    RunOnce([&] {
        OpenGame();
        EXPECT_TRUE(Vexmoor::GetBool(VipOfferScreen::HAS_SEEN_VIP_KEY, false));
        EXPECT_EQ(CurrentScreen(), "BuyingMinigameScreen");
        EXPECT_EQ(CustomerName(), "VipGoose");
        EXPECT_EQ(ItemName(), "Deagle");

        // FindFlaw runs only if the talk has reached INSPECT, and the price is read after both, so
        // 2100 is the price once the flaw is known.
        ASSERT_TRUE(TalkUntil(DialogueActions::INSPECT) && FindFlaw());
        EXPECT_EQ(PersistencyManager::Instance()->BuyingPrice(), 2100);
        ASSERT_TRUE(TalkUntil(DialogueActions::REJECT_UNDERRATED));
        ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "SellingMinigameScreen"; }));
        EXPECT_FALSE(IsVipSaved());
    });
}

TEST_F(Vip, AfterASkippedVideoARejectionBringsBackTheStagesOwnCustomer)
{
    OpenLaterOffer(GOOSE_SELLS_LEVEL, 0);
    WaitForOffer();
    EXPECT_EQ(ItemName(), "Deagle");
    EXPECT_FALSE(Offer("Reject")->IsActive());
    StepSeconds(4);
    EXPECT_THAT(ListOverflowingTexts(), testing::IsEmpty());
    SaveScreenshot("vip-offer");
    Finger().Tap(Offer("Accept"));
    ASSERT_TRUE(SkipVideo());

    // A skipped video doesn't count as acceptance: the offer still stands and has to be rejected.
    // Names are read only after WaitForAnswers, when the stage's own customer has taken over.
    ASSERT_TRUE(RejectVip() && WaitForAnswers());
    EXPECT_EQ(CustomerName(), "Scientist");
    EXPECT_EQ(ItemName(), "Raygun");
    EXPECT_FALSE(IsVipSaved());
    EXPECT_EQ(Scenes::FindComponents<CustomerAnimator>().size(), 1);
    for (const Ref<SceneObject>& escort : Scenes::FindObject("#VipEscort")->GetChildren()) {
        EXPECT_FALSE(escort->IsActive()) << escort->GetName();
    }
}

TEST_F(Vip, TheBodyguardHasAWordAsHeComesInAndThenKeepsWatch)
{
    OpenLaterOffer(GOOSE_SELLS_LEVEL, 0);
    const Ref<SceneObject> bodyguard = Scenes::FindObject("#VipEscort/Bodyguard");
    ASSERT_TRUE(StepUntil([&] { return bodyguard->IsActiveInHierarchy(); }));
    // Reads the animator afresh at each call, so the same lambda can serve as the condition of a
    // StepUntil and as a single check.
    const auto isIn = [&](std::initializer_list<std::string_view> states) {
        const AnimatorStateInfo state = bodyguard->GetComponent<Animator>()->GetCurrentState();
        return std::ranges::any_of(
            states, [&](std::string_view name) { return state.IsName(name); });
    };
    Step(3);
    EXPECT_TRUE(isIn({ "Talking_01", "Talking_02" }));
    StepSeconds(1);
    SaveScreenshot("vip-bodyguard-talking");
    EXPECT_TRUE(StepUntil([&] { return isIn({ "Idle_01", "Idle_02" }); }, 3));
    // Six more seconds in an idle state show that the talking doesn't start again after its one
    // turn.
    StepSeconds(6);
    EXPECT_TRUE(isIn({ "Idle_01", "Idle_02" })) << "one word only";
}

TEST_F(Vip, OneWhoBuysComesInTheSellingStageAndEndsTheLevel)
{
    OpenLaterOffer(MAYOR_BUYS_LEVEL, 0);
    ASSERT_EQ(CurrentScreen(), "BuyingMinigameScreen");
    // This VIP comes to buy, so stage 0 opens with ordinary buying. Turning that item down leads
    // to the offer, and accepting it leads to selling.
    ASSERT_TRUE(TalkUntil(DialogueActions::REJECT_OVERRATED));
    ASSERT_TRUE(AcceptVip());
    EXPECT_EQ(CurrentScreen(), "SellingMinigameScreen");
    EXPECT_EQ(CustomerName(), "VipPolitician");

    // The type of the last minigame is set before completion is reported, so that the flow treats
    // it as a finished sale. Level 7 then becomes 8, and the stage returns to 0.
    PersistencyManager::Instance()->SetLastMingiameType(MinigameType::SELLING);
    GameManager::Instance()->MinigameComplete(true);
    EXPECT_EQ(CurrentScreen(), "LevelCompleteScreen");
    EXPECT_EQ(Vexmoor::CurrentLevel(), MAYOR_BUYS_LEVEL + 1);
    EXPECT_EQ(Vexmoor::CurrentStage(), 0);
}

TEST_F(Vip, OneWhoBuysCanBeRejectedToo)
{
    OpenLaterOffer(MAYOR_BUYS_LEVEL, 2);
    ASSERT_TRUE(RejectVip());
    EXPECT_EQ(CurrentScreen(), "SellingMinigameScreen");
    EXPECT_EQ(CustomerName(), "Farmer");
}

TEST_F(Vip, AFreeOfferThatIsRefusedOfflineCanBeAcceptedLater)
{
    Launch();
    platform::LocalPlatform& local = platform::LocalPlatform::Get();
    // The popup's settings go in after Launch, when the local platform exists, and before the
    // stage opens. Both thresholds are 0, so no earlier games or sessions are needed.
    local.RemoteConfig().scriptedValues = R"({ "CoreSettings": { "connectivity": {
        "forceConnectionPopup": { "enabled": true, "showAfterXGames": 0, "showAfterXSessions": 0 } } } })";
    OpenStage(GOOSE_SELLS_LEVEL, 0);
    WaitForOffer();
    Vexmoor::RecordNewPlay();
    // The network goes only once the offer is on screen, so it is the tap on Accept that meets the
    // missing connection. The offer must stay up with nothing saved, ready for the second try.
    local.Network().SetReachable(false);
    Finger().Tap(Offer("Accept"));
    StepSeconds(1);
    ASSERT_EQ(CurrentScreen(), "VipCustomerScreen");
    EXPECT_FALSE(IsVipSaved());

    local.Network().SetReachable(true);
    EXPECT_TRUE(AcceptVip());
}

TEST_F(Vip, NobodyComesFromAnEmptyOrder)
{
    Tune("vipSettings", Json::Parse(R"({ "vipEveryX": 1, "vipOrder": [] })"));
    OpenStage(0, 0);
    EXPECT_EQ(CurrentScreen(), "BuyingMinigameScreen");
}

TEST_F(Vip, EveryoneInTheShippedOrderHasAStage)
{
    OpenStage(0, 0);
    const Ref<VIPManager> vips = VIPManager::Instance();
    const auto& order = Vexmoor::GetGameSettings()->brassholtSettings.vipSettings.vipOrder;
    // The equal counts and the lookup of each name tie the order to the customer data from both
    // sides. Each customer then needs a buying stage or a selling stage; one is enough.
    EXPECT_EQ(order.size(), vips->VipCustomerDatas().size());
    for (const std::string& name : order) {
        const AssetRef<VIPCustomerData> vip = vips->FindVipCustomer(name);
        ASSERT_TRUE(vip) << name;
        EXPECT_TRUE(vips->VipBuyingStageData(vip) || vips->VipSellingStageData(vip)) << name;
    }
}

} // namespace
