/*
 * Checks what a joystick, an offset control and two drag controls send to their target as one
 * finger moves. PressWith builds the scene for the control under test, registers the target and
 * presses; Expect then drags the held finger from row to row. Distances are in pixels from the
 * press, while the values sent are fractions of the stick's reach or of the screen width.
 */
#include "engine/scene/Registration.h"
#include "framework/controls/DragControls.h"
#include "framework/controls/VirtualJoystick.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

#include <fmt/core.h>

using namespace VXGameplay;

namespace {

// The three interfaces share these method signatures, so one set of overrides serves whichever
// control is tested.
struct Steered : Component, IJoyControllable, IOffsetControllable, IDragControllable {
    void ControlChanged(Vec2 offset) override { last = offset.x; }
    void ControlStart() override { isHeld = true; }
    void ControlStop() override { isHeld = false; }

    // Empty until something is sent, which keeps "nothing sent" apart from a value of 0.
    std::optional<float> last;
    bool isHeld = false;

    COMPONENT(Steered, Component);
};

// Stands for no report; it works because no row expects a negative value.
constexpr float NOTHING = -1;

/// On a screen 1000 pixels wide, with the finger down at x = 100.
class TouchControls : public EngineTest {
protected:
    template <class Control>
    Ref<Control> PressWith(std::string_view fields = "")
    {
        // The size is set before loading and the target registered before the press, or it would
        // miss ControlStart. Doubled braces are fmt's escape for single ones; the fields go in as
        // they are, inside the component's own braces.
        m_engine.SetScreenSize({ 1000, 1800 });
        LoadObjects(fmt::format(R"([
            {{ "components": {{ "Canvas": {{}} }}, "children": [
                {{ "template": "Prefabs/Controls/TouchArea" }}, {{ "template": "Prefabs/Controls/Joystick" }} ] }},
            {{ "name": "Figure", "components": {{ "Steered": {{}}, "{}": {{ {} }} }} }} ])",
            TypeName<Control>(), fields));
        m_target = Get<Steered>("Figure");
        Get<Control>("Figure")->RegisterControllable(m_target);
        m_finger.Press(Vec2(100, 500));
        EXPECT_TRUE(m_target->isHeld);
        return Get<Control>("Figure");
    }

    /// Each row is a distance from the press and what the target should then be sent.
    void Expect(std::initializer_list<std::pair<float, float>> rows)
    {
        for (const auto& [pixels, expected] : rows) {
            // Cleared for each row, so a value left from the row before cannot pass for a new one.
            // The finger stays down between rows, so their order matters.
            m_target->last.reset();
            m_finger.DragTo({ 100 + pixels, 500 });
            EXPECT_NEAR(m_target->last.value_or(NOTHING), expected, 1e-4f) << pixels;
        }
    }

    Ref<Steered> m_target;
    Finger m_finger;
};

TEST_F(TouchControls, TheStickStaysLiveOnceItHasLeftTheDeadZone)
{
    PressWith<VirtualJoystick>();
    // The stick reaches 200 pixels: 60 / 200 = 0.3, and 500 is held to 1. The 40 lies in the dead
    // zone, but once that has been left even 10 counts, as 0.05.
    Expect({ { 40, NOTHING }, { 60, 0.3f }, { 500, 1 }, { 10, 0.05f } });
    m_finger.Release();
    EXPECT_FALSE(m_target->isHeld);
}

TEST_F(TouchControls, OrRestsWheneverItIsInside)
{
    PressWith<VirtualJoystick>(R"("deadZoneOnlyOnFirstDrag": false)");
    // Here the dead zone applies throughout, so coming back to 10 sends 0.
    Expect({ { 60, 0.3f }, { 10, 0 } });
}

TEST_F(TouchControls, AFollowingBaseTrailsTheFingerAndGoesWhenTheStickIsSwitchedOff)
{
    const auto stick = PressWith<VirtualJoystick>(
        R"("followInput": true, "uiVisuals": "#Base", "uiHandle": "#Handle")");
    Expect({ { 500, 1 } });
    // The finger is at 600 with the handle under it, and the base follows 200 behind, the full
    // reach of the stick.
    EXPECT_THAT(Finger::PositionOf(Scenes::FindObject("#Base")), IsNear(Vec2(400, 500), 0.01f));
    EXPECT_THAT(Finger::PositionOf(Scenes::FindObject("#Handle")), IsNear(Vec2(600, 500), 0.01f));
    stick->SetEnabled(false);
    EXPECT_FALSE(m_target->isHeld || Scenes::FindObject("#Base")->IsActive());
}

TEST_F(TouchControls, AnOffsetIsMeasuredFromThePressAndEndsWithTheArea)
{
    PressWith<OffsetControl>();
    // Fractions of the width, counted from the press: 60 / 1000, then 80 / 1000.
    Expect({ { 40, NOTHING }, { 60, 0.06f }, { 80, 0.08f } });
    // The finger is never lifted, so switching off the area has to end the hold.
    Scenes::FindObject("#TouchArea")->SetActive(false);
    EXPECT_FALSE(m_target->isHeld || TouchArea::IsInputDown());
}

TEST_F(TouchControls, ADragIsMeasuredFromTheLastReport)
{
    PressWith<DragControl>();
    // The first report covers the whole 60, including the part in the dead zone. The next covers
    // only the 20 since then.
    Expect({ { 40, NOTHING }, { 60, 0.06f }, { 80, 0.02f } });
}

TEST_F(TouchControls, TheSecondDragHasNoDeadZone)
{
    PressWith<DragControlV2>(R"("factor": 2)");
    // 10 / 1000 * 2 = 0.02. The second row does not move the finger, and 0 is sent rather than
    // nothing.
    Expect({ { 10, 0.02f }, { 10, 0 } });
}

} // namespace
