/*
 * Plays the selling stage, stage 2 of a level, from the customer's wish through the shelves and
 * the skin shop to the next stage, and checks the matching rule and the shipped stage data
 * directly. The usual path is OpenStage, TurnToShelves, then Offer with an item picked by Dealer;
 * the order matters, because Sell can be tapped only once the shelves are in view. Layout tests
 * repeat that path at three window sizes and compare rectangles in screen pixels, where y grows
 * upwards. The last suite plays whole levels from purchase to sale.
 */
#include "analytics/rating/RatePopUp.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/customisation/ObjectCustomisationCategoryUIItem.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "levels/characters/CustomisationMaterialSwapper.h"
#include "levels/data/StageData.h"
#include "levels/dialogue/DialogueSystemConfig.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/selling/SellingItemController.h"
#include "levels/selling/SellingMinigame.h"
#include "presentation/cosmetics/ProjectObjectCustomisationUiItem.h"
#include "presentation/selling/SellingStatsPanel.h"
#include "presentation/text/LocalisationUtils.h"
#include "settings/adapters/GameSettings.h"
#include "support/Dealer.h"
#include "support/Haggler.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"
#include "world/tips/TipJar.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Selling : public StageTest {
protected:
    // Leaves the customer's wish for the shelves. It returns once Sell can be tapped, which is the
    // sign that the shelves take input, so callers may swipe straight away. The helpers that
    // ASSERT return void because a fatal check needs that.
    static void TurnToShelves()
    {
        TapWhenShown("#LetsGo");
        ASSERT_TRUE(StepUntil([] { return CanTap("#Sell"); }));
    }

    // Sell acts on the item in focus, not on the one passed in. The focus is therefore checked
    // after the swipe; otherwise a swipe that stopped short would offer a neighbour and the test
    // would fail somewhere less telling.
    static void Offer(Ref<SellingItemController> item)
    {
        Dealer::SwipeTo(item);
        ASSERT_EQ(Minigame::Current().As<SellingMinigame>()->FocusedItem(), item);
        TapWhenShown("#Sell");
    }

    /// Runs `body` with the shelves of level 1's selling stage in view, at each of the three sizes
    /// in a run of its own.
    void OnShelvesAtEverySize(const std::function<void(Vec2i, Ref<SellingMinigame>)>& body)
    {
        for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
            m_options.size = size;
            // The minigame is looked up inside the run, after the shelves have opened, and handed
            // to the body. It belongs to that run, so a body must not keep it for the next size.
            RunOnce([&] {
                OpenStage(1, 2);
                TurnToShelves();
                body(size, Minigame::Current().As<SellingMinigame>());
            });
        }
    }

    // Gives back a bool rather than asserting, so the caller decides whether a miss ends the test.
    // The limit of 15 leaves room for the thanks and the change of stage.
    static bool ReachesStage(int stage)
    {
        return StepUntil([stage] { return Vexmoor::CurrentStage() == stage; }, 15);
    }
};

TEST(SellingWish, NeedsTheTypeAndEveryStatInRange)
{
    using enum StatType;
    SellingCustomerData wish;
    wish.shopItemType = ShopItemType::BOW;
    // Range may be 2 to 4 with both ends allowed, and Power has to be exactly 3.
    wish.statsRequired = { { Range, { 2, 4 } }, { Power, { 3, 3 } } };
    // The first two items match at the lower and the upper end of Range; the second also shows
    // that the order of the stats and an extra one, Ammo, make no difference. The rest fail one by
    // one: Range 5 is over 4, Power is missing altogether, and the last has the right stats on the
    // wrong type.
    const std::tuple<ShopItemType, std::vector<Stat>, bool> cases[] {
        { ShopItemType::BOW, { { Range, 2 }, { Power, 3 } }, true },
        { ShopItemType::BOW, { { Power, 3 }, { Ammo, 1 }, { Range, 4 } }, true },
        { ShopItemType::BOW, { { Range, 5 }, { Power, 3 } }, false },
        { ShopItemType::BOW, { { Range, 3 } }, false },
        { ShopItemType::AXE, { { Range, 2 }, { Power, 3 } }, false },
    };
    for (const auto& [type, stats, isRight] : cases) {
        ShopItemData item;
        item.shopItemType = type;
        item.stats = stats;
        EXPECT_EQ(SellingMinigame::CheckIsRightItem(item, wish), isRight);
    }
}

