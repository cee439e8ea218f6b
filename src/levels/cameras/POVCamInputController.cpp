/*
 * Turns drag offsets into yaw on the orbit beside it, and keeps the last drag speed to go on
 * turning after release. The brain's camera events decide when it listens to the drag control.
 */
#include "levels/cameras/POVCamInputController.h"

#include "engine/camera/CameraBrain.h"
#include "framework/controls/DragControls.h"

using VXGameplay::DragControlV2;

void POVCamInputController::CheckContent() const
{
    if (!GetComponent<VirtualCamera>() || !GetComponent<CameraOrbit>()
        || !GetComponent<DragControlV2>()) {
        throw ContentError("a VirtualCamera, a CameraOrbit and a DragControlV2 are needed here");
    }
}

void POVCamInputController::Start()
{
    m_virtualCamera = GetComponent<VirtualCamera>();
    m_orbit = GetComponent<CameraOrbit>();
    m_dragControl = GetComponent<DragControlV2>();
    CameraBrain::GetActive()->CameraActivated.Subscribe(
        this, &POVCamInputController::OnCameraActivated);
}

void POVCamInputController::OnCameraActivated(
    Ref<VirtualCamera> incoming, Ref<VirtualCamera> /*outgoing*/)
{
    if (incoming == m_virtualCamera) {
        m_dragControl->RegisterControllable(this);
    } else {
        m_dragControl->DeregisterControllble();
    }
}

void POVCamInputController::ControlChanged(Vec2 offset)
{
    // For an offset of 2 in a frame of 0.02 seconds the yaw falls by 2 and the speed becomes -100,
    // so the glide goes on in the drag's direction.
    m_dragSpeed = Maths::Divide(-offset.x, Time::Delta());
    m_orbit->SetYaw(m_orbit->GetYaw() - offset.x);
}

void POVCamInputController::Update()
{
    if (!m_fingerDown) {
        m_orbit->SetYaw(m_orbit->GetYaw() + m_dragSpeed * Time::Delta());
        // With a factor of 0.1 and a frame of 0.02 seconds, 0.998 of the speed remains. The clamp
        // keeps a very long frame from reversing it.
        m_dragSpeed *= Maths::Clamp01(1 - m_decelFactor * Time::Delta());
    }
}

void POVCamInputController::ResetAxis()
{
    GetComponent<CameraOrbit>()->SetYaw(0);
    // Otherwise Update would turn the view away from 0 again.
    m_dragSpeed = 0;
}
