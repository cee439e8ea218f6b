/*
 * Plays the buying stage from the first dialogue to the next screen, including the detour through
 * the inspection with its magnifying glass. The fixture listens for remarks and sent analytics,
 * and the tests choose answers or drag the glass and then compare price, stage, screen and
 * reported outcomes. Other tests measure the layout at several window sizes, and one tries the
 * flaw of each offered item. OpenInspection() is the common way in for the inspection tests; it
 * returns once the glass can be moved.
 */
#include "core/facade/Vexmoor.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/buying/BuyingMinigame.h"
#include "levels/characters/CustomerController.h"
#include "levels/dialogue/DialogueSystemConfig.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/inspection/InspectionMinigame.h"
#include "levels/inspection/MagnifyingGlassController.h"
#include "levels/items/ItemController.h"
#include "platform/local/LocalPlatform.h"
#include "support/AdViewer.h"
#include "support/AnalyticsWatch.h"
#include "support/Finger.h"
#include "support/Haggler.h"
#include "support/PlayTest.h"
#include "support/Screenshot.h"
#include "world/events/GameplayEvents.h"

#include <fmt/core.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Buying : public PlayTest {
protected:
    Buying()
    {
        // Subscribed in the constructor, before any stage opens, so that no remark is missed. The
        // subscription belongs to m_owner.
        GameplayEvents::ShowFlavourText.Subscribe(
            &m_owner, [this](const std::string& key, bool) { m_remarks.push_back(key); });
    }

    /// The outcomes that have been reported for that minigame.
    std::vector<std::string> Outcomes(const std::string& minigame) const
    {
        std::vector<std::string> outcomes;
        // The first generic string of an event names the minigame and the second its outcome.
        // Outcomes keep the order of the events, which the tests rely on.
        for (const VXCore::Hashtable& event : m_sent.Named("minigame_events")) {
            if (event.Get("generic_string_1") == minigame) {
                outcomes.push_back(event.Get("generic_string_2").ToString());
            }
        }
        return outcomes;
    }

    // Null while no inspection is open, so callers that wait for one test the result before they
    // use it.
    static Ref<MagnifyingGlassController> Glass()
    {
        return Scenes::FindComponent<MagnifyingGlassController>();
    }

    void OpenInspection()
    {
        OpenStage(0, 0);
        ASSERT_TRUE(TalkUntil(DialogueActions::INSPECT));
        // The glass exists before it can be moved, so the wait covers both conditions.
        ASSERT_TRUE(StepUntil([] { return Glass() && Glass()->CanMove(); }));
    }

    AnalyticsWatch m_sent;
    Tracked m_owner;
    std::vector<std::string> m_remarks;
};

// One way through the dialogue and what must come of it. In the table below the first answer sets
// the price, 70 for answer 0 and 40 for answer 1; the second buys with 0 and declines with 2.
struct Deal {
    const char* name;
    std::vector<int> answers;
    int price;
    const char* remark;
    // A bad decision reports "fail" before "complete", so the stage is completed either way.
    std::vector<std::string> outcomes;
    bool isBought;
};

class BuyingDeal : public Buying, public testing::WithParamInterface<Deal> { };

TEST_P(BuyingDeal, IsJudgedAndLeadsToTheNextStage)
{
    const Deal& deal = GetParam();
    OpenStage(0, 0);
    // Both are taken before the deal is made, to follow these very objects into the next stage.
    const Ref<CustomerController> customer = CustomerController::Current();
    const Ref<BuyingItemController> item = Scenes::FindComponent<BuyingItemController>();
    for (const int answer : deal.answers) {
        ASSERT_TRUE(ChooseAnswer(answer));
    }
    EXPECT_EQ(PersistencyManager::Instance()->BuyingPrice(), deal.price);
    EXPECT_THAT(m_remarks, ElementsAre(deal.remark));
    EXPECT_EQ(Outcomes("buying"), deal.outcomes);

    // A purchase leads to pricing, stage 1. A refusal skips it and goes on to selling, stage 2, as
    // there is nothing to price.
    const char* nextScreen = deal.isBought ? "PricingMinigameScreen" : "SellingMinigameScreen";
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == nextScreen; }));
    EXPECT_EQ(Vexmoor::CurrentStage(), deal.isBought ? 1 : 2);
    EXPECT_FALSE(Scenes::FindComponent<BuyingMinigame>());
    if (deal.isBought) {
        // After a purchase the same customer and item have been moved into the Pricing scene.
        // After a refusal they are destroyed and both references read as empty.
        EXPECT_EQ(customer->GetObject()->GetScene(), Scenes::Find("Pricing"));
        EXPECT_EQ(item->GetObject()->GetScene(), Scenes::Find("Pricing"));
    } else {
        EXPECT_FALSE(customer || item);
    }
}