using SellingContent = EngineTest;

// Runs over the stage data itself, so a new or changed config is checked without playing its
// level. With no match a customer could not be served, and with two the wish would not tell the
// player which to offer.
TEST_F(SellingContent, EveryShelfHoldsExactlyOneMatch)
{
    const std::vector<std::string> files = Assets::ListFiles("Configs/Stages/Selling");
    // An empty list would skip the loop and pass without having checked anything.
    ASSERT_THAT(files, testing::Not(IsEmpty()));
    for (const std::string& file : files) {
        // Cuts the extension off, as the asset is loaded by its path without one. The search runs
        // from the end, so an earlier dot in the name survives.
        const auto stage = Assets::Load<SellingStageData>(file.substr(0, file.rfind('.')));
        const auto isRight = [&](const AssetRef<ShopItemData>& item) {
            return SellingMinigame::CheckIsRightItem(*item, *stage->customerData);
        };
        EXPECT_EQ(stage->shopItems.size(), 5U) << file;
        EXPECT_EQ(std::ranges::count_if(stage->shopItems, isRight), 1) << file;
        // A look-alike beside the real thing is told apart by its name.
        std::set<std::string> names;
        // insert reports false in its second part when the name is already in the set, which is
        // how a duplicate is found. The localised texts are compared, since two different keys
        // could still read the same to the player.
        for (const AssetRef<ShopItemData>& item : stage->shopItems) {
            EXPECT_TRUE(names.insert(LocalisationUtils::GetLocalisedText(item->nameLocId)).second)
                << file << " shows two called "
                << LocalisationUtils::GetLocalisedText(item->nameLocId);
        }
    }
}

TEST_F(Selling, AWrongItemIsRuledOutAndTheRightOneSetsTheReward)
{
    Boot();
    // The racks are saved after Boot and before the stage opens, so that the stage starts with
    // them. The returned price is what the right item must earn at the end.
    const int price = SaveShopRacks(3);
    OpenStage(1, 2);
    StepSeconds(0.8f);
    SaveScreenshot("selling-arrival");
    ASSERT_TRUE(StepUntil([] { return CanTap("#LetsGo"); }));
    SaveScreenshot("selling-wish");
    // Found while the jar is still showing, and kept so that the same object can be asked again
    // once the shelves are in view.
    const Ref<TipJar> tipJar = Scenes::FindComponent<TipJar>();
    ASSERT_TRUE(tipJar && tipJar->IsActiveAndEnabled());
    TurnToShelves();
    StepSeconds(0.5f);
    SaveScreenshot("selling-shelves");
    EXPECT_FALSE(tipJar->IsActiveAndEnabled()) << "the jar would cover the shelves' arrows";

    const Ref<SellingItemController> wrong = Dealer::FindShelfItem(false);
    // A wrong item's price is the full price times its own modifier, with the fraction dropped by
    // the cast: a modifier of 0.75 on 50 would give 37.
    EXPECT_EQ(wrong->Price(), static_cast<int>(wrong->Data()->priceModifier * price));
    Offer(wrong);
    StepSeconds(1.5f);
    SaveScreenshot("selling-wrong");
    EXPECT_THAT(m_remarks, ElementsAre(HasSubstr("WrongGun")));
    // The remark comes first and the rejection is complete only later, about 4.5 seconds after the
    // offer. The item is then still in view but can no longer be sold, and nothing has been
    // earned.
    StepSeconds(3);
    EXPECT_TRUE(wrong->IsRejected());
    EXPECT_FALSE(CanTap("#Sell"));
    EXPECT_EQ(PersistencyManager::Instance()->RewardPrice(), 0);

    Offer(Dealer::FindShelfItem(true));
    StepSeconds(1);
    SaveScreenshot("selling-right");
    StepSeconds(4.5f);
    SaveScreenshot("selling-thanks");
    EXPECT_EQ(TextOf("#Bubble/Card/Text"), Vexmoor::GetLocalisedText("sellCust2Success.String"));
    // The reward is read after the stage has changed, so this also shows that the change does not
    // reset it.
    EXPECT_TRUE(ReachesStage(3));
    EXPECT_EQ(PersistencyManager::Instance()->RewardPrice(), price);
}

