/*
 * Turns a press of the touch area into a stick. OnInput starts and ends the press through Press
 * and Release, and between them Evaluate runs from either Update or FixedUpdate, as
 * m_useFixedUpdate says, to send the tilt and move the visuals. Positions are kept in pixels, so
 * the sizes are multiplied by the screen width on each evaluation.
 */
#include "framework/controls/VirtualJoystick.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace VXGameplay {

void VirtualJoystick::OnEnable()
{
    TouchArea::Input.Subscribe(this, &VirtualJoystick::OnInput);
}

void VirtualJoystick::Start()
{
    if (!m_controllable) {
        m_controllable = GetComponent<IJoyControllable>();
    }
    // OnInput ignores events until m_inputEnabled is set below, so a press that began before this
    // point is taken up here.
    if (m_controllable && TouchArea::IsInputDown()) {
        Press();
    }
    m_inputEnabled = true;
}

void VirtualJoystick::FixedUpdate()
{
    if (m_useFixedUpdate) {
        Evaluate();
    }
}

void VirtualJoystick::Update()
{
    if (!m_useFixedUpdate) {
        Evaluate();
    }
}

void VirtualJoystick::OnDisable()
{
    TouchArea::Input.Unsubscribe(this, &VirtualJoystick::OnInput);
    // The release will not be heard, so the visuals must go now or they would stay on the screen.
    if (m_mouseDown) {
        Release();
    }
}

void VirtualJoystick::RegisterControllable(Ref<IJoyControllable> target, bool useFixedUpdate)
{
    m_controllable = target;
    m_useFixedUpdate = useFixedUpdate;
}

void VirtualJoystick::RegisterUIVisuals(
    Ref<SceneObject> base, Ref<SceneObject> handle, Ref<Canvas> canvas)
{
    m_uiVisuals = base;
    m_uiHandle = handle;
    m_canvas = canvas;
    // Visuals that arrive during a press show at once, since Press has already run without them.
    if (m_mouseDown) {
        PlaceVisuals();
    }
}

void VirtualJoystick::ToggleInputEnabled(bool enabled)
{
    m_inputEnabled = enabled;
    // OnInput will now ignore the finger's release, so the press has to end here.
    if (!enabled && m_mouseDown) {
        Release();
    }
}

void VirtualJoystick::ResetStickPosition()
{
    if (m_controllable) {
        m_controllable->ControlChanged({});
    }
    m_initialMousePress = Input::GetPosition();
}

void VirtualJoystick::OnInput(TouchArea::PressType type)
{
    if (!m_controllable || !m_inputEnabled) {
        return;
    }
    if (type == TouchArea::PressType::DOWN) {
        Press();
    } else {
        Release();
    }
}

void VirtualJoystick::Press()
{
    m_mouseDown = true;
    m_controllable->ControlStart();
    m_initialMousePress = Input::GetPosition();
    // Cleared before the visuals are placed, or the handle would first appear where the last press
    // left it.
    m_screenOffset = {};
    PlaceVisuals();
}

void VirtualJoystick::Release()
{
    m_mouseDown = false;
    m_moving = false;
    // The target can be deregistered during a press, and the visuals must still be hidden then.
    if (m_controllable) {
        m_controllable->ControlStop();
    }
    if (m_uiVisuals) {
        m_uiVisuals->SetActive(false);
        m_uiHandle->SetActive(false);
    }
}

void VirtualJoystick::Evaluate()
{
    if (!m_mouseDown || !m_controllable) {
        return;
    }
    const auto screenWidth = static_cast<float>(Engine::Get().GetScreenSize().x);
    const float radius = m_joystickSize * screenWidth;
    const Vec2 travel = Input::GetPosition() - m_initialMousePress;
    m_screenOffset = travel;
    // On a screen 1000 wide the default dead zone is 50 pixels: 60 sets the stick moving, and a
    // return to 20 keeps it live only with m_deadZoneOnlyOnFirstDrag.
    m_moving =
        glm::length(travel) > m_deadZone * screenWidth || (m_moving && m_deadZoneOnlyOnFirstDrag);
    if (m_moving) {
        m_screenOffset = Maths::ClampLength(travel, radius);
        if (m_followInput) {
            // The base moves by what the clamp cut off: with a radius of 200 and a travel of 300
            // it follows by 100, so the finger is at the rim again and turning back reduces the
            // tilt at once.
            m_initialMousePress += travel - m_screenOffset;
        }
        PlaceVisuals();
        // Pixels become a share of the radius: 100 of 200 sends half of m_factor.
        m_controllable->ControlChanged(m_screenOffset * Maths::Divide(m_factor, radius));
    } else if (!m_deadZoneOnlyOnFirstDrag) {
        // Inside the dead zone the target is told to rest, while the handle still follows the
        // finger.
        m_controllable->ControlChanged({});
        PlaceVisuals();
    }
}

void VirtualJoystick::PlaceVisuals()
{
    if (!m_uiVisuals) {
        return;
    }
    // On a screen canvas, world positions are screen pixels.
    m_uiVisuals->SetActive(true);
    m_uiVisuals->SetPosition(Vec3(m_initialMousePress, 0));
    m_uiHandle->SetActive(true);
    m_uiHandle->SetPosition(Vec3(m_initialMousePress + m_screenOffset, 0));
}

} // namespace VXGameplay
