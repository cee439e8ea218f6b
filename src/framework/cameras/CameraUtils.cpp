/*
 * Frames a set of points or boxes by growing one box from `origin` and then placing the camera
 * straight behind its centre. Only the camera's position changes; its rotation and field of view
 * are read and kept.
 */
#include "framework/cameras/CameraUtils.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace VXGameplay::CameraUtils {

bool PlayingOnLargeDevice()
{
    const Vec2 screen = Engine::Get().GetScreenSize();
    // 1080 x 2400 gives 2.22 and counts as large, 1080 x 1920 gives 1.78 and does not.
    return Maths::Divide(screen.y, screen.x) > STANDARD_ASPECT;
}

void PositionCamera(
    Ref<Camera> camera, std::span<const Ref<SceneObject>> objects, Vec3 origin, float paddingValue)
{
    // With an empty list the box stays a point, and the padding alone sets the distance.
    Bounds all { origin, origin };
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            all = all.Including(object->GetPosition());
        }
    }
    MoveToPositionToRenderBounds(camera, paddingValue, all);
}

void PositionCamera(
    Ref<Camera> camera, std::span<const Bounds> bounds, Vec3 origin, float paddingValue)
{
    Bounds all { origin, origin };
    for (const Bounds& box : bounds) {
        all = all.Including(box.min).Including(box.max);
    }
    MoveToPositionToRenderBounds(camera, paddingValue, all);
}

void MoveToPositionToRenderBounds(Ref<Camera> camera, float paddingValue, const Bounds& bound)
{
    // Half the length plus padding, over the tangent of half the angle: 10 long, padding 1 and 60
    // degrees give 6 / 0.577, about 10.4.
    const auto distanceToFit = [paddingValue](float length, float degrees) {
        return Maths::Divide(
            length / 2 + paddingValue, std::tan(degrees / 2 * Maths::DEGREES_TO_RADIANS));
    };
    const float fieldOfView = camera->GetFieldOfView();
    const float distance =
        std::max(distanceToFit(bound.Size().x, fieldOfView * camera->GetAspect()),
            distanceToFit(bound.Size().y, fieldOfView));
    const Ref<SceneObject> object = camera->GetObject();
    object->SetPosition(bound.Centre() - object->GetForward() * distance);
}

} // namespace VXGameplay::CameraUtils
