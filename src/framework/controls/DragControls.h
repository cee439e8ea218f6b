#pragma once

#include "framework/controls/Controllable.h"
#include "framework/controls/TouchArea.h"

namespace VXGameplay {

/// Follows a press of the touch area and reports the finger's travel to one target. Without a
/// target it ignores presses.
class TravelControl : public BaseBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    /// A target that is cleared during a press hears no stop.
    void DeregisterControllble() { m_controllable = {}; }
    /// During a press, measures from where the finger is now.
    void ResetOffset();

    float Factor() const { return m_factor; }
    void SetFactor(float factor) { m_factor = factor; }

protected:
    bool IsSteering() const { return m_mouseDown && m_controllable; }
    void OnInput(TouchArea::PressType type);
    /// Sends the travel once it has exceeded `deadZone` in this press, and answers whether it did.
    bool SendTravel(float deadZone);

    Ref<IControllable> m_controllable;

private:
    float m_factor = 1;
    Vec2 m_initialMousePress;
    bool m_mouseDown = false;
    bool m_moving = false;

    COMPONENT(TravelControl, BaseBehaviour, m_factor);
};

/// Reports the whole offset from the press, in every frame.
class OffsetControl : public TravelControl {
public:
    /// Takes up a press that is already under way.
    void Start() override;
    void Update() override { SendTravel(m_deadZone); }

    void RegisterControllable(Ref<IOffsetControllable> target) { m_controllable = target; }

private:
    float m_deadZone = 0.05f;

    COMPONENT(OffsetControl, TravelControl, m_deadZone);
};

/// Reports the travel since the last report; the first holds all of the dead zone.
class DragControl : public TravelControl {
public:
    void Update() override;

    void RegisterControllable(Ref<IDragControllable> target) { m_controllable = target; }

private:
    float m_deadZone = 0.05f;

    COMPONENT(DragControl, TravelControl, m_deadZone);
};

/// Reports the travel of every frame of a press, even when there was none.
class DragControlV2 : public TravelControl {
public:
    void Update() override;

    void RegisterControllable(Ref<IDragControllable> target) { m_controllable = target; }

    COMPONENT(DragControlV2, TravelControl);
};

} // namespace VXGameplay