// The instantiation has no prefix, and each test takes its name from its row. The names must
// therefore be unique and made of characters that are valid in a test name.
INSTANTIATE_TEST_SUITE_P(, BuyingDeal,
    testing::Values(Deal { "Bargain", { 1, 0 }, 40, "FlavourText.BuyingCompleteGood1",
                        { "start", "complete" }, true },
        Deal { "Overpaid", { 0, 0 }, 70, "FlavourText.BuyingCompleteBad1",
            { "start", "fail", "complete" }, true },
        Deal { "Dodged", { 0, 2 }, 70, "FlavourText.NotBuyingCompleteGood", { "start", "complete" },
            false },
        Deal { "Missed", { 1, 2 }, 40, "FlavourText.NotBuyingCompleteBad",
            { "start", "fail", "complete" }, false }),
    [](const auto& row) { return row.param.name; });

// The customer's answer stays up while the remark on a bargain flashes and throws its stars.
TEST_F(Buying, TheRemarkAndItsStarsStayClearOfTheSpeechBubbleInATallOrAWideWindow)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        // The size is an option of the run, so it has to be set before RunOnce() starts one.
        m_options.size = size;
        RunOnce([&] {
            OpenStage(0, 0);
            ASSERT_TRUE(ChooseAnswer(1));
            ASSERT_TRUE(ChooseAnswer(0));
            const Ref<SceneObject> remark = Scenes::FindObject("#Remark");
            const Ref<ParticleSystem> stars = Get<ParticleSystem>("#Remark/Stars");
            ASSERT_TRUE(remark->IsActiveInHierarchy());
            // The extremes are collected over all frames, so the final check is stricter than one
            // frame by frame: the remark at its highest must stay below the bubble at its lowest.
            // Screen y grows upwards here.
            float lowestBubble = INFINITY;
            float highestRemark = -INFINITY;
            // Stops when the remark is hidden or the screen changes, because the bubble is looked
            // up by its path on this screen in each pass. The remark was asserted active above, so
            // that an empty loop does not pass on the infinities alone.
            for (int frame = 0;
                remark->IsActiveInHierarchy() && CurrentScreen() == "BuyingMinigameScreen";
                ++frame) {
                // The tail is measured too, since it may reach lower than the bubble.
                for (const char* part : { "#BuyingMinigameScreen(Clone)/Bubble",
                         "#BuyingMinigameScreen(Clone)/Bubble/Tail" }) {
                    lowestBubble = std::min(lowestBubble,
                        RectTransform::Of(Scenes::FindObject(part))->GetScreenRect().min.y);
                }
                highestRemark = std::max(
                    { highestRemark, RectTransform::Of(remark->Find("Line"))->GetScreenRect().max.y,
                        stars->GetBounds().max.y });
                // Some frames in, so that the picture catches the remark under way.
                if (frame == 20) {
                    SaveScreenshot(fmt::format("remark-{}x{}", size.x, size.y));
                }
                Step();
            }
            EXPECT_LT(highestRemark, lowestBubble) << size.x << 'x' << size.y;
        });
    }
}

TEST_F(Buying, AnInspectionResumesTheDialogueAtALowerPrice)
{
    OpenInspection();
    EXPECT_EQ(CurrentScreen(), "InspectionMinigameScreen");
    EXPECT_THAT(ListOverflowingTexts(), IsEmpty());
    ASSERT_TRUE(DragGlassToFlaw());
    SaveScreenshot("inspection");
    ASSERT_TRUE(WaitForAnswers());

    // By the time the answers are back, the inspection scene has been unloaded.
    EXPECT_FALSE(Scenes::Find("Inspection"));
    // Finding the flaw brings the price below both prices that plain haggling gives in the table
    // above, 40 and 70. The "$50" on screen is the item's value, a separate figure.
    EXPECT_EQ(PersistencyManager::Instance()->BuyingPrice(), 30);
    EXPECT_EQ(Get<Text>("#Value/Amount")->GetText(), "$50");
    EXPECT_THAT(Outcomes("inspection"), ElementsAre("start", "complete"));
    EXPECT_THAT(ListOverflowingTexts(), IsEmpty());
    SaveScreenshot("buying");

    ASSERT_TRUE(ChooseAnswer(0));
    EXPECT_TRUE(StepUntil([] { return CurrentScreen() == "PricingMinigameScreen"; }));
}