TEST_F(Selling, AsksForARatingAfterEnoughPlaysAndGoesOnOnceAnswered)
{
    Boot();
    // The threshold comes from the settings, so the test follows a change to it. The settings are
    // read after Boot, and the plays are recorded before the stage opens, because the question is
    // asked there.
    const int asksAfter =
        VXCore::Zuvadiri::GameSettings()->GetCoreSettings()->rating.showAfterXGames;
    for (int play = 0; play < asksAfter; ++play) {
        Vexmoor::RecordNewPlay();
    }
    OpenStage(1, 2);
    ASSERT_TRUE(
        StepUntil([] { return static_cast<bool>(Scenes::FindComponent<VXRating::RatePopUp>()); }));
    StepSeconds(0.5f);
    SaveScreenshot("selling-rating");
    TapWhenShown("#Close");
    ASSERT_TRUE(StepUntil([] { return !Scenes::FindComponent<VXRating::RatePopUp>(); }));
    // The popup must not leave the stage stuck: once it is closed, the button to the shelves has
    // to work again.
    TurnToShelves();
}

TEST_F(Selling, AVipGoesStraightToTheShelvesAndEndsTheLevel)
{
    OpenStage(7, 2);
    const Ref<VirtualCamera> counter = Get<VirtualCamera>("#SellingCounterCamera");
    // Both views are read before Accept is tapped. The zoom that follows has to narrow the counter
    // camera alone; the shelves' camera must end with the value it started with.
    const float wideView = counter->GetFieldOfView();
    const float shelvesView = Get<VirtualCamera>("#SellingShelvesCamera")->GetFieldOfView();
    TapWhenShown("#Accept");
    // An accepted VIP has no further button to press, so TurnToShelves is not used here. The short
    // limit of 2.5 makes sure the view turns without a long wait.
    ASSERT_TRUE(StepUntil([] { return CanTap("#Sell"); }, 2.5f));
    StepSeconds(1);
    SaveScreenshot("selling-vip");
    EXPECT_LT(counter->GetFieldOfView(), wideView);
    EXPECT_EQ(Get<VirtualCamera>("#SellingShelvesCamera")->GetFieldOfView(), shelvesView);
    EXPECT_EQ(Dealer::FindShelfItem(true)->Data()->GetName(), "Shield");

    Offer(Dealer::FindShelfItem(true));
    StepSeconds(5.5f);
    SaveScreenshot("selling-vip-thanks");
    // This sale ends the level instead of going on to stage 3. The level number moves from 7 to 8
    // and the VIP's data has to be cleared, or the same customer would carry over into the next
    // level.
    ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "LevelCompleteScreen"; }));
    EXPECT_EQ(Vexmoor::CurrentLevel(), 8);
    EXPECT_FALSE(PersistencyManager::Instance()->VIPCustomerData());
}

TEST_F(Selling, AnAcceptedVipIsStillThereAfterARestart)
{
    RunOnce([&] {
        OpenStage(7, 2);
        TapWhenShown("#Accept");
        StepSeconds(1);
    });
    RunOnce([&] {
        // After the restart the customer waits with the ordinary button to the shelves, not with
        // the question to accept, so TurnToShelves works here although it does not in the first
        // run.
        OpenGame();
        TurnToShelves();
        EXPECT_EQ(Dealer::FindShelfItem(true)->Data()->GetName(), "Shield");
    });
}

TEST_F(Selling, TheSwipeHintReturnsFiveSecondsAfterTheLastTouch)
{
    OpenStage(0, 2);
    TurnToShelves();
    const Ref<CanvasGroup> hint = Get<CanvasGroup>("#SwipeHint");
    // The second tap comes 4 seconds after the first and must start the wait afresh. When the loop
    // ends, 8 seconds have passed since the first tap but only 4 since the second, so the hint is
    // still hidden; two more seconds take it past five.
    for (int touch = 0; touch < 2; ++touch) {
        Finger().Tap(Vec2(270, 480));
        StepSeconds(4);
        EXPECT_EQ(hint->GetAlpha(), 0);
    }
    StepSeconds(2);
    EXPECT_EQ(hint->GetAlpha(), 1);
}

