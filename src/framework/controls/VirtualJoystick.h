#pragma once

#include "framework/controls/Controllable.h"
#include "framework/controls/TouchArea.h"

class Canvas;

namespace VXGameplay {

/// A stick that appears where the finger comes down. Its target gets a vector from the base toward
/// the finger, whose length reaches `m_factor` at the rim. Sizes are in screen widths.
class VirtualJoystick : public BaseBehaviour {
public:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    void RegisterControllable(Ref<IJoyControllable> target, bool useFixedUpdate = false);
    void DeregisterControllble() { m_controllable = {}; }
    /// The two visuals lie on `canvas`, a screen canvas.
    void RegisterUIVisuals(Ref<SceneObject> base, Ref<SceneObject> handle, Ref<Canvas> canvas);

    /// Switching it off during a press ends the press.
    void ToggleInputEnabled(bool enabled);
    void UpdateFollowDistance(float distance) { m_joystickSize = distance; }
    /// Brings the base under the finger, and tells the target that the stick is at rest.
    void ResetStickPosition();

private:
    void OnInput(TouchArea::PressType type);
    void Press();
    void Release();
    void Evaluate();
    void PlaceVisuals();

    float m_joystickSize = 0.2f;
    float m_deadZone = 0.05f;
    float m_factor = 1;
    /// At full tilt the base is dragged along behind the finger.
    bool m_followInput = false;
    /// Once the stick has left the dead zone, it stays live down to the centre.
    bool m_deadZoneOnlyOnFirstDrag = true;
    Ref<Canvas> m_canvas;
    Ref<SceneObject> m_uiVisuals;
    Ref<SceneObject> m_uiHandle;

    Ref<IJoyControllable> m_controllable;
    Vec2 m_initialMousePress;
    Vec2 m_screenOffset;
    bool m_mouseDown = false;
    bool m_moving = false;
    bool m_useFixedUpdate = false;
    bool m_inputEnabled = false;

    COMPONENT(VirtualJoystick, BaseBehaviour, m_joystickSize, m_deadZone, m_factor, m_followInput,
        m_deadZoneOnlyOnFirstDrag, m_canvas, m_uiVisuals, m_uiHandle);
};

} // namespace VXGameplay
