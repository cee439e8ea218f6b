/*
 * Turns screen and world points into viewport points, which run from 0 to 1 across the view, and
 * scales those to the canvas. The random point goes the other way, from viewport to world.
 */
#include "core/ui/CanvasPositioningExtensions.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"

namespace VXCore::CanvasPositioningExtensions {

Vec3 ViewportToCanvasPosition(Ref<Canvas> canvas, Vec2 viewportPoint)
{
    // Taking off a half moves the origin to the centre: on a canvas of 1000 by 600, (0.75, 0.5)
    // becomes (250, 0).
    return { (viewportPoint - 0.5f) * canvas->GetRectTransform()->GetSize(), 0 };
}

Vec3 ScreenToCanvasPosition(Ref<Canvas> canvas, Vec2 screenPoint)
{
    return ViewportToCanvasPosition(canvas, screenPoint / Vec2(Engine::Get().GetScreenSize()));
}

Vec3 WorldToCanvasPosition(Ref<Canvas> canvas, Vec3 worldPoint, Ref<Camera> camera)
{
    const Ref<Camera> viewer = camera ? camera : Camera::Main();
    return ViewportToCanvasPosition(canvas, Vec2(viewer->WorldToViewportPoint(worldPoint)));
}

Vec3 GetRandomVisableWorldPoint(float zPosition)
{
    const Vec3 point =
        Camera::Main()->ViewportToWorldPoint({ Random::Value(), Random::Value(), 0 });
    return { point.x, point.y, zPosition };
}

} // namespace VXCore::CanvasPositioningExtensions