// A player looks along the shelves with drags of any speed: wherever the view comes to rest an
// item is in focus with its whole card on screen, and a flick moves on by one item at most.
TEST_F(Selling, WhereverTheViewRestsAnItemIsFocusedWithItsCardOnScreen)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenStage(1, 2);
            TurnToShelves();
            StepSeconds(1);
            SaveScreenshot(fmt::format("selling-shelf-hint-{}x{}", size.x, size.y));
            const Ref selling = Minigame::Current().As<SellingMinigame>();
            const std::vector<Ref<SellingItemController>>& shelf = selling->ShelfItems();
            const Rect screen { {}, Vec2(size) };
            // Gives the position on the shelf, from 0. The result is signed, so two positions can
            // be subtracted in either order; an item that is not on the shelf would give the
            // shelf's length.
            const auto indexOf = [&](Ref<SellingItemController> item) {
                return std::ranges::find(shelf, item) - shelf.begin();
            };
            const auto settle = [] { StepSeconds(1.5f); };
            // Waits a little longer for the card to finish moving before it is measured. Both
            // corners inside the screen mean the whole card is, as its rectangle is upright. A
            // missing focus ends this check but not the drags around it.
            const auto expectCardOnScreen = [&](const std::string& where) {
                const Ref<SellingItemController> focused = selling->FocusedItem();
                ASSERT_TRUE(focused) << where;
                StepSeconds(0.5f);
                const Rect card =
                    RectTransform::Of(focused->StatsPanel()->GetObject()->Find("Content/Stats"))
                        ->GetScreenRect();
                EXPECT_TRUE(screen.Contains(card.min) && screen.Contains(card.max))
                    << where << ": the card of item " << indexOf(focused) << " runs off screen";
                EXPECT_TRUE(CanTap("#Sell")) << where;
            };

            // Slow drags, a tenth of the screen at a time, from one end to the other.
            for (const float way : { 1.0f, -1.0f }) {
                // 24 drags of a tenth add up to 2.4 screen widths each way, with a check after
                // each one, so the view is tried at many resting places between items as well as
                // against the ends.
                for (int drag = 0; drag < 24; ++drag) {
                    Finger finger;
                    finger.Press(Vec2(size) / 2.0f);
                    finger.DragBy({ way * static_cast<float>(size.x) / 10, 0 }, 20);
                    // The finger holds still for ten frames before it lets go, so the release
                    // carries no speed and the view settles from where it was left. Without this
                    // pause the drag could count as a flick.
                    Step(10);
                    finger.Release();
                    settle();
                    expectCardOnScreen(fmt::format(
                        "{}x{} slow drag {} {}", size.x, size.y, way > 0 ? "right" : "left", drag));
                }
            }
            SaveScreenshot(fmt::format("selling-shelf-end-{}x{}", size.x, size.y));

            // Flicks across half the screen in two frames.
            Dealer::SwipeTo(shelf[2]);
            settle();
            ASSERT_EQ(selling->FocusedItem(), shelf[2]);
            SaveScreenshot(fmt::format("selling-shelf-middle-{}x{}", size.x, size.y));
            // Starts from the middle item and goes one way, back twice and forward once, so flicks
            // are tried in both directions and from more than one item. On a 540 pixel wide screen
            // each covers 270 pixels in two frames.
            for (const float way : { 1.0f, -1.0f, -1.0f, 1.0f }) {
                const auto before = indexOf(selling->FocusedItem());
                Finger finger;
                finger.Press(Vec2(size) / 2.0f);
                finger.DragBy({ way * static_cast<float>(size.x) / 2, 0 }, 2);
                finger.Release();
                settle();
                ASSERT_TRUE(selling->FocusedItem());
                EXPECT_LE(std::abs(indexOf(selling->FocusedItem()) - before), 1)
                    << size.x << "x" << size.y << " flick from item " << before;
                expectCardOnScreen(fmt::format("{}x{} flick", size.x, size.y));
            }
            SaveScreenshot(fmt::format("selling-shelf-flick-{}x{}", size.x, size.y));
        });
    }
}

