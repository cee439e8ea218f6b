/*
 * Plays the pricing stage the way a player would: digits are written into the tag's boxes, the
 * minigame judges the number, and the checks read the screen, the remarks and the boxes
 * afterwards. Levels count from 0 and pricing is stage 1 of a level, between the purchase at stage
 * 0 and the sale at stage 2. OpenTag brings most tests to the point where writing is possible; the
 * others open the stage themselves because they watch what happens before that. Tests that need a
 * restart or several window sizes wrap each playthrough in RunOnce.
 */
#include "core/facade/Vexmoor.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "levels/dialogue/DialogueSystemConfig.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/handwriting/HandWritingManager.h"
#include "levels/handwriting/UIDrawingImage.h"
#include "levels/items/ItemController.h"
#include "levels/pricing/PricingMinigame.h"
#include "presentation/text/LocalisationUtils.h"
#include "support/Dealer.h"
#include "support/Haggler.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The first level's item is worth 50, the second's 120 and the fourteenth's 1,200.
class Pricing : public StageTest {
protected:
    // Writing must still be locked two frames after the stage opens and unlock within the limit of
    // 4, so both the arrival and its end are checked. A failed ASSERT leaves only this helper, not
    // the test that called it.
    void OpenTag(int level)
    {
        OpenStage(level, 1);
        Step(2);
        ASSERT_FALSE(Dealer::CanWrite());
        ASSERT_TRUE(StepUntil(Dealer::CanWrite, 4));
    }

    // A box counts as written on once its canvas is initialised, so wiping has to undo that and
    // not merely clear the pixels. With no boxes at all this is true as well.
    static bool IsTagBlank()
    {
        return std::ranges::none_of(
            HandWritingManager::Instance()->Boxes(), &UIDrawingImage::CanvasIsInitialised);
    }
};

TEST_F(Pricing, AFairPriceRunsFromTheValueToAFifthAbove)
{
    using enum PricingMinigame::Verdict;
    OpenStage(1, 1);
    // Both ends of the fair range are inclusive. Level 1's item is worth 120 and a fifth of that
    // is 24, so 120 and 144 pass while 119 and 145 fall just outside.
    const std::pair<int, PricingMinigame::Verdict> cases[] { { 119, UNDERRATED },
        { 120, REASONABLE }, { 144, REASONABLE }, { 145, OVERRATED } };
    for (const auto& [price, verdict] : cases) {
        EXPECT_EQ(Minigame::Current().As<PricingMinigame>()->CheckPrice(price), verdict) << price;
    }
}

TEST_F(Pricing, WrongPricesAreWipedUntilAFairOneIsConfirmed)
{
    OpenTag(0);
    StepSeconds(1);
    SaveScreenshot("pricing-hint");
    EXPECT_TRUE(Scenes::FindObject("#Hint/Hand")->IsActiveInHierarchy());

    // The 9 goes into the first of two boxes. With the second still empty no verdict falls, so
    // there is no remark, but the hint's hand has to go at the first stroke.
    Dealer::WritePrice("9");
    EXPECT_THAT(m_remarks, IsEmpty());
    EXPECT_FALSE(Scenes::FindObject("#Hint/Hand")->IsActive());
    // The leading space skips the first box, which already holds a 9. The tag now reads 99, above
    // the limit of 60 for an item worth 50, and is wiped.
    Dealer::WritePrice(" 9");
    EXPECT_TRUE(IsTagBlank());
    Dealer::WritePrice("49");
    EXPECT_TRUE(IsTagBlank());
    EXPECT_FALSE(CanTap("#Done"));
    EXPECT_THAT(m_remarks, ElementsAre(HasSubstr("Above"), HasSubstr("Below")));

    // 55 lies between 50 and 60, so it stays on the tag and waits for Done. Undo must take that
    // choice back and lock Done again.
    Dealer::WritePrice("55");
    EXPECT_TRUE(CanTap("#Done"));
    TapWhenShown("#Undo");
    EXPECT_TRUE(IsTagBlank());
    EXPECT_FALSE(CanTap("#Done"));

    Dealer::WritePrice("55");
    StepSeconds(0.5f);
    SaveScreenshot("pricing-fair");
    EXPECT_THAT(ListOverflowingTexts(), IsEmpty());
    TapWhenShown("#Done");
    ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "SellingMinigameScreen"; }));
    EXPECT_EQ(Vexmoor::CurrentStage(), 2);
}

