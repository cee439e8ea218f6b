#include "core/facade/Vexmoor.h"
#include "support/ShopTest.h"
#include "world/customers/ClientQueue.h"
#include "world/customers/CustomerGenerator.h"
#include "world/tutorial/FTUEDashLine.h"

namespace {

// The first minutes of a new shop, and where a restart in the middle of them takes up again.
class Tutorial : public ShopTest {
protected:
    /// What the line on the floor leads to; none without a line.
    static Ref<SceneObject> LineTarget()
    {
        const Ref<FTUEDashLine> line = Find("Tutorial")->GetComponentInChildren<FTUEDashLine>();
        return line ? line->GetTarget() : Ref<SceneObject>();
    }
};

TEST_F(Tutorial, TheLineLeadsToTheFirstTakingsAndThenBackToTheTill)
{
    RunOnce([&] {
        OpenGame();
        ASSERT_TRUE(WalkTo(Find("Front/Till/Pad")->GetPosition()));
        const Ref<VXArcadeIdle::StackableBank> takings = BankOf("Front/Till/Takings/Notes");
        ASSERT_TRUE(StepUntil([&] { return takings->GetNumStacked() > 0; }, 60)) << "no sale";
        StepSeconds(1);
        EXPECT_EQ(LineTarget(), Find("Front/Till/Takings/Notes"));

        ASSERT_TRUE(WalkTo(Find("Front/Till/Takings")->GetPosition()));
        ASSERT_TRUE(StepUntil([] { return Cash() > 0; }));
        StepSeconds(1);
        EXPECT_EQ(LineTarget(), Find("Front/Till/Pad/Highlight"))
            << "no hint while the next one chooses";
    });
}

TEST_F(Tutorial, ARestartAfterTheRackWasRefilledSellsFromItAgainBeforeShowingTheTable)
{
    constexpr std::string_view RACK = "Front/FirstRack/Model/Holder3/Stack";
    RunOnce([&] {
        OpenGame();
        StepSeconds(1);
        ASSERT_EQ(BankOf(RACK)->GetCurrencyAmount(Goods("Gun")), 2);
        // As if the first customers had emptied it, and the player had put guns back since.
        Vexmoor::SetBool("ftue_complete", true, "INITIAL_CUSTOMERS_GunRack");
        Vexmoor::Save();
    });
    RunOnce([&] {
        OpenGame();
        StepSeconds(0.5f);
        EXPECT_EQ(BankOf(RACK)->GetCurrencyAmount(Goods("Gun")), 2) << "kept, not refilled";
        EXPECT_FALSE(Find("Front/Table/Pad")->IsActive()) << "sent to the table with guns to sell";
        EXPECT_TRUE(StepUntil([] { return ClientQueue::Reference->NumQueuedClients() > 0; }, 40))
            << "nobody comes to buy what lies on the rack";
    });
}

TEST_F(Tutorial, ADragWhileTheCameraFollowsTheFirstMinigameCustomerLeavesThePlayerWhereItIs)
{
    Retune(R"("timeBetweenMinigameCustomers": \d+)", R"("timeBetweenMinigameCustomers": 3000)");
    RunOnce([&] {
        Boot();
        Vexmoor::SetBool("ftue_complete", true, "INITIAL_CUSTOMERS");
        OpenGame();
        ASSERT_TRUE(
            StepUntil([] { return bool(CustomerGenerator::Instance()->MinigameCustomer()); }, 10));
        StepSeconds(0.5f);
        EXPECT_LT(WalkByDrag(2), 0.1f);
        // Once the camera is back on the player, the same drag walks.
        StepSeconds(6);
        EXPECT_GT(WalkByDrag(1), 1.0f);
    });
}

TEST_F(Tutorial, ARestartWithTheSoldRackStillEmptyTakesUpAtTheTable)
{
    constexpr std::string_view RACK = "Front/FirstRack/Model/Holder3/Stack";
    RunOnce([&] {
        OpenGame();
        StepSeconds(1);
        // As if the first customers had emptied it, and the game had been closed then.
        BankOf(RACK)->WipeBankData();
        Vexmoor::SetBool("ftue_complete", true, "INITIAL_CUSTOMERS_GunRack");
        Vexmoor::Save();
    });
    RunOnce([&] {
        OpenGame();
        StepSeconds(0.5f);
        EXPECT_EQ(BankOf(RACK)->GetCurrencyAmount(Goods("Gun")), 0) << "not refilled";
        EXPECT_TRUE(Find("Front/Table/Pad")->IsActive()) << "the table is where guns come from";
        EXPECT_FALSE(StepUntil([] { return ClientQueue::Reference->NumQueuedClients() > 0; }, 5))
            << "a customer was sent to an empty rack";
    });
}

TEST_F(Tutorial, ARestartWithMoreOnTheRackThanTwoCustomersBuySendsBuyersUntilItIsEmpty)
{
    constexpr std::string_view RACK = "Front/FirstRack/Model/Holder3/Stack";
    RunOnce([&] {
        OpenGame();
        StepSeconds(1);
        // As if the first customers had emptied it, and the player had put three guns back.
        BankOf(RACK)->AddCurrency(Goods("Gun"), 1, {}, true);
        Vexmoor::SetBool("ftue_complete", true, "INITIAL_CUSTOMERS_GunRack");
        Vexmoor::Save();
    });
    RunOnce([&] {
        OpenGame();
        StepSeconds(0.5f);
        ASSERT_EQ(BankOf(RACK)->GetCurrencyAmount(Goods("Gun")), 3);
        // The player goes wherever the line leads, as a new player would.
        const bool movedOn = StepUntil(
            [&] {
                if (const Ref<SceneObject> target = LineTarget()) {
                    Find("Player")->SetPosition(target->GetPosition());
                }
                return Find("Front/Table/Pad")->IsActive();
            },
            120);
        EXPECT_TRUE(movedOn) << "the line leads to a till where nobody comes";
        EXPECT_EQ(BankOf(RACK)->GetCurrencyAmount(Goods("Gun")), 0);
    });
}

} // namespace