// While the finger holds the view still with the focused item well off the middle, its card is
// already whole on screen, and it goes back beneath its item once the view rests there.
TEST_F(Selling, AFocusedItemHeldOffTheMiddleHasItsCardOnScreen)
{
    OnShelvesAtEverySize([&](Vec2i size, Ref<SellingMinigame> selling) {
        Dealer::SwipeTo(selling->ShelfItems()[2]);
        StepSeconds(1.5f);
        const Rect screen { {}, Vec2(size) };
        const auto cardOf = [](Ref<SellingItemController> item) {
            return RectTransform::Of(item->StatsPanel()->GetObject()->Find("Content/Stats"));
        };
        // Where the card lies with its item at rest in the middle, kept for comparison after all
        // the dragging.
        const Rect resting = cardOf(selling->FocusedItem())->GetScreenRect();
        float farthest = 0;
        int faults = 0;
        for (const float way : { 1.0f, -1.0f }) {
            Finger finger;
            finger.Press(Vec2(size) / 2.0f);
            for (int frame = 0; frame < 90; ++frame) {
                // A few pixels a frame, with pauses in which the view stands still.
                if (frame % 15 < 10) {
                    finger.DragBy({ way * static_cast<float>(size.x) / 200, 0 });
                } else {
                    Step();
                }
                const Ref<SellingItemController> focused = selling->FocusedItem();
                // Between two items there may be no focus for a while, and then there is no card
                // to measure.
                if (!focused) {
                    continue;
                }
                // The viewport runs from 0 to 1 across the screen, so this is the distance from
                // the middle as a share of the width: 0.08 is about 43 pixels on 540.
                const float offMiddle = std::abs(
                    Camera::Main()->WorldToViewportPoint(focused->GetObject()->GetPosition()).x
                    - 0.5f);
                // Has to come before farthest is updated. The old value is still within the limit
                // only the first time an item gets beyond it, so one picture is taken for each
                // size.
                if (offMiddle > 0.08f && farthest <= 0.08f) {
                    SaveScreenshot(fmt::format("selling-held-{}x{}", size.x, size.y));
                }
                farthest = std::max(farthest, offMiddle);
                const Rect card = cardOf(focused)->GetScreenRect();
                // faults goes up only for a card that runs off, because the second half is not
                // evaluated otherwise. The first three are reported in full and later ones are
                // just counted, which keeps the log readable.
                if (!(screen.Contains(card.min) && screen.Contains(card.max)) && faults++ < 3) {
                    ADD_FAILURE() << size.x << "x" << size.y << " frame " << frame
                                  << ": the card spans x " << card.min.x << " to " << card.max.x;
                }
            }
            finger.Release();
            StepSeconds(1.5f);
        }
        // Guards the test itself: had the focus always changed before an item got far from the
        // middle, the card checks above would have proved nothing.
        EXPECT_GT(farthest, 0.08f) << "the drags never held an item off the middle";
        // Back at rest on the middle item, its card is where it was before.
        Dealer::SwipeTo(selling->ShelfItems()[2]);
        StepSeconds(1.5f);
        const Rect again = cardOf(selling->FocusedItem())->GetScreenRect();
        EXPECT_NEAR(again.min.x, resting.min.x, 1);
        EXPECT_NEAR(again.max.x, resting.max.x, 1);
    });
}

namespace {

/// The upright box on screen round what the object draws; none when nothing of it is in front.
std::optional<Rect> DrawnOnScreen(Ref<SceneObject> object)
{
    // Stays empty until the first corner is projected, so an object without renderers gives none.
    std::optional<Rect> drawn;
    for (const Ref<Renderer> part : object->GetComponentsInChildren<Renderer>()) {
        const Bounds box = part->GetBounds();
        // The three low bits of the number choose between the greatest and the least x, y and z.
        // Corner 5, binary 101, takes the greatest x, the least y and the greatest z; counting
        // from 0 to 7 visits each corner once.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point =
                Camera::Main()->WorldToScreenPoint({ corner & 1 ? box.max.x : box.min.x,
                    corner & 2 ? box.max.y : box.min.y, corner & 4 ? box.max.z : box.min.z });
            // z is the depth in front of the camera. A point at or behind it has no usable place
            // on screen, so a single such corner gives up on the whole object.
            if (point.z <= 0) {
                return std::nullopt;
            }
            const Vec2 onScreen(point);
            // The first point makes a box without size, and each later one stretches it just far
            // enough to take the point in.
            drawn = drawn ? Rect { glm::min(drawn->min, onScreen), glm::max(drawn->max, onScreen) }
                          : Rect { onScreen, onScreen };
        }
    }
    return drawn;
}