TEST_F(Pricing, TheAmountShownIsWhatTheBoxesHold)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        // The size has to be in the options before RunOnce, since each run lays out its screen
        // anew.
        m_options.size = size;
        RunOnce([&] {
            OpenTag(0);
            const auto shown = [] { return TextOf("#Card/Price/Amount"); };
            const auto price = [](int amount) {
                return LocalisationUtils::GetLocalisedItemPrice(amount);
            };
            // Only the second box is filled, and it counts as the units: the amount is 4, not 40.
            // The half-written tag is not judged, or this low number would be wiped at once.
            Dealer::WritePrice(" 4");
            EXPECT_EQ(shown(), price(4));
            TapWhenShown("#Undo");
            EXPECT_EQ(shown(), price(0));
            // A wrong price wipes the tag, and so the amount.
            Dealer::WritePrice("14");
            ASSERT_TRUE(IsTagBlank());
            EXPECT_EQ(shown(), price(0));
            StepSeconds(0.5f);
            SaveScreenshot(fmt::format("pricing-wiped-{}x{}", size.x, size.y));
            Dealer::WritePrice("55");
            EXPECT_EQ(shown(), price(55));
        });
    }
}

// The second price comes about one second after the first. At 1.5 seconds after it the remark must
// still be up, though the first one is 2.5 seconds old by then; 0.6 seconds later it must be gone.
// A timer left over from the first remark would hide the second too early.
TEST_F(Pricing, ASecondRemarkReplacesTheFirstAndGetsItsOwnTime)
{
    OpenTag(0);
    const Ref<SceneObject> remark = Scenes::FindObject("#Remark");
    EXPECT_FALSE(remark->IsActive());
    Dealer::WritePrice("11");
    StepSeconds(1);
    Dealer::WritePrice("51");
    StepSeconds(1.5f);
    EXPECT_TRUE(remark->IsActive());
    EXPECT_EQ(TextOf("#Remark/Line"), Vexmoor::GetLocalisedText(m_remarks.at(1)));
    EXPECT_NEAR(remark->Find("Line")->GetLocalScale().x, 1, 0.01);
    StepSeconds(0.6f);
    EXPECT_FALSE(remark->IsActive());
}

TEST_F(Pricing, PaysOutByItselfWhenBuyingAndSellingAreSeparate)
{
    // The setting is changed before the stage opens. With it on, Done leads to the end of the
    // level instead of the selling screen, so the reward has to be set by the pricing stage
    // itself.
    Tune("buyAndSellSeparate", true);
    OpenTag(0);
    Dealer::WritePrice("50");
    TapWhenShown("#Done");
    ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "LevelCompleteScreen"; }));
    EXPECT_GT(PersistencyManager::Instance()->RewardPrice(), 0);
}

TEST_F(Pricing, AfterAPurchaseTheItemIsOnTheCounterOnlyOnce)
{
    OpenStage(2, 0);
    ASSERT_TRUE(TalkUntil(DialogueActions::BUY_UNDERRATED));
    ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "PricingMinigameScreen"; }));
    StepSeconds(0.5f);
    SaveScreenshot("pricing-arrival");
    ASSERT_TRUE(StepUntil(Dealer::CanWrite));
    // Holders without data are allowed to exist; what counts is that a single one carries an item
    // after the purchase hands over to pricing.
    const auto holders = Scenes::FindComponents<ItemController>();
    EXPECT_EQ(std::ranges::count_if(holders, [](auto item) { return item->Data() != nullptr; }), 1);
    Dealer::WritePrice("260");
    StepSeconds(0.4f);
    SaveScreenshot("pricing-bought");
    EXPECT_TRUE(CanTap("#Done"));
}

TEST_F(Pricing, ARestartShowsTheItemAgainUnderAnEmptyTag)
{
    RunOnce([&] {
        // The 12 leaves ink on the tag when the run ends. The next run must come back to the same
        // stage and item, yet without that ink.
        OpenTag(1);
        Dealer::WritePrice("12");
    });
    RunOnce([&] {
        OpenGame();
        EXPECT_EQ(CurrentScreen(), "PricingMinigameScreen");
        ASSERT_TRUE(StepUntil(Dealer::CanWrite));
        EXPECT_EQ(Get<ItemController>("Pricing/Item")->Data()->GetName(), "Uzi");
        EXPECT_TRUE(IsTagBlank());
    });
}

TEST_F(Pricing, TheCloseUpCameraGoesBackForTheNextLevel)
{
    OpenStage(0, 1);
    const Ref<SceneObject> camera = Scenes::FindObject("#PricingCloseUpCamera");
    // Read before the close-up starts, which is why this test does not use OpenTag: by then the
    // camera would already have moved.
    const Vec3 start = camera->GetPosition();
    ASSERT_TRUE(StepUntil(Dealer::CanWrite));
    EXPECT_NE(camera->GetPosition(), start);
    // Destroying the minigame in mid-stage is what has to put the camera back, with no step in
    // between.
    Minigame::Current()->GetObject()->DestroyImmediately();
    EXPECT_EQ(camera->GetPosition(), start);
}

