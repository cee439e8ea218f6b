/*
 * Turns the object along the line to the main camera found in Start, after the frame's Update
 * calls, so that moves made there are taken into account.
 */
#include "levels/cameras/FaceCamera.h"

#include "engine/render/Camera.h"

void FaceCamera::Start()
{
    if (const Ref<Camera> camera = Camera::Main()) {
        m_cameraTransform = camera->GetObject();
    }
}

void FaceCamera::LateUpdate()
{
    if (!m_cameraTransform) {
        return;
    }
    // A multiplier of (1, 0, 1) turns an offset of (3, 5, 4) into (3, 0, 4).
    const Vec3 direction =
        (m_cameraTransform->GetPosition() - GetObject()->GetPosition()) * m_dirMultiplier;
    GetObject()->SetForward(m_inverse ? -direction : direction);
}
