#include "core/animation/AnimatorHelper.h"
#include "core/facade/Vexmoor.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "world/customers/ClientQueue.h"
#include "world/customers/CustomerGenerator.h"
#include "world/tutorial/FTUEDashLine.h"

#include <fmt/core.h>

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

    /// The banner's instruction, or nothing while it is down or on its way down.
    static std::string Instruction()
    {
        const Ref<SceneObject> card = Find("Tutorial/Banner/Card");
        const std::string state = card->GetComponent<AnimatorHelper>()->GetCurrentStateName();
        if (state == "Hidden" || state == "Disappear" || card->GetLocalScale().x < 0.01f) {
            return {};
        }
        return card->Find("Text")->GetComponent<Text>()->GetText();
    }

    /// Whether the screen shows the object's place and all that it draws.
    static bool IsOnScreen(Ref<SceneObject> object)
    {
        const Ref<Camera> camera = Camera::Main();
        const Vec2 screen = camera->GetPixelSize();
        const Vec3 place = camera->WorldToScreenPoint(object->GetPosition());
        if (place.x < 0 || place.x > screen.x || place.y < 0 || place.y > screen.y) {
            return false;
        }
        for (const Ref<Renderer> part : object->GetComponentsInChildren<Renderer>()) {
            if (!part->IsActiveAndEnabled()) {
                continue;
            }
            const Bounds bounds = part->GetBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at =
                    camera->WorldToScreenPoint(Vec3(corner & 1 ? bounds.max.x : bounds.min.x,
                        corner & 2 ? bounds.max.y : bounds.min.y,
                        corner & 4 ? bounds.max.z : bounds.min.z));
                if (at.x < 0 || at.x > screen.x || at.y < 0 || at.y > screen.y) {
                    return false;
                }
            }
        }
        return true;
    }
};

// A new player who stands still until told, then goes where the line leads: every step has its
// line up until it is done, where the line leads is shown on the screen before the player has to
// go there, and once the first customers are served the banner tells how to buy.
TEST_F(Tutorial, EachInstructionStaysUntilItsStepIsDoneAndTheLineLeadsToWhatTheScreenShows)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            // A new player at each size.
            m_data.Clear();
            OpenGame();
            const std::string where = fmt::format(" at {}x{}", size.x, size.y);
            ASSERT_TRUE(StepUntil([] { return bool(LineTarget()); }, 30)) << "no line" << where;
            Ref<SceneObject> target;
            int frame = 0;
            bool silentLine = false;
            int steps = 0;
            const bool finished = StepUntil(
                [&] {
                    if (Vexmoor::GetBool("ftue_complete", false, "INITIAL_CUSTOMERS")) {
                        return true;
                    }
                    if (LineTarget() && Instruction().empty() && !silentLine) {
                        silentLine = true;
                        ADD_FAILURE() << "no instruction while the line leads to "
                                      << LineTarget()->GetName() << where;
                    }
                    if (LineTarget() && LineTarget() != target) {
                        target = LineTarget();
                        // The player looks before going, and may be shown the way meanwhile.
                        SaveScreenshot(fmt::format("tutorial-{}-{}x{}", ++steps, size.x, size.y));
                        EXPECT_TRUE(StepUntil([&] { return IsOnScreen(target); }, 3))
                            << target->GetName() << " is off the screen" << where;
                        StepSeconds(0.5f);
                    }
                    // A rack is filled from the spot in front of it, going back to the table for
                    // more as often as need be.
                    if (target == BankOf("Front/FirstRack")->GetObject()) {
                        const bool toTheTable = ++frame / 240 % 2 == 1; // four seconds each
                        Find("Player")->SetPosition(
                            Find(toTheTable ? "Front/Table/Pad" : "Front/FirstRack/Pad")
                                ->GetPosition());
                    } else if (target) {
                        Find("Player")->SetPosition(target->GetPosition() * Vec3(1, 0, 1));
                    }
                    return false;
                },
                240);
            ASSERT_TRUE(finished) << "the first customers' stage never ended" << where;
            if (HasFailure()) {
                return;
            }

            EXPECT_TRUE(
                StepUntil([] { return Instruction() == "Stand on a price tile to buy it!"; }, 3))
                << where;
            StepSeconds(8);
            EXPECT_EQ(Instruction(), "Stand on a price tile to buy it!") << where;
            SaveScreenshot(fmt::format("tutorial-{}-{}x{}", ++steps, size.x, size.y));
            StandOn("Front/Rack1/Offer/Spot", 2);
            EXPECT_EQ(Instruction(), "") << "still up once the player has paid in" << where;
        });
    }
}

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