TEST_F(Buying, TheInspectionIsReportedAfterAnAdThatOutlastsItsScene)
{
    Launch();
    // All delays are zero, so an ad may show at once. Only the place after the inspection is
    // allowed, which keeps the way into it free of ads.
    platform::LocalPlatform::Get().RemoteConfig().scriptedValues = R"({ "CoreSettings": {
        "ads": { "interstitial": { "startDelayFirst": 0, "startDelay": 0, "globalCooldown": 0,
            "locations": [
                { "location": "interstitial_before_inspection", "canShow": false },
                { "location": "interstitial_after_inspection", "canShow": true } ] } } } })";
    OpenInspection();
    // The ad must be ready before the flaw is found, or none would be shown at that moment.
    ASSERT_TRUE(WaitForAds());
    ASSERT_TRUE(DragGlassToFlaw());
    ASSERT_TRUE(StepUntil([] { return IsAdOnScreen(platform::AdKind::INTERSTITIAL); }));
    // The minigame goes away while the ad is still up. Its "complete" is not reported yet; it
    // follows once the ad is over and the dialogue has resumed.
    ASSERT_TRUE(StepUntil([] { return !Scenes::FindComponent<InspectionMinigame>(); }));
    EXPECT_THAT(Outcomes("inspection"), ElementsAre("start"));

    ASSERT_TRUE(WaitForAnswers());
    EXPECT_THAT(Outcomes("inspection"), ElementsAre("start", "complete"));
}

TEST_F(Buying, LeavingTheFlawDrainsTheRingAndTheGlassStaysInBounds)
{
    OpenInspection();
    const Ref<SceneObject> glass = Glass()->GetObject();
    const Vec3 start = glass->GetLocalPosition();
    const Ref<SceneObject> hint = Scenes::FindObject("#InspectionMinigameScreen(Clone)/Hint");
    const Ref<Image> ring = glass->Find("Lens/Progress/Fill")->GetComponent<Image>();
    EXPECT_TRUE(hint->IsActive());
    // Reaching the flaw starts the ring and hides the hint, but does not finish the inspection
    // yet.
    ASSERT_TRUE(DragGlassToFlaw());
    EXPECT_GT(ring->GetFillAmount(), 0);
    EXPECT_FALSE(hint->IsActive());

    Finger finger;
    finger.Press(Vec2(300, 500));
    // Far more than the window's size, so the glass must run into its limits. It ends 0.05 down in
    // y and 0.62 back in z from its start, with x unchanged.
    finger.DragBy(Vec2(-5000, -5000), 20);
    finger.Release();
    EXPECT_THAT(glass->GetLocalPosition() - start, IsNear(Vec3(0, -0.05f, -0.62f), 0.001f));

    // The ring has drained and is hidden after 4.5 seconds, with no remark made. The hint takes
    // longer: it is still hidden now and returns within the next second.
    StepSeconds(4.5f);
    EXPECT_FALSE(ring->GetObject()->IsActiveInHierarchy());
    EXPECT_THAT(m_remarks, IsEmpty());
    EXPECT_FALSE(hint->IsActive());
    StepSeconds(1);
    EXPECT_TRUE(hint->IsActive());
    // Letting go has not spoilt anything: the flaw can still be found afterwards.
    EXPECT_TRUE(FindFlaw());
}

TEST_F(Buying, ARestartInTheInspectionBeginsTheStageAgain)
{
    // This run ends with the inspection open.
    RunOnce([&] { OpenInspection(); });
    RunOnce([&] {
        OpenGame();
        EXPECT_EQ(CurrentScreen(), "BuyingMinigameScreen");
        // Nothing of the half-played stage is kept: the price is back to 0 and the dialogue can be
        // played through again to a purchase.
        EXPECT_EQ(PersistencyManager::Instance()->BuyingPrice(), 0);
        ASSERT_TRUE(TalkUntil(DialogueActions::BUY_UNDERRATED));
        EXPECT_TRUE(StepUntil([] { return Vexmoor::CurrentStage() == 1; }));
    });
}

