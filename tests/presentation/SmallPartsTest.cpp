/*
 * Tests small parts of the presentation code one at a time: texts, motion helpers, swipes, widgets
 * and scene components. Those that need a scene build it from JSON or create single objects, let
 * game time pass with Step or StepSeconds, and then read the outcome off the objects. Where
 * nothing steps between a change and its check, the effect has to be immediate.
 */
#include "core/localisation/TextKey.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "presentation/behaviours/ColliderExtension.h"
#include "presentation/behaviours/SceneBehaviours.h"
#include "presentation/input/SwipeDetector.h"
#include "presentation/motion/AutoExtensionsCore.h"
#include "presentation/motion/RandomNonRepeating.h"
#include "presentation/motion/SmoothDamp.h"
#include "presentation/text/LocalisationKeys.h"
#include "presentation/text/LocalisationUtils.h"
#include "presentation/text/StringUtils.h"
#include "presentation/widgets/RingDashWidget.h"
#include "presentation/widgets/UIButtonDecorator.h"
#include "presentation/widgets/UIPlacement.h"
#include "support/Finger.h"
#include "support/PlatformTest.h"

#include <fmt/core.h>

namespace {

using Presentation = PlatformTest;

TEST_F(Presentation, EveryKeyOfTheCatalogueHasAText)
{
    std::vector<std::string_view> keys(
        std::begin(LocalisationKeys::ALL), std::end(LocalisationKeys::ALL));
    // The count is checked before the extra key is added, so that key is not part of it. A key
    // added to or dropped from the table fails here.
    EXPECT_EQ(keys.size(), 718);
    // The upgrade rows' label, which the catalogue lacks.
    keys.push_back("UpgradeButtons.Max");
    for (const std::string_view key : keys) {
        EXPECT_TRUE(TextKey::Exists(key)) << key;
        EXPECT_THAT(LocalisationUtils::GetLocalisedText(key), testing::Not(testing::IsEmpty()))
            << key;
    }
}

TEST_F(Presentation, PricesAndStatsAreLocalisedEvenBeforeTheServiceStarts)
{
    EXPECT_EQ(LocalisationUtils::GetLocalisedItemPrice(120), "$120");
    EXPECT_EQ(LocalisationUtils::GetLocalisedItemPrice(1500), "$1,500");
    // A price given as text only gets the dollar sign and is otherwise left as it is, while a
    // number is grouped by thousands.
    EXPECT_EQ(LocalisationUtils::GetLocalisedItemPrice("1 5"), "$1 5");
    EXPECT_EQ(LocalisationUtils::GetLocalisedText("ShopItem.Format"), "${0}");
    EXPECT_EQ(LocalisationUtils::GetLocalisedStatName(StatType::Range), "Range");
    EXPECT_EQ(GameUtils::FormatValueToDollarString(1250), "$1,250");
}

TEST_F(Presentation, NamesAreConvertedToConstantCase)
{
    EXPECT_EQ(StringUtils::ConvertToConstCase("maxSpeedX"), "MAX_SPEED_X");
    // A break comes where a capital follows a small letter or a digit, not inside a run of
    // capitals, so "UIRoot" stays one word. Spaces vanish and a digit joins the word before it, as
    // in "LEVEL2_BOSS".
    EXPECT_EQ(StringUtils::ConvertToConstCase("UIRootCanvas"), "UIROOT_CANVAS");
    EXPECT_EQ(StringUtils::ConvertToConstCase("Level 2 Boss"), "LEVEL2_BOSS");
}

TEST_F(Presentation, NoFormOfThePickerRepeatsItself)
{
    using Picker = RandomNonRepeating<int>;
    const std::vector source { 1, 2, 3 };
    Picker picker(source);
    std::vector<int> pool;
    // The three forms differ in who keeps the pool of values still to be drawn: the picker itself,
    // the class, or the caller, whose pool starts out empty here.
    const std::function<int()> forms[] { [&] { return picker.GetRandomNonRepeating(); },
        [&] { return Picker::GetRandomNonRepeating(source); },
        [&] { return Picker::GetRandomNonRepeating(pool, source); } };
    for (const auto& draw : forms) {
        std::vector<int> drawn(100);
        std::ranges::generate(drawn, draw);
        // The first three draws must use up the source, each value once. The neighbour check then
        // covers all 100 draws, and so the seams between rounds too, where 1, 2, 3 could be
        // followed by another 3.
        EXPECT_THAT(std::span(drawn).first(3), testing::UnorderedElementsAre(1, 2, 3));
        EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
    }
    // A value left in the caller's pool is still handed out when the source is empty.
    pool = { 7 };
    EXPECT_EQ(Picker::GetRandomNonRepeating(pool, {}), 7);
}

TEST_F(Presentation, AnAngleIsSmoothedTheShortWayRound)
{
    // From 350 to 10 the short way is 20 degrees up, not 340 down. The value therefore climbs past
    // 360 without wrapping and settles at 370, and no frame may show it at 350 or below.
    SmoothDampAngle angle(350, 0.1f);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_GT(angle.SmoothDamp(10), 350);
    }
    EXPECT_NEAR(angle.CurrentValue(), 370, 0.1f);
}

