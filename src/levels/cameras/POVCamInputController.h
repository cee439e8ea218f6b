#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/controls/Controllable.h"

class CameraOrbit;
class VirtualCamera;

namespace VXGameplay {
class DragControlV2;
}

/// Lets a drag turn the virtual camera beside it for as long as that is the one shown. Let go in
/// motion, the camera glides to a stop.
class POVCamInputController : public BaseBehaviour, public VXGameplay::IDragControllable {
public:
    void Start() override;
    void Update() override;
    void CheckContent() const override;

    void ControlStart() override { m_fingerDown = true; }
    void ControlChanged(Vec2 offset) override;
    void ControlStop() override { m_fingerDown = false; }

    /// Looks straight ahead again.
    void ResetAxis();

    bool IsFingerDown() const { return m_fingerDown; }
    /// Degrees a second that the view goes on turning by itself.
    float DragSpeed() const { return m_dragSpeed; }

    float DecelFactor() const { return m_decelFactor; }
    void SetDecelFactor(float factor) { m_decelFactor = factor; }

private:
    void OnCameraActivated(Ref<VirtualCamera> incoming, Ref<VirtualCamera> outgoing);

    float m_decelFactor = 0.1f;
    Ref<VirtualCamera> m_virtualCamera;
    Ref<CameraOrbit> m_orbit;
    Ref<VXGameplay::DragControlV2> m_dragControl;
    /// Degrees a second.
    float m_dragSpeed = 0;
    bool m_fingerDown = false;

    COMPONENT(POVCamInputController, BaseBehaviour, m_decelFactor);
};
