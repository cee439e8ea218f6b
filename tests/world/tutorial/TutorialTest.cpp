#include "core/animation/AnimatorHelper.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "levels/cameras/CameraManager.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/Minigame.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "world/counter/ArcadeIdleMinigamePopUp.h"
#include "world/customers/ClientQueue.h"
#include "world/customers/CustomerGenerator.h"
#include "world/tutorial/ArcadeIdleFTUEStage.h"
#include "world/tutorial/FTUEDashLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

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
};

/// A step of the first minutes: what the banner tells the player, and where the line leads then.
struct Step {
    const char* text;
    const char* target;
};

// In the order in which a new player meets them.
constexpr Step STEPS[] = {
    { "ArcadeIdle.FTUEstring1", "Front/Till/Pad/Highlight" },
    { "ArcadeIdle.FTUEGrabCash", "Front/Till/Takings/Notes" },
    { "ArcadeIdle.FTUENextCustomer", "Front/Till/Pad/Highlight" },
    { "ArcadeIdle.FTUEstring4", "Front/Table/Pad" },
    { "ArcadeIdle.FTUEstring2", "Front/Table/Pad" },
    { "ArcadeIdle.FTUEstring3", "Front/FirstRack/Model/Holder3/Stack" },
    { "ArcadeIdle.FTUEMinigameCustomer", "MinigameCounter/Pad/Highlight" },
    { "ArcadeIdle.FTUEBuyOnATile", "Front/Rack1/Offer/Spot" },
};

// A new player who stands still until told, then goes where the line leads, taps to accept the
// first visitor's level and comes back from it: at every moment the banner and the line belong to
// the same step, each is up until its step is done, and where the line leads is on the screen, or
// shown by the camera, before the player sets off.
TEST_F(Tutorial, TheBannerAlwaysNamesWhatTheLineLeadsToAndEachStaysUntilItsStepIsDone)
{
    // The camera turns to the table before the line to it shows, and a step waits a moment once
    // it is done, so that the player sees it happen.
    constexpr float LONGEST_ALONE = 2.5f;
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            // A new player at each size.
            m_data.Clear();
            OpenGame();
            const std::string where = fmt::format(" at {}x{}", size.x, size.y);
            const Ref<SceneObject> tutorial = Find("Tutorial");
            const Ref<SceneObject> player = Find("Player");
            Finger finger;
            // The steps told, in order; the player follows the last one's line.
            std::vector<size_t> told;
            float aloneSince = Time::Now();
            bool isLeaving = false;
            int frame = 0;
            std::string fault;
            const bool finished = StepUntil(
                [&] {
                    // Away in the visitor's level, which the player leaves at once, as its last
                    // screen does.
                    if (!tutorial->IsActiveInHierarchy()) {
                        if (Minigame::Current() && !std::exchange(isLeaving, true)) {
                            TransitionManager::Instance()->StartFadeTransition(
                                CameraManager::CameraType::ARCADE_IDLE_PLAYER_FOLLOW,
                                [] { GameManager::Instance()->ResetToArcadeIdle(); });
                        }
                        return false;
                    }
                    isLeaving = false;
                    const std::string text = Instruction();
                    const Ref<SceneObject> line = LineTarget();
                    if (text.empty() == !line) {
                        aloneSince = Time::Now();
                    } else if (Time::Now() - aloneSince > LONGEST_ALONE) {
                        fault = text.empty()
                            ? fmt::format("the line leads to {} with nothing said", line->GetName())
                            : fmt::format("\"{}\" is up with no line", text);
                        return true;
                    }
                    if (!text.empty() && line) {
                        const auto step = std::ranges::find_if(STEPS, [&](const Step& step) {
                            return Vexmoor::GetLocalisedText(step.text) == text;
                        });
                        if (step == std::end(STEPS) || line != Find(step->target)) {
                            fault = fmt::format(
                                "\"{}\" is up while the line leads to {}", text, line->GetName());
                            return true;
                        }
                        const auto index = static_cast<size_t>(step - std::begin(STEPS));
                        if (told.empty() || told.back() != index) {
                            told.push_back(index);
                            if (!StepUntil(
                                    [&] { return ArcadeIdleFTUEStage::IsInView(line); }, 3)) {
                                fault = line->GetName() + " is off the screen";
                                return true;
                            }
                            StepSeconds(0.7f); // the banner is up, and the view settled
                            SaveScreenshot(
                                fmt::format("tutorial-{}-{}x{}", index + 1, size.x, size.y));
                            aloneSince = Time::Now();
                            frame = 0;
                        }
                    }
                    if (!line) {
                        return !text.empty() ? false : told.size() == std::size(STEPS);
                    }
                    if (told.empty() || line != Find(STEPS[told.back()].target)) {
                        return false; // not told yet
                    }
                    // A rack is filled from the spot in front of it, going back to the table for
                    // more as often as need be.
                    if (line == Find("Front/FirstRack/Model/Holder3/Stack")) {
                        const bool toTheTable = ++frame / 240 % 2 == 1; // four seconds each
                        player->SetPosition(
                            Find(toTheTable ? "Front/Table/Pad" : "Front/FirstRack/Pad")
                                ->GetPosition());
                    } else {
                        player->SetPosition(line->GetPosition() * Vec3(1, 0, 1));
                    }
                    // The visitor's offer is taken by touch.
                    for (const auto popUp : Scenes::FindComponents<ArcadeIdleMinigamePopUp>()) {
                        const Ref<SceneObject> play = popUp->GetObject()->Find("#Play");
                        if (play && Finger::CanReach(play)) {
                            finger.Tap(play);
                        }
                    }
                    return false;
                },
                600);
            ASSERT_EQ(fault, "") << where;
            ASSERT_TRUE(finished) << "the steps were not over in ten minutes, the last told "
                                  << (told.empty() ? "none" : STEPS[told.back()].text) << where;
            std::vector<size_t> order(std::size(STEPS));
            std::iota(order.begin(), order.end(), 0);
            EXPECT_EQ(told, order) << "steps missed or out of order" << where;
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
        // Once the camera has shown the visitor and the way to the counter, the same drag walks.
        StepSeconds(10);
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