TEST_F(Presentation, OnlyQuickStraightStrokesAreSwipes)
{
    const auto detector = SceneObject::Create("Swipes")->AddComponent<SwipeDetector>();
    // The handlers append, so a stroke heard twice or in two directions would fail as well.
    std::string heard;
    detector->m_onSwipeRight.Subscribe(detector.Get(), [&] { heard += "right"; });
    detector->m_onSwipeLeft.Subscribe(detector.Get(), [&] { heard += "left"; });
    detector->m_onSwipeUp.Subscribe(detector.Get(), [&] { heard += "up"; });
    detector->m_onSwipeDown.Subscribe(detector.Get(), [&] { heard += "down"; });

    // The sideways names run against the sign of x: a stroke of -100 is heard as "right". A slight
    // slant of 20 in 100 still counts. The last three must go unheard: one takes 6 frames, one is
    // only 55 long, and one is a pure diagonal.
    const std::tuple<Vec2, int, const char*> strokes[] { { { -100, 0 }, 2, "right" },
        { { 100, 20 }, 2, "left" }, { { 0, 100 }, 2, "up" }, { { 0, -100 }, 2, "down" },
        { { -100, 0 }, 6, "" }, { { 55, 0 }, 1, "" }, { { 100, 100 }, 2, "" } };
    for (const auto& [stroke, frames, expected] : strokes) {
        heard.clear();
        Finger finger;
        finger.Press(Vec2(270, 480));
        finger.DragBy(stroke, frames);
        finger.Release();
        EXPECT_EQ(heard, expected) << stroke.x << ", " << stroke.y;
    }
}

TEST_F(Presentation, ARingShowsWholeDashesAndAGroupKeepsItsHiddenItems)
{
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {} }, "children": [
        { "name": "Ring", "components": { "Image": {}, "RingDashWidget": { "filledRing": "." } } },
        { "name": "Group",
          "components": { "UIResizableGroup": { "itemTemplate": "Prefabs/UI/Icon" } } } ] }])");
    // The dashes are eighths of the ring. 0.3 is 2.4 dashes and shows 2, 0.32 is 2.56 and shows 3,
    // and 0.0625, exactly half a dash, shows none.
    for (const auto& [amount, shown] :
        { std::pair(0.0625f, 0.f), { 0.3f, 0.25f }, { 0.32f, 0.375f } }) {
        Get<RingDashWidget>("#Ring")->SetFillAmount(amount);
        EXPECT_EQ(Get<Image>("#Ring")->GetFillAmount(), shown);
    }

    const auto group = Get<UIResizableGroup>("#Group");
    // The first round makes three items. Later rounds only hide or show them, so the child count
    // stays at 3 while the search for images finds just the visible ones.
    for (const int count : { 3, 0, 2 }) {
        group->SetCount(count);
        EXPECT_EQ(std::ssize(group->GetComponentsInChildren<Image>()), count);
        EXPECT_EQ(group->GetObject()->GetChildCount(), 3);
    }
}

TEST_F(Presentation, AShortcutRunsWhileItsTargetIsSwitchedOff)
{
    const auto image = SceneObject::Create("Picture")->AddComponent<Image>();
    image->GetObject()->SetActive(false);
    AutoExtensionsCore::AutoLerpColourTo(image, {}, { 1, 0, 0, 1 }, 0.2f);
    // Each wait is longer than the 0.2 seconds of the change, so that it has ended before the next
    // step.
    StepSeconds(0.3f);
    AutoExtensionsCore::AutoLerpAlphaTo(image, 1, 0.5f, 0.2f);
    StepSeconds(0.3f);
    // Red comes from the first call and the alpha from the second, so both must have run on the
    // inactive object, and the second must have left the colour alone.
    EXPECT_EQ(image->GetColour(), Colour(1, 0, 0, 0.5f));
}