// The upper corner is kept from falling below the lower one, so rectangles that do not meet give a
// size of 0. For spans 0 to 10 and 20 to 30 the result runs from 20 to 20. Without this, two
// negative sides would multiply to a positive area.
Rect Overlap(const Rect& one, const Rect& other)
{
    const Vec2 min = glm::max(one.min, other.min);
    return { min, glm::max(min, glm::min(one.max, other.max)) };
}

float Area(const Rect& rect)
{
    return rect.Size().x * rect.Size().y;
}

} // namespace

// On the shelves, with the swipe hint up, the gun in focus is the largest on screen, and neither
// the hint, the wish, its own card nor the button covers it, at every size.
TEST_F(Selling, TheFocusedGunIsTheLargestOnScreenAndUncovered)
{
    OnShelvesAtEverySize([&](Vec2i size, Ref<SellingMinigame> selling) {
        const Rect screen { {}, Vec2(size) };
        // The corners of boxes round the parts stand a little beyond what is drawn.
        const float slack = 0.01f * static_cast<float>(size.y);
        // The middle item first, then its neighbours on either side, so that each has another item
        // next to it on both sides.
        for (const size_t index : { 2, 1, 3 }) {
            Dealer::SwipeTo(selling->ShelfItems()[index]);
            // Longer than the five seconds after which the swipe hint returns, because the hint
            // has to be up while the covers are measured.
            StepSeconds(6);
            ASSERT_EQ(Get<CanvasGroup>("#SwipeHint")->GetAlpha(), 1);
            const std::string where = fmt::format("{}x{} item {}", size.x, size.y, index);
            SaveScreenshot(fmt::format("selling-focus-{}-{}x{}", index, size.x, size.y));
            const Ref<SellingItemController> focused = selling->FocusedItem();
            ASSERT_TRUE(focused) << where;
            const std::optional<Rect> gun = DrawnOnScreen(focused->ModelInstance());
            ASSERT_TRUE(gun) << where;
            const Rect seen = Overlap(*gun, screen);
            // Compares the part on screen with the whole, so at most a twentieth of the gun's box
            // may be cut off by the edge.
            EXPECT_GT(Area(seen), 0.95f * Area(*gun)) << where << ": the gun runs off screen";
            for (const Ref<SellingItemController> other : selling->ShelfItems()) {
                if (other == focused) {
                    continue;
                }
                // Neighbours are cut to the screen as well, so a large gun that is mostly out of
                // view counts only for what the player sees of it. One with no measurable box is
                // passed over.
                if (const std::optional<Rect> drawn = DrawnOnScreen(other->ModelInstance())) {
                    EXPECT_GT(Area(seen), Area(Overlap(*drawn, screen)))
                        << where << ": a neighbour looks larger";
                }
            }
            // The gun's box drawn in by the slack on all four sides, 9.6 pixels at a height of
            // 960, so that a cover which merely touches the loose edge of the box does not count.
            const Rect inside { gun->min + slack, gun->max - slack };
            for (const Ref<SceneObject> cover : { Scenes::FindObject("#SwipeHint/Words"),
                     Scenes::FindObject("#SwipeHint/Words/Hand"),
                     Scenes::FindObject("#Bubble/Card"), Scenes::FindObject("#Sell"),
                     focused->StatsPanel()->GetObject()->Find("Content/Stats") }) {
                ASSERT_TRUE(cover);
                EXPECT_EQ(Area(Overlap(inside, RectTransform::Of(cover)->GetScreenRect())), 0)
                    << where << ": " << cover->GetName() << " covers the gun";
            }
        }
    });
}

