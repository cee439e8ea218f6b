/*
 * Keeps the enabled cameras in drawing order and converts points between the world, the viewport
 * and the screen. `GetSpread`, half the view's size one unit ahead, underlies the projection
 * matrix and the conversions both ways. World to picture goes through the cached `GetProjection`;
 * picture to world is worked out afresh from the object's placement.
 */
#include "engine/render/Camera.h"

#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"

#include <glm/ext/matrix_clip_space.hpp>

Ref<Camera> Camera::Main()
{
    for (const Ref<Camera>& camera : RenderSystem::Get().cameras) {
        if (camera->GetObject()->HasTag("MainCamera")) {
            return camera;
        }
    }
    return {};
}

void Camera::OnEnable()
{
    std::vector<Ref<Camera>>& cameras = RenderSystem::Get().cameras;
    const auto turn = [](const Ref<Camera>& camera) {
        return std::pair(camera->m_isOverlay, camera->m_order);
    };
    // False sorts before true, so overlays land last; among equals the camera enabled latest goes
    // behind the others.
    cameras.insert(std::ranges::upper_bound(cameras, turn(this), {}, turn), this);
}

void Camera::OnDisable()
{
    std::erase(RenderSystem::Get().cameras, this);
}

void Camera::Render()
{
    if (m_targetTexture) {
        Painter::Get().DrawTexture(*this);
    }
}

Vec2i Camera::GetPixelSize() const
{
    // At least one pixel each way, so that the aspect never divides by zero.
    return glm::max(
        m_targetTexture ? m_targetTexture->GetSize() : Engine::Get().GetScreenSize(), 1);
}

float Camera::GetAspect() const
{
    const Vec2 size = GetPixelSize();
    return size.x / size.y;
}

Vec2 Camera::GetSpread() const
{
    // The tangent of half the angle has no limit towards 180 degrees. At 60 degrees the vertical
    // spread is about 0.577.
    const float degrees = Maths::Clamp(m_fieldOfView, 0.01f, 179.0f);
    return Vec2(GetAspect(), 1) * std::tan(degrees * Maths::DEGREES_TO_RADIANS / 2);
}

Mat4 Camera::GetViewMatrix() const
{
    // The inverse of the object's rotation and position; its scale is left out, so a scaled parent
    // does not stretch the view.
    const Quat undo = glm::conjugate(GetObject()->GetRotation());
    return Maths::Compose(undo * -GetObject()->GetPosition(), undo, Vec3(1));
}

Mat4 Camera::GetProjectionMatrix() const
{
    const Vec2 half = GetSpread() * m_nearPlane;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_nearPlane, m_farPlane);
}

const Camera::Projection& Camera::GetProjection() const
{
    const Mat4& placement = GetObject()->GetWorldMatrix();
    const Vec2i pixelSize = GetPixelSize();
    // The stored field of view starts as NAN, which differs from everything, so the first call
    // always fills the cache.
    if (placement != m_projectedPlacement || m_fieldOfView != m_projectedFieldOfView
        || pixelSize != m_projection.pixelSize) {
        m_projection = { .view = GetViewMatrix(), .spread = GetSpread(), .pixelSize = pixelSize };
        m_projectedPlacement = placement;
        m_projectedFieldOfView = m_fieldOfView;
    }
    return m_projection;
}

Vec3 Camera::Projection::ToViewportPoint(Vec3 world) const
{
    const Vec3 seen = view * Vec4(world, 1);
    // The full size of the view at the point's depth. With a spread of 1, a point 1 to the right
    // and 2 ahead gives 1 / 4 + 0.5 = 0.75. Behind the camera z is negative and the picture is
    // mirrored, so callers must look at z.
    const Vec2 size = spread * 2.0f * seen.z;
    return { Maths::Divide(seen.x, size.x) + 0.5f, Maths::Divide(seen.y, size.y) + 0.5f, seen.z };
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    return GetProjection().ToViewportPoint(world);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const
{
    const Vec3 seen = Vec3((Vec2(viewport) * 2.0f - 1.0f) * GetSpread(), 1) * viewport.z;
    return GetObject()->GetPosition() + GetObject()->TransformDirection(seen);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    return GetProjection().ToScreenPoint(world);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    // Dividing z by 1 keeps the distance ahead as it is.
    return ViewportToWorldPoint(screen / Vec3(GetPixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const
{
    const Vec3 seen = glm::normalize(Vec3((viewport * 2.0f - 1.0f) * GetSpread(), 1));
    return { GetObject()->GetPosition(), GetObject()->TransformDirection(seen) };
}

Ray Camera::ScreenPointToRay(Vec2 screen) const
{
    return ViewportPointToRay(screen / Vec2(GetPixelSize()));
}
