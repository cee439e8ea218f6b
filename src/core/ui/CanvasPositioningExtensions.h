#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"

class Camera;
class Canvas;

/// Canvas positions are in the canvas's own units, from its centre.
namespace VXCore::CanvasPositioningExtensions {

Vec3 ViewportToCanvasPosition(Ref<Canvas> canvas, Vec2 viewportPoint);
Vec3 ScreenToCanvasPosition(Ref<Canvas> canvas, Vec2 screenPoint);
/// As the main camera sees the point, unless another is given.
Vec3 WorldToCanvasPosition(Ref<Canvas> canvas, Vec3 worldPoint, Ref<Camera> camera = {});
/// A random point of the main camera's viewport, at depth 0, moved to that world z.
Vec3 GetRandomVisableWorldPoint(float zPosition);

} // namespace VXCore::CanvasPositioningExtensions