TEST_F(Selling, ASkinIsGrantedOnlyForMoneyAndRaisesLaterPrices)
{
    OpenStage(0, 2);
    // Enough for one skin at 250 but not for two: the first purchase leaves 50, and the next skin
    // is out of reach.
    Bank()->OverrideMoney(300);
    TurnToShelves();
    Offer(Dealer::FindShelfItem(true));
    ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "ObjectCustomisationScreen"; }));
    StepSeconds(1);

    const auto skins = VXGameplay::ObjectCustomisationManager::Instance();
    // Taken before the tap, because once the skin is bought the search for one on sale finds a
    // different skin.
    const std::string bought = Dealer::FindSkinForSale()->CustomisationItemData()->clientID;
    Finger().Tap(Dealer::FindSkinForSale()->GetObject());
    StepSeconds(2);
    SaveScreenshot("selling-skins");
    EXPECT_TRUE(skins->HasEquipped(bought));
    EXPECT_EQ(Bank()->FetchCurrentMoney(), 50);

    const Ref<ProjectObjectCustomisationUiItem> tooDear = Dealer::FindSkinForSale();
    EXPECT_EQ(tooDear->CalculatePrice(), 250);
    // Pressed through its handler rather than by touch, so the refusal has to come from the
    // purchase itself and not from a button that cannot be tapped.
    tooDear->OnButtonPressed();
    EXPECT_FALSE(skins->HasUnlocked(tooDear->CustomisationItemData()->clientID));
    Finger().Tap(Scenes::FindObject("#Tabs")->GetChild(0));
    Step();
    // The skin offered under the first tab now costs half as much again as the 250 before.
    EXPECT_EQ(Dealer::FindSkinForSale()->CalculatePrice(), 375);

    // The shop must not close by itself however long the player looks; Back is what moves the
    // level on.
    StepSeconds(10);
    EXPECT_EQ(Vexmoor::CurrentStage(), 2);
    TapWhenShown("#Back");
    EXPECT_TRUE(ReachesStage(3));
    EXPECT_TRUE(skins->HasEquipped(bought));
}

// Whichever tab of the skin shop is open, its big preview is that tab's gun in the colour that
// the player has just bought for it, whole and large above the tabs, at every size.
TEST_F(Selling, TheSkinPreviewIsTheGunOfTheTabInTheColourBought)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenStage(0, 2);
            // Enough for a purchase under each tab, so that prices do not get in the way of the
            // previews.
            Bank()->OverrideMoney(100000);
            TurnToShelves();
            Offer(Dealer::FindShelfItem(true));
            ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "ObjectCustomisationScreen"; }));
            StepSeconds(1);
            const Ref selling = Minigame::Current().As<SellingMinigame>();
            const Ref<SceneObject> tabs = Scenes::FindObject("#Tabs");
            // The gap for the gun lies between the tabs' upper edge and the title's lower edge.
            // Both are measured once, before any tab is tapped, so the loop relies on them staying
            // put.
            const float tabsTop = RectTransform::Of(tabs)->GetScreenRect().max.y;
            const float titleBottom =
                RectTransform::Of(tabs->GetParent()->GetParent()->Find("Title"))
                    ->GetScreenRect()
                    .min.y;
            const Vec2 screen(size);
            // From the last tab back to the first, which is the sold gun's own.
            for (size_t index = tabs->GetChildCount(); index-- > 0;) {
                const Ref tab = tabs->GetChild(index)
                                    ->GetComponent<VXGameplay::ObjectCustomisationCategoryUIItem>();
                const std::string gun = tab->CategoryData()->clientID;
                const std::string where = fmt::format("{}x{} {}", size.x, size.y, gun);
                Finger().Tap(tab->GetObject());
                StepSeconds(0.5f);
                const Ref<ProjectObjectCustomisationUiItem> skin = Dealer::FindSkinForSale();
                ASSERT_TRUE(skin) << where;
                const std::string bought = skin->CustomisationItemData()->clientID;
                Finger().Tap(skin->GetObject());
                StepSeconds(1.5f);
                ASSERT_TRUE(VXGameplay::ObjectCustomisationManager::Instance()->HasEquipped(bought))
                    << where;
                SaveScreenshot(fmt::format("selling-skin-preview-{}-{}x{}", gun, size.x, size.y));

                const Ref<SceneObject> preview = selling->SkinPreview();
                ASSERT_TRUE(preview) << where;
                const Ref swapper = preview->GetComponentInChildren<CustomisationMaterialSwapper>();
                ASSERT_TRUE(swapper) << where;
                EXPECT_EQ(swapper->GetCategory(), tab->CategoryData()) << where;
                // A skin's name is its gun's followed by its colour, which names the paint.
                const std::string colour = bought.substr(gun.size());
                const Ref<Renderer> body = preview->GetComponentInChildren<Renderer>();
                // The paint sits in the renderer's second material slot, counted from 0. The
                // shared material is compared, since that is the loaded asset itself and not a
                // copy made for this object.
                EXPECT_EQ(body->GetSharedMaterial(1),
                    Assets::Load<Material>(fmt::format("Materials/Skins/{}Paint", colour)))
                    << where << " in " << colour;

                const std::optional<Rect> drawn = DrawnOnScreen(preview);
                ASSERT_TRUE(drawn) << where;
                // The corners of boxes round the parts stand a little beyond what is drawn.
                const float slack = 0.01f * screen.y;
                EXPECT_GE(drawn->min.x, 0) << where;
                EXPECT_LE(drawn->max.x, screen.x) << where;
                EXPECT_LE(drawn->max.y, titleBottom + slack)
                    << where << ": the title covers the gun";
                EXPECT_GE(drawn->min.y, tabsTop - slack) << where << ": the tabs cover the gun";
                // The longer side has to reach a fifth of the screen's shorter side, 108 pixels at
                // 540 by 960 and 144 at 1280 by 720, so long thin guns pass as well as compact
                // ones.
                EXPECT_GE(
                    std::max(drawn->Size().x, drawn->Size().y), 0.2f * std::min(screen.x, screen.y))
                    << where << ": the gun is small";
            }
        });
    }
}