TEST_F(Pricing, TheTagTurnsSquareToTheCameraFromTheCounterToTheCloseUp)
{
    OpenStage(0, 1);
    const Ref<SceneObject> tag = Scenes::FindObject("Pricing/Tag");
    // Forward points away from the viewer, so it is compared with the direction from the camera to
    // the tag. A dot product of 0.9995 allows a tilt of about 1.8 degrees.
    const auto facesCamera = [&] {
        const Vec3 fromCamera = tag->GetPosition() - Camera::Main()->GetObject()->GetPosition();
        return glm::dot(tag->GetForward(), glm::normalize(fromCamera)) > 0.9995f;
    };
    // It turns after the updates, and the camera is placed after that: a frame late.
    Step(3);
    EXPECT_TRUE(facesCamera()) << "over the counter";
    ASSERT_TRUE(StepUntil(Dealer::CanWrite));
    Step();
    EXPECT_TRUE(facesCamera()) << "in the close-up";
    SaveScreenshot("pricing-tag-square");
}

TEST_F(Pricing, FourBoxesFitTheTallestScreen)
{
    m_options.size = { 450, 1050 };
    // An item worth 1,200 needs four digits, the widest row of boxes, and 1368 is fair because the
    // range ends at 1,440.
    OpenTag(13);
    for (const Ref<UIDrawingImage> box : HandWritingManager::Instance()->Boxes()) {
        const Rect area = RectTransform::Of(box->GetObject())->GetScreenRect();
        EXPECT_GE(area.min.x, 0);
        EXPECT_LE(area.max.x, 450);
    }
    Dealer::WritePrice("1368");
    SaveScreenshot("pricing-tall");
    EXPECT_TRUE(CanTap("#Done"));
}

TEST_F(Pricing, TheTagAndItsHintStayClearOfThePricesInATallOrAWideWindow)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenTag(0);
            const Rect hint = RectTransform::Of(Scenes::FindObject("#Hint/Card"))->GetScreenRect();
            const Rect prices =
                RectTransform::Of(Scenes::FindObject("#PricingMinigameScreen(Clone)/Card"))
                    ->GetScreenRect();
            // Screen rows count upwards, so the hint's lower edge has to be above the upper edge
            // of the price card.
            EXPECT_GT(hint.min.y, prices.max.y) << size.x;
            // A portrait screen zooms until the tag spans its width.
            if (size.x < size.y) {
                const Rect tag =
                    RectTransform::Of(HandWritingManager::Instance()->GetObject())->GetScreenRect();
                EXPECT_LE(tag.min.x, 0);
                EXPECT_GE(tag.max.x, static_cast<float>(size.x));
            }
            SaveScreenshot(fmt::format("pricing-{}x{}", size.x, size.y));
        });
    }
}

} // namespace

namespace {

// The second level's customer is the shortest, and her item stands tall on its stand: the close-up
// looks down on it, so that it stands below her face.
TEST_F(Pricing, TheItemOnTheCounterStandsBelowTheCustomersFace)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenTag(1);
            const Ref<Camera> camera = Camera::Main();
            // Starts below any screen row so that the first corner replaces it. If the item had no
            // renderers it would stay there, and the check against 0 further down would fail
            // instead of passing unnoticed.
            float itemTop = -INFINITY;
            const Ref<SceneObject> item = Scenes::FindObject("Pricing")->Find("Item");
            for (const Ref<Renderer> part : item->GetComponentsInChildren<Renderer>()) {
                const Bounds bounds = part->GetBounds();
                // The four top corners of the part's box, all at its greatest height. Which of
                // them lands highest on screen depends on the camera's tilt, so each is projected.
                for (const Vec3& corner :
                    { bounds.max, Vec3(bounds.min.x, bounds.max.y, bounds.min.z),
                        Vec3(bounds.max.x, bounds.max.y, bounds.min.z),
                        Vec3(bounds.min.x, bounds.max.y, bounds.max.z) }) {
                    itemTop = std::max(itemTop, camera->WorldToScreenPoint(corner).y);
                }
            }
            const Ref<SceneObject> head = Scenes::FindObject("Pricing")->Find("Customer/#head");
            ASSERT_TRUE(head);
            ASSERT_GT(itemTop, 0);
            // Screen rows count from the bottom; the head's joint is at the chin.
            EXPECT_LT(itemTop, camera->WorldToScreenPoint(head->GetPosition()).y) << size.x;
            SaveScreenshot(fmt::format("pricing-face-{}x{}", size.x, size.y));
        });
    }
}

} // namespace