/// An inspection has no other way out, so no item may hide its flaw or give it away unasked.
// The crack is a speck to the eye and plain under the glass, so that the glass is what finds it.
TEST_F(Buying, TheFlawIsSmallButTheGlassShowsItLarger)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenInspection();
            // The crack is sought below the item that the minigame holds, so no other object of
            // that name can be measured by mistake.
            const Ref<Renderer> crack = Scenes::FindComponent<InspectionMinigame>()
                                            ->GetComponentInChildren<ItemController>()
                                            ->GetObject()
                                            ->Find("#Crack")
                                            ->GetComponentInChildren<Renderer>();
            ASSERT_TRUE(crack);
            // In pixels, how wide the crack looks through a camera whose view is that wide.
            const auto widthIn = [&](const Camera& camera, float viewWidth) {
                const Bounds bounds = crack->GetBounds();
                float low = INFINITY;
                float high = -INFINITY;
                // The three low bits of the index choose the larger or smaller bound on x, y and
                // z. Corner 5, binary 101, takes max x, min y and max z. All eight corners are
                // projected because any of them may lie outermost in a turned view.
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 point { corner & 1 ? bounds.max.x : bounds.min.x,
                        corner & 2 ? bounds.max.y : bounds.min.y,
                        corner & 4 ? bounds.max.z : bounds.min.z };
                    const float x = camera.WorldToViewportPoint(point).x;
                    low = std::min(low, x);
                    high = std::max(high, x);
                }
                // Viewport coordinates run from 0 to 1 across the view, so the difference times
                // the view's width is in pixels.
                return (high - low) * viewWidth;
            };
            const float screenWidth = static_cast<float>(Engine::Get().GetScreenSize().x);
            // The view's height is what the camera keeps, whatever the window's shape.
            const float screenHeight = static_cast<float>(Engine::Get().GetScreenSize().y);
            SaveScreenshot(fmt::format("inspection-start-{}x{}", size.x, size.y));
            const float atFirst = widthIn(*Camera::Main(), screenWidth);
            // In a window 960 high the crack must look narrower than 0.02 * 960 = 19.2 pixels.
            EXPECT_LT(atFirst / screenHeight, 0.02f) << atFirst << " px of " << screenHeight;

            ASSERT_TRUE(DragGlassToFlaw());
            const Camera& lens = *Glass()->GetObject()->Find("ZoomCamera")->GetComponent<Camera>();
            // The zoom camera's picture fills the lens, so its viewport is scaled by the lens's
            // width on screen and not by the window's.
            const float lensWidth =
                RectTransform::Of(Glass()->GetObject()->Find("Lens"))->GetScreenRect().Size().x;
            // Measured again after the drag, so that both widths belong to the same moment.
            const float seen = widthIn(*Camera::Main(), screenWidth);
            const float magnified = widthIn(lens, lensWidth);
            EXPECT_GT(magnified, 1.8f * seen)
                << magnified << " px in the lens, " << seen << " beside it";
            // A ratio alone could be met by a crack that is tiny in both views. This demands a
            // visible size as well: 33.6 pixels in a window 960 high.
            EXPECT_GT(magnified / screenHeight, 0.035f) << magnified << " px of " << screenHeight;
            SaveScreenshot(fmt::format("inspection-found-{}x{}", size.x, size.y));
        });
    }
}

TEST_F(Buying, TheFlawOfEveryOfferedItemCanBeFound)
{
    OpenInspection();
    const Ref<SceneObject> glass = Glass()->GetObject();
    const Vec3 start = glass->GetLocalPosition();
    const Ref<Image> ring = glass->Find("Lens/Progress/Fill")->GetComponent<Image>();
    // One inspection serves for all items: the holder is given new data in each pass, which saves
    // playing through every customer.
    const auto holder =
        Scenes::FindComponent<InspectionMinigame>()->GetComponentInChildren<ItemController>();

    const std::vector<std::string> files = Assets::ListFiles("Configs/Customers/Buying");
    // Guards against a listing that comes back empty or short, which would let the loop pass
    // unnoticed. Adding or removing a customer file means changing this number.
    EXPECT_EQ(files.size(), 20);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // The listed names carry an extension and Load() is given the path without it, so the text
        // from the last dot on is cut off.
        holder->SetData(
            Assets::Load<BuyingCustomerData>(file.substr(0, file.rfind('.')))->shopItem);
        // Back to the start, so that the last item's position does not help to find the next flaw.
        glass->SetLocalPosition(start);
        Finger finger;
        finger.Press(Vec2(300, 500));
        // Holding the glass at its start for 1.5 seconds must not leave the ring showing. That
        // would mean the flaw lies under the glass from the beginning, or that progress on the
        // previous item was still there.
        StepSeconds(1.5f);
        finger.Release();
        Step(2);
        ASSERT_FALSE(ring->GetObject()->IsActiveInHierarchy());

        // The ring must appear once the glass is on the flaw. The drag does not complete the
        // inspection, so the glass and the ring remain valid for the next item.
        ASSERT_TRUE(DragGlassToFlaw());
        ASSERT_TRUE(ring->GetObject()->IsActiveInHierarchy());
    }
}

} // namespace