TEST_F(Presentation, OverlapsCountOnlyWithinTheDistance)
{
    const auto scene = LoadObjects(R"([{ "name": "A", "components": { "BoxCollider": {} } },
        { "name": "B", "position": [0.8, 0, 0], "components": { "BoxCollider": {} } },
        { "name": "Bare" }])");
    const auto overlaps = [&](const char* name, float distance) {
        return CollisionHelper::DoesIntersectWithOtherSpawnedObjects(
            scene->Find(name), scene->GetRoots(), distance);
    };
    // A and B are 0.8 apart, which lies within 1 but not within 0.5. At 0.5 nothing else may count
    // for A either, though the roots also hold A itself and Bare, which has no collider, at the
    // same place.
    EXPECT_TRUE(overlaps("A", 1));
    EXPECT_FALSE(overlaps("A", 0.5f));
    // An object without a collider can still be the one asked about: Bare stands where A does, so
    // even a distance of 0 is enough.
    EXPECT_TRUE(overlaps("Bare", 0));
}

TEST_F(Presentation, ABubbleFollowsItsTargetOrWobblesWhereItStands)
{
    LoadObjects(R"([{ "name": "Lone", "position": [1, 2, 3], "components": { "InfoBubble": {} } },
        { "name": "Target", "position": [5, 0, 0] },
        { "name": "Bubble", "position": [5, 1, 0],
          "components": { "InfoBubble": { "TrackTarget": "/Target" } } }])");
    // The bubble gets a frame with its target at the starting place before the target moves.
    Step();
    Scenes::FindObject("Target")->SetPosition({ 0, 0, 4 });
    StepSeconds(1);
    const auto lone = Scenes::FindObject("Lone");
    EXPECT_EQ(lone->GetPosition(), Vec3(1, 2, 3));
    EXPECT_NE(lone->GetRotation(), Quat());
    // The bubble began one unit above its target and keeps that offset, so a target at (0, 0, 4)
    // puts it at (0, 1, 4).
    EXPECT_EQ(Scenes::FindObject("Bubble")->GetPosition(), Vec3(0, 1, 4));
}

// The mover lands on what lies under a point one unit over it: so it climbs onto a plank just above
// it rather than falling through to the floor, and keeps its height where there is nothing below.
TEST_F(Presentation, AMoverCirclesTheOriginOnWhatLiesUnderIt)
{
    // The tops of the boxes lie at -1 for the floor and 0.5 for the plank. The climber's point at
    // height 1 is over the plank, so it rises to 0.5, and the car drops from 3 to -1. The floor
    // reaches only 20 units out, so the flier at 30 has nothing below it.
    LoadObjects(R"([{ "name": "Floor", "position": [0, -1, 0],
          "components": { "BoxCollider": { "size": [40, 0.2, 40], "centre": [0, -0.1, 0] } } },
        { "name": "Plank", "position": [0, 0.5, 6],
          "components": { "BoxCollider": { "size": [2, 0.1, 2], "centre": [0, -0.05, 0] } } },
        { "name": "Car", "position": [4, 3, 0], "components": { "SimpleMove": { "AngularSpeed": 90 } } },
        { "name": "Climber", "position": [0, 0, 6], "components": { "SimpleMove": {} } },
        { "name": "Flier", "position": [30, 2, 0], "components": { "SimpleMove": {} } }])");
    StepSeconds(1);
    const Vec3 car = Scenes::FindObject("Car")->GetPosition();
    EXPECT_NEAR(car.y, -1, 0.001f);
    EXPECT_NEAR(glm::length(Vec2(car.x, car.z)), 4, 0.001f);
    // One second at 90 degrees a second is a quarter turn. It leads from +x towards -z, hence the
    // minus sign before z.
    EXPECT_NEAR(glm::degrees(std::atan2(-car.z, car.x)), 90, 2);
    EXPECT_NEAR(Scenes::FindObject("Climber")->GetPosition().y, 0.5f, 0.001f);
    const Vec3 flier = Scenes::FindObject("Flier")->GetPosition();
    EXPECT_EQ(flier.y, 2);
    EXPECT_NEAR(glm::length(Vec2(flier.x, flier.z)), 30, 0.01f);
}

TEST_F(Presentation, AThingThatStraysFiveUnitsOrMoreIsPutBack)
{
    const Vec3 start { 1, 2, 3 };
    LoadObjects(
        R"([{ "name": "Carton", "position": [1, 2, 3], "components": { "ResetPosition": {} } }])");
    const Ref<SceneObject> carton = Scenes::FindObject("Carton");
    // The first offset is about 4.92 long and stays. The second is exactly 5, the least that is
    // put back. The other two show that a fall is measured like a move along the floor.
    for (const auto& [offset, isPutBack] : { std::pair(Vec3(3, 0, 3.9f), false),
             { Vec3(3, 0, 4), true }, { Vec3(0, -4.99f, 0), false }, { Vec3(0, -6, 0), true } }) {
        // Each case sets out from the start again, so none depends on whether the one before was
        // put back.
        carton->SetPosition(start + offset);
        Step();
        EXPECT_EQ(carton->GetPosition(), isPutBack ? start : start + offset)
            << offset.x << ", " << offset.y << ", " << offset.z;
    }
}

