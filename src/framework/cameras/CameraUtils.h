#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"

#include <span>

class Camera;
class SceneObject;

/// Moves a camera back along its line of sight until something fits on the screen.
namespace VXGameplay::CameraUtils {

constexpr float STANDARD_ASPECT = 1.8f;

/// Whether the screen is taller, for its width, than the standard.
bool PlayingOnLargeDevice();

// These frame the box that holds `origin` and all of the list. Missing objects are passed over.
void PositionCamera(
    Ref<Camera> camera, std::span<const Ref<SceneObject>> objects, Vec3 origin, float paddingValue);
void PositionCamera(
    Ref<Camera> camera, std::span<const Bounds> bounds, Vec3 origin, float paddingValue);

/// Only the box's width and height count, whichever way the camera looks.
void MoveToPositionToRenderBounds(Ref<Camera> camera, float paddingValue, const Bounds& bound);

} // namespace VXGameplay::CameraUtils
