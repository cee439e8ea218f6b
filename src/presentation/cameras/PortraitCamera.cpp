/*
 * Renders one figure on demand by moving it to the only layer this camera draws, then away again.
 * `Start` must run first, since it finds the camera.
 */
#include "presentation/cameras/PortraitCamera.h"

#include "core/project/Layers.h"
#include "core/scenes/TransformExtensions.h"
#include "engine/render/Camera.h"

void PortraitCamera::Start()
{
    s_current = this;
    m_camera = GetComponent<Camera>();
    // Switched off, so that it draws only when `Render` is called.
    m_camera->SetEnabled(false);
    m_camera->SetCullingMask(LayerMask::Of(m_portraitLayer));
}

void PortraitCamera::TakePortraitPhoto()
{
    VXCore::TransformExtensions::SetLayer(m_target, m_portraitLayer, true, true);
    m_camera->Render();
    VXCore::TransformExtensions::SetLayer(m_target, Layers::Default(), true, true);
}