// An animator left off in its file is switched on as its object wakes, and so takes up its states;
// without an animator beside it the component does nothing.
TEST_F(Presentation, AnAnimatorLeftOffInItsFileIsSwitchedOnAsItWakes)
{
    LoadObjects(R"([
        { "name": "Sign", "components": { "EnableAnimator": {}, "Animator": { "enabled": false,
            "controller": { "defaultState": "Sway", "states": { "Sway": { "tracks": {
                "offset": [[0, [0, 0, 0]], [1, [4, 0, 0]]] } } } } } } },
        { "name": "Bare", "components": { "EnableAnimator": {} } }
    ])");
    // This is checked before any frame has run, so the switch must happen while the objects load.
    EXPECT_TRUE(Get<Animator>("Sign")->IsEnabled());
    StepSeconds(0.5f);
    // The track moves 4 units in a second, so about half of that is due by now; the low bound
    // leaves room for the exact frame.
    EXPECT_GT(Scenes::FindObject("Sign")->GetLocalPosition().x, 1.0f);
}

// A button's face and lip take their colours from its set as it first shows, and again when asked,
// from the set it has or from one it is handed; without a set its colours stay as they are.
TEST_F(Presentation, AButtonIsPaintedFromItsColourSet)
{
    WriteAsset("Configs/Buttons/Sea.json",
        R"({ "type": "UIButtonDecoratorData", "mainColor": "#2FB5AE", "shadowColor": "#1E7F7A" })");
    // This set names no colours, so painting from it shows the defaults: a white face on a grey
    // lip.
    WriteAsset("Configs/Buttons/Plain.json", R"({ "type": "UIButtonDecoratorData" })");
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {} }, "children": [
        { "name": "Button", "components": { "Image": {},
            "UIButtonDecorator": { "decoratorData": "Configs/Buttons/Sea", "bgGraphics": ["Face"],
                "shadowGraphics": ["."] } },
          "children": [{ "name": "Face", "components": { "Image": {} } }] },
        { "name": "Bare", "components": { "Image": { "colour": "#F2665C" }, "UIButtonDecorator": {
            "bgGraphics": ["."] } } } ] }])");
    // Gives the face's colour "on" the lip's, so that one comparison covers both.
    const auto colours = [](std::string_view button) {
        const std::string path = fmt::format("Hud/{}", button);
        return Get<Image>(path + "/Face")->GetColour().ToHex() + " on "
            + Get<Image>(path)->GetColour().ToHex();
    };
    const Ref<UIButtonDecorator> button = Get<UIButtonDecorator>("Hud/Button");
    EXPECT_EQ(colours("Button"), "#2FB5AEFF on #1E7F7AFF");

    // The face is blackened first, so the next check can pass only if the update really paints it
    // again.
    Get<Image>("Hud/Button/Face")->SetColour({ 0, 0, 0, 1 });
    button->UpdateDecorator();
    EXPECT_EQ(colours("Button"), "#2FB5AEFF on #1E7F7AFF");

    button->UpdateDecorator(Assets::Load<UIButtonDecoratorData>("Configs/Buttons/Plain"));
    EXPECT_EQ(colours("Button"), "#FFFFFFFF on #808080FF");

    const Ref<UIButtonDecorator> bare = Get<UIButtonDecorator>("Hud/Bare");
    // Neither the plain call nor one handed an empty set may touch the colour that the image had
    // in its file.
    bare->UpdateDecorator();
    bare->UpdateDecorator({});
    EXPECT_EQ(Get<Image>("Hud/Bare")->GetColour().ToHex(), "#F2665CFF");
}

// A button that is switched on in the middle of a frame, as a pop-up's are when a routine opens it,
// is drawn that frame already in its colours, not bare white.
TEST_F(Presentation, AButtonIsPaintedBeforeItIsFirstDrawn)
{
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {} }, "children": [
        { "name": "Blue", "template": "Prefabs/Widgets/PaintedButton", "active": false,
          "with": { "colour": "Blue" } } ] }])");
    // No frame is stepped between this and the check, so the colour must be set by the switching
    // on itself.
    Scenes::FindObject("Hud/Blue")->SetActive(true);
    EXPECT_EQ(Get<Image>("Hud/Blue/Face")->GetColour().ToHex(), "#3E8EF0FF");
}

} // namespace
