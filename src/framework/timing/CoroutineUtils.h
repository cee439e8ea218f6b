#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Maths.h"
#include "engine/scene/Routine.h"
#include "framework/timing/VXEase.h"

#include <functional>

class CanvasGroup;
class Graphic;
class Material;
class Renderer;
class SceneObject;
class SpriteRenderer;

/// Routines that wait, or that change a value a little in each frame. The caller starts one on a
/// component, keeps the handle, and stops it before starting another on the same target. A target
/// that is destroyed on the way ends the routine with a logged failure.
///
///     StartRoutine(CoroutineUtils::ScaleTo(sign, {}, Vec3(1), 0.3f,
///         { .ease = Ease::OUT_BACK, .clamp = false }));
namespace CoroutineUtils {

/// How an interpolation of a `Value` runs, and who hears of it.
template <class Value>
struct Options {
    VXEase::EaseFunction ease {};
    std::function<void(Value)> onValueChanged {};
    /// Comes one frame after the last value.
    Callback finishedCallback {};
    /// Also cuts off the overshoot of the back and elastic curves.
    bool clamp = true;
    bool unscaledTime = false;
};

// The callbacks of the two delays never run in the frame that starts them.
Routine Delay(float delayInSeconds, Callback finishedCallback);
Routine DelayRealtime(float delayInSeconds, Callback finishedCallback);
Routine WaitFrames(int frames, Callback finishedCallback);
Routine WaitForEndOfFrame(Callback finishedCallback);

// These end exactly on their end value. Rotations are Euler angles.
Routine MoveTo(
    Ref<SceneObject> object, Vec3 origin, Vec3 target, float duration, Options<Vec3> options = {});
Routine MoveToLocal(
    Ref<SceneObject> object, Vec3 origin, Vec3 target, float duration, Options<Vec3> options = {});
Routine ScaleTo(Ref<SceneObject> object, Vec3 startScale, Vec3 endScale, float duration,
    Options<Vec3> options = {});
Routine RotateTo(
    Ref<SceneObject> object, Vec3 targetRot, float duration, Options<Vec3> options = {});
Routine RotateToLocal(
    Ref<SceneObject> object, Vec3 targetRot, float duration, Options<Vec3> options = {});
/// Takes 1 / `rotationSpeed` seconds, and always clamps.
Routine Rotate(
    Ref<SceneObject> object, Vec3 targetRot, float rotationSpeed, Options<Vec3> options = {});

// These only report their value, the first time inside the call that starts them.
Routine LerpFloat(float startValue, float endValue, float duration,
    std::function<void(float)> valueChangedCallback, Options<float> options = {});
Routine LerpVector(Vec3 startValue, Vec3 endValue, float duration,
    std::function<void(Vec3)> valueChangedCallback, Options<Vec3> options = {});
Routine LerpColour(Colour startColour, Colour endColour, float duration,
    std::function<void(Colour)> valueChangedCallback, Options<Colour> options = {});
Routine LerpAlpha(Colour color, float startAlpha, float endAlpha, float duration,
    std::function<void(Colour)> valueChangedCallback, Options<Colour> options = {});

// A renderer is changed through its own material, so others that shared it are not.
Routine LerpGraphicColour(Ref<Graphic> graphic, Colour startColour, Colour endColour,
    float duration, Options<Colour> options = {});
Routine LerpSpriteColour(Ref<SpriteRenderer> sprite, Colour startColour, Colour endColour,
    float duration, Options<Colour> options = {});
Routine LerpMaterialColour(AssetRef<Material> material, Colour startColour, Colour endColour,
    float duration, Options<Colour> options = {});
Routine LerpRendererColour(Ref<Renderer> renderer, Colour startColour, Colour endColour,
    float duration, Options<Colour> options = {});

// These hold the red, green and blue that the target has when they are called.
Routine LerpAlpha(Ref<Graphic> graphic, float startAlpha, float endAlpha, float duration,
    Options<float> options = {});
Routine LerpAlpha(AssetRef<Material> material, float startAlpha, float endAlpha, float duration,
    Options<float> options = {});
Routine LerpAlpha(Ref<Renderer> renderer, float startAlpha, float endAlpha, float duration,
    Options<float> options = {});
Routine LerpAlpha(Ref<CanvasGroup> canvasGroup, float startAlpha, float endAlpha, float duration,
    Options<float> options = {});

} // namespace CoroutineUtils
