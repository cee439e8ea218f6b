/*
 * Checks where rectangles land on the screen once canvases, anchors, groups and text have been
 * laid out. The tests load a scene from JSON, change it through setters, raw fields or the scene
 * tree, and compare the rectangles found by name with expected pixels. A Step or RebuildLayout
 * between the change and the check brings the layout up to date. Sizes in the JSON are canvas
 * units, which differ from pixels by the canvas scale, and y runs upwards from the bottom left.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace {

class Layout : public EngineTest {
protected:
    // At this size the canvas scale is 1, so JSON units equal pixels until a test picks another
    // size.
    Layout() { m_engine.SetScreenSize({ 1080, 1920 }); }

    static Ref<RectTransform> Rectangle(const std::string& name)
    {
        return Get<RectTransform>("#" + name);
    }

    static void ExpectOnScreen(const std::string& name, Vec2 min, Vec2 max)
    {
        EXPECT_THAT(Rectangle(name)->GetScreenRect().min, IsNear(min, 0.01f)) << name;
        EXPECT_THAT(Rectangle(name)->GetScreenRect().max, IsNear(max, 0.01f)) << name;
    }
};

TEST_F(Layout, AnchorsFollowTheScreen)
{
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {} }, "children": [
        { "name": "Corner", "components": { "RectTransform":
            { "anchor": "TOP_RIGHT", "position": [-20, -40], "size": [200, 100] } } },
        { "name": "Foot", "components": { "RectTransform":
            { "anchor": "STRETCH_BOTTOM", "size": [0, 100], "margins": [20, 0, 60, 0] } } } ] }])");
    ExpectOnScreen("Corner", { 860, 1780 }, { 1060, 1880 });

    // The scale is the smaller of width / 1080 and height / 1920, here min(0.5, 0.656) = 0.5.
    // Corner keeps its distance from the top right: 540 - 20 * 0.5 = 530 and 1260 - 40 * 0.5 =
    // 1240.
    m_engine.SetScreenSize({ 540, 1260 });
    Step();
    ExpectOnScreen("Corner", { 430, 1190 }, { 530, 1240 });
    ExpectOnScreen("Foot", { 10, 0 }, { 510, 50 });

    // Now the height decides: min(1.48, 0.5) = 0.5. Foot spans the width between its margins, from
    // 20 * 0.5 = 10 to 1600 - 60 * 0.5 = 1570.
    m_engine.SetScreenSize({ 1600, 960 });
    Step();
    ExpectOnScreen("Foot", { 10, 0 }, { 1570, 50 });

    // The bottom edge of the canvas rises to 0.25 * 960 = 240 and has to carry Foot with it.
    Rectangle("Hud")->SetAnchors({ { 0, 0.25f }, { 1, 1 } });
    Step();
    ExpectOnScreen("Foot", { 10, 240 }, { 1570, 290 });
}

TEST_F(Layout, DirectMovesAndAnimatedFieldsLast)
{
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {} }, "children": [
        { "name": "Coin", "components": { "RectTransform":
            { "anchor": "BOTTOM_LEFT", "size": 10 } } } ] }])");
    // A move made on the object, past the RectTransform, must be taken over as its anchored
    // position; a rebuild that put the old position back would undo it.
    Rectangle("Coin")->GetObject()->SetPosition({ 300, 400, 0 });
    Rectangle("Hud")->RebuildLayout();
    EXPECT_EQ(Rectangle("Coin")->GetAnchoredPosition(), Vec2(300, 400));

    *Rectangle("Coin")->GetFields().Find("position")->As<Vec2>() = { 50, 60 };
    // The field was written through a pointer, as an animation would, so no setter could mark the
    // layout as stale. The Step has to notice the new value by itself.
    Step();
    ExpectOnScreen("Coin", { 50, 60 }, { 60, 70 });
}

TEST_F(Layout, ACanvasMadeApartAndMovedIntoAnotherIsNotScaledTwice)
{
    m_engine.SetScreenSize({ 540, 960 });
    WriteAsset("Prefabs/Sheet.json", R"({ "components": { "Canvas": { "overrideSorting": true } },
        "children": [{ "name": "Box", "components": { "RectTransform": { "size": 200 } } }] })");
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {} } }])");
    for (const Keep keep : { Keep::LOCAL, Keep::WORLD }) {
        // The sheet is first a root canvas with a scale of its own and becomes a nested one when
        // it gets a parent. Box must end at 200 * 0.5 = 100 pixels around the centre (270, 480); a
        // scale applied twice would leave 50.
        const Ref<SceneObject> sheet = Template<>("Prefabs/Sheet").Instantiate();
        sheet->SetParent(Scenes::FindObject("Hud"), keep);
        Step();
        ExpectOnScreen("Box", { 220, 430 }, { 320, 530 });
        // Removed at once, so that the next round's lookup of Box cannot find this one.
        sheet->DestroyImmediately();
    }
}

TEST_F(Layout, AGroupLinesUpItsActiveChildrenAndGrowsWithTheirText)
{
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {} }, "children": [
        { "name": "List", "components": {
            "RectTransform": { "anchor": "TOP_LEFT", "size": [300, 0], "fit": "HEIGHT" },
            "LayoutGroup": { "spacing": 10, "padding": [20, 20, 20, 20], "fillAcross": true } },
          "children": [
            { "name": "First", "components": { "RectTransform": { "size": 100 } } },
            { "name": "Second", "components": { "RectTransform": { "size": 50 } } },
            { "name": "Words", "components": {
                "RectTransform": { "fit": "HEIGHT" }, "Text": { "text": "One" } } } ] } ] }])");
    // Padding leaves 300 - 20 - 20 = 260 across, which fillAcross gives to the children. First
    // starts 20 below the top, and Second follows after a gap of 10, at 1800 - 10 = 1790.
    ExpectOnScreen("First", { 20, 1800 }, { 280, 1900 });
    ExpectOnScreen("Second", { 20, 1740 }, { 280, 1790 });
    const float line = Rectangle("Words")->GetSize().y;

    Get<Text>("#Words")->SetText("Wonderful wooden");
    Step();
    // The new text wraps onto two lines. The rest of the height is 20 + 100 + 10 + 50 + 10 + 20 =
    // 210.
    EXPECT_NEAR(Rectangle("List")->GetSize().y, 210 + 2 * line, 0.01f);

    // An inactive child gives up its gap as well as its height, so Second moves up to the top
    // padding.
    Scenes::FindObject("#First")->SetActive(false);
    Rectangle("List")->RebuildLayout();
    ExpectOnScreen("Second", { 20, 1850 }, { 280, 1900 });

    EXPECT_THAT(ListOverflowingTexts(), testing::IsEmpty());
    // A single word has no place to wrap, so it sticks out of the 260 units and is listed with its
    // path.
    Get<Text>("#Words")->SetText("Incomprehensibilities");
    EXPECT_THAT(
        ListOverflowingTexts(), testing::ElementsAre("Hud/List/Words: Incomprehensibilities"));
}

} // namespace
