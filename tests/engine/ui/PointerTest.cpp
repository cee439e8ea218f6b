/*
 * Drives simulated fingers over canvases and checks which object hears of a press, release, click
 * or drag. The fixture puts a full-screen pad behind a button, with an inactive cover above them;
 * the tests change that scene or load more canvases on top. Results are read from two places: the
 * click counter shared by the counted buttons, and the diary in which the pad writes its events in
 * order of arrival. The screen is 540 by 960 here, so canvas units are halved into pixels.
 */
#include "engine/render/Graphics.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace {

// Records pointer events as text, so that one string comparison checks their kind, finger and
// order together.
class PointerDiary : public Component, public IPointerHandler, public IDragHandler {
public:
    std::string entries;

    void OnPointerDown(const PointerEvent& pointer) override { Note("down", pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { Note("up", pointer); }
    void OnPointerClick(const PointerEvent& pointer) override { Note("click", pointer); }
    void OnBeginDrag(const PointerEvent& pointer) override { Note("begin", pointer); }
    void OnDrag(const PointerEvent& pointer) override { Note("drag", pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { Note("end", pointer); }
    // Called by name from a scene file, which is why it is listed in METHODS. It carries no finger
    // number, unlike the pointer entries.
    void Ring() { entries += "ring "; }

private:
    void Note(const std::string& what, const PointerEvent& pointer)
    {
        // Finger 0 going down adds "down0 ", with the space at the end that expected strings must
        // also have.
        entries += what + std::to_string(pointer.pointerId) + " ";
    }

    COMPONENT(PointerDiary, Component);
    METHODS(Ring);
};

class Pointers : public EngineTest, public Tracked {
protected:
    Pointers()
    {
        // Later siblings lie in front, so Buy is hit before Pad where they overlap. Cover is
        // loaded inactive and stays out of the way until a test switches it on.
        LoadObjects(R"([
            { "name": "Hud", "components": { "Canvas": {}, "CanvasGroup": {} }, "children": [
                { "name": "Pad", "components": { "Graphic": {}, "PointerDiary": {} } },
                { "name": "Buy", "template": "Prefabs/UI/Button" } ] },
            { "name": "Cover", "active": false, "components": { "Canvas": {} }, "children": [
                { "name": "Dim", "template": "Prefabs/UI/Backdrop" } ] } ])");
        m_buy = Get<Button>("#Buy");
        m_pad = Get<PointerDiary>("#Pad");
        Count(m_buy);
    }

    // Counted buttons all raise the same m_clicks, so a test with several of them learns that one
    // was clicked, but not which.
    void Count(Ref<Button> button)
    {
        button->OnClick().Subscribe(this, [this] { ++m_clicks; });
    }

    // Starts the counter afresh and asks for exactly one click, so a double report fails just as a
    // missing one does. Afterwards m_clicks holds the result of this tap alone.
    bool TapClicks(std::string_view path = "#Buy")
    {
        m_clicks = 0;
        m_finger.Tap(path);
        return m_clicks == 1;
    }

    Finger m_finger;
    Ref<Button> m_buy;
    Ref<PointerDiary> m_pad;
    int m_clicks = 0;
};

TEST_F(Pointers, AButtonIsSelectedAndSquashedOnThePressAndClicksOnTheRelease)
{
    // The squash has to play and spring back even while the engine is frozen.
    m_engine.SetFrozen(true);
    m_finger.Press(m_buy->GetObject());
    EXPECT_EQ(EventSystem::Get().GetSelected(), m_buy->GetObject());
    EXPECT_LT(m_buy->GetSquashScale().y, 0.96f);
    EXPECT_EQ(m_clicks, 0);

    m_finger.Release();
    EXPECT_EQ(m_clicks, 1);
    StepSeconds(1);
    EXPECT_EQ(m_buy->GetSquashScale(), Vec2(1));
    EXPECT_EQ(m_pad->entries, "");

    m_finger.Press(m_buy->GetObject());
    // The finger leaves the button before it is lifted, so the count stays at 1.
    m_finger.DragBy({ 0, 200 });
    m_finger.Release();
    EXPECT_EQ(m_clicks, 1);

    // A press on something that cannot be selected clears the selection.
    m_finger.Tap(Vec2(10, 10));
    EXPECT_FALSE(EventSystem::Get().GetSelected());
}

TEST_F(Pointers, AButtonShowsItsStateInItsColoursAndCallsTheMethodThatItsFileNames)
{
    // Bell is 300 units wide in the centre of the screen, so the middle pixel shows its tint. A
    // fadeDuration of 0 removes the blend, which would otherwise give in-between colours. The
    // target ".." is Desk, which holds the diary.
    LoadObjects(R"([{ "name": "Desk", "components": { "Canvas": {}, "PointerDiary": {} },
        "children": [{ "name": "Bell", "components": { "RectTransform": { "size": 300 },
            "Image": {}, "Button": {
                "colours": { "pressed": "#FF0000", "disabled": "#0000FF", "fadeDuration": 0 },
                "onClick": [{ "target": "..", "call": "Ring" }] } } }] }])");
    const Ref<SceneObject> bell = Scenes::FindObject("Desk/Bell");
    const auto middle = [] {
        const Picture picture = Graphics::Capture();
        return picture.At(picture.size.x / 2, picture.size.y / 2);
    };
    EXPECT_EQ(middle(), (Pixel { 255, 255, 255, 255 }));
    m_finger.Press(bell);
    EXPECT_EQ(middle(), (Pixel { 255, 0, 0, 255 }));
    m_finger.Release();
    Step();
    EXPECT_EQ(middle(), (Pixel { 255, 255, 255, 255 }));
    EXPECT_EQ(Get<PointerDiary>("Desk")->entries, "ring ");
    bell->GetComponent<Button>()->SetInteractable(false);
    Step();
    EXPECT_EQ(middle(), (Pixel { 0, 0, 255, 255 }));
}

TEST_F(Pointers, LocksAndCoversStopAClick)
{
    m_buy->SetInteractable(false);
    EXPECT_FALSE(TapClicks());
    // A disabled button still takes the press: nothing falls through to the pad behind it.
    EXPECT_EQ(m_pad->entries, "");
    m_buy->SetInteractable(true);

    const Ref<CanvasGroup> group = Get<CanvasGroup>("Hud");
    // Each setter is switched back on before the next is tried, so that either one alone is shown
    // to stop the click.
    for (const auto setter : { &CanvasGroup::SetInteractable, &CanvasGroup::SetBlocksRaycasts }) {
        (*group.*setter)(false);
        EXPECT_FALSE(TapClicks());
        (*group.*setter)(true);
    }

    // With equal sorting orders the canvas loaded later is in front. A higher order brings Hud
    // forward, then a higher layer beats that order, and at last a Dim that is no raycast target
    // lets the tap through.
    Scenes::FindObject("Cover")->SetActive(true);
    EXPECT_FALSE(TapClicks());
    Get<Canvas>("Hud")->SetSortingOrder(1);
    EXPECT_TRUE(TapClicks());
    Get<Canvas>("Cover")->SetSortingLayer("PopUpInfo");
    EXPECT_FALSE(TapClicks());
    Get<Graphic>("#Dim")->SetRaycastTarget(false);
    EXPECT_TRUE(TapClicks());
}

TEST_F(Pointers, EachFingerEndsWhereItBegan)
{
    Finger second(1);
    m_finger.Press(Vec2(10, 10));
    second.Tap(Vec2(50, 10));
    // The drag ends over the button, but its events belong to the pad where the press began. The
    // pad gets up0 and end0 although it is switched off before the release, and neither object is
    // clicked.
    m_finger.DragTo(Finger::PositionOf(m_buy->GetObject()));
    m_pad->GetObject()->SetActive(false);
    m_finger.Release();
    EXPECT_EQ(m_pad->entries, "down0 down1 up1 click1 begin0 drag0 up0 end0 ");
    EXPECT_EQ(m_clicks, 0);

    m_finger.Press(m_buy->GetObject());
    // The pressed object is gone by the time of the release, which must cope with that and click
    // nothing.
    m_buy->GetObject()->DestroyImmediately();
    m_finger.Release();
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(Pointers, AListTakesADragFromItsButtonsGlidesAndKeepsToItsEnds)
{
    LoadObjects(R"([{ "name": "Shop", "components": { "Canvas": {} }, "children": [
        { "name": "List", "template": "Prefabs/UI/ScrollList",
          "with": { "margins": [0, 700, 0, 700] } } ] }])");
    const Ref<ScrollView> list = Get<ScrollView>("#List");
    const Ref<SceneObject> content = list->GetContent()->GetObject();
    for (int i = 0; i < 6; ++i) {
        Count(Template<Button>("Prefabs/UI/Button").Instantiate(content));
    }
    // The view is 1920 - 2 * 700 = 520 units high and each button takes 150 + 16. Child 2 spans
    // 332 to 482 and is visible; child 5 starts at 830 and is not.
    EXPECT_TRUE(Finger::CanReach(content->GetChild(2)));
    EXPECT_FALSE(Finger::CanReach(content->GetChild(5)));

    m_finger.Press(content->GetChild(2));
    m_finger.DragBy({ 0, 100 }, 4);
    // 100 pixels at a scale of 0.5 are 200 units.
    EXPECT_NEAR(list->GetOffset(), 200, 0.1f);
    m_finger.Release();
    StepSeconds(2);
    EXPECT_EQ(m_clicks, 0);
    // The glide stops at the end of the list: content of 980 less the view of 520 gives 460. The
    // press on a button became the list's drag, so it did not click.
    EXPECT_NEAR(list->GetOffset(), 6 * 150 + 5 * 16 - 520, 0.1f);

    m_finger.Tap(content->GetChild(5));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Pointers, ClearPixelsCanLetAPressThrough)
{
    LoadObjects(R"([{ "name": "Top", "components": { "Canvas": {} }, "children": [
        { "name": "Disc", "components": { "RectTransform": { "size": 200 },
            "Image": { "sprite": "Sprites/Markers/Disc", "alphaHitThreshold": 0.5 } } } ] }])");
    EXPECT_FALSE(TapClicks());
    // The disc is 100 pixels wide on screen. The point (47, 35) from its centre is inside the
    // square, since both are below 50, but outside the circle, at a distance of about 58.6. There
    // the sprite is clear and Buy gets the tap.
    m_finger.Tap(Vec2(270 + 47, 480 + 35));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Pointers, AWorldCanvasIsPressedThroughTheCamera)
{
    // Buy lies in the middle of the screen and would otherwise take the last tap.
    Scenes::FindObject("Hud")->SetActive(false);
    LoadObjects(R"([
        { "name": "Eye", "tag": "MainCamera", "components": { "Camera": {} } },
        { "name": "Sign", "position": [1, 2, 8], "rotation": [20, 30, 0], "scale": 0.005,
          "components": { "Canvas": { "space": "WORLD" } },
          "children": [{ "name": "Far", "template": "Prefabs/UI/Button" }] } ])");
    Count(Get<Button>("#Far"));
    EXPECT_TRUE(TapClicks("#Far"));
    // Sign stands to one side of the view, so a tap in the middle misses it and the count stays at
    // 1 from the tap before.
    m_finger.Tap(Vec2(270, 480));
    EXPECT_EQ(m_clicks, 1);
}

} // namespace