TEST_F(Selling, ARestartAfterTheSaleHasTheCustomerWaitingAgain)
{
    RunOnce([&] {
        OpenStage(1, 2);
        TurnToShelves();
        Offer(Dealer::FindShelfItem(true));
        // Long enough for the reward to be set, but the run stops before the level has moved on to
        // stage 3.
        StepSeconds(2);
        EXPECT_GT(PersistencyManager::Instance()->RewardPrice(), 0);
    });
    RunOnce([&] {
        OpenGame();
        // The unfinished sale must not leave its reward behind, or it would be there before the
        // customer has been served. The rest of the run then repeats the sale to show that the
        // stage can still be completed.
        EXPECT_EQ(PersistencyManager::Instance()->RewardPrice(), 0);
        TurnToShelves();
        Offer(Dealer::FindShelfItem(true));
        EXPECT_TRUE(ReachesStage(3));
    });
}

// Joins the selling helpers with a level number as parameter, so each level is a test of its own
// and can fail or be run alone.
class EveryLevel : public Selling, public testing::WithParamInterface<int> { };

TEST_P(EveryLevel, CanBeBoughtPricedAndSoldByTouch)
{
    // Set before the stage opens, to keep VIP customers out. They are greeted with Accept, while
    // this test waits for LetsGo on each level.
    Tune("vipSettings", Json::Parse(R"({ "vipEveryX": 0 })"));
    OpenStage(GetParam(), 0);
    ASSERT_TRUE(TalkUntil(DialogueActions::BUY_UNDERRATED));
    ASSERT_TRUE(StepUntil(Dealer::CanWrite, 15));
    // The item's own value is the lowest fair price, so it is accepted on each level without the
    // test knowing the amounts.
    Dealer::WritePrice(
        ToText(PersistencyManager::Instance()->CurrentShopItemData()->estimatedValue));
    TapWhenShown("#Done");

    ASSERT_TRUE(StepUntil([] { return CanTap("#LetsGo"); }, 15));
    EXPECT_THAT(ListOverflowingTexts(), IsEmpty());
    TurnToShelves();
    Offer(Dealer::FindShelfItem(true));
    // The condition also acts. Should the skin shop open after the sale, it taps Back as soon as
    // that is possible, and on levels without the shop it simply waits for stage 3.
    ASSERT_TRUE(StepUntil(
        [] {
            if (CanTap("#Back")) {
                Finger().Tap("#Back");
            }
            return Vexmoor::CurrentStage() == 3;
        },
        20));
}

// The end of the range is left out, so this covers levels 0 to 15.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, testing::Range(0, 16));

} // namespace
