/*
 * Builds routines that wait, or that carry a value from a start to an end over several frames.
 * Most of the public functions are thin: they wrap a setter of their target in a lambda and hand
 * it down to `Interpolate`, which adds the frame's time, eases, writes and reports. `Turn` and
 * `Rotate` have loops of their own, because they blend quaternions rather than the Euler angles
 * they are given. Options travel by value, so the callbacks live as long as the routine that calls
 * them.
 */
#include "framework/timing/CoroutineUtils.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace CoroutineUtils {
namespace {

// `ON_END_VALUE` adds one exact write of the end after the loop. With `ON_LAST_STEP` the last
// eased value stands, which without clamping may lie past the end.
enum class Ending { ON_LAST_STEP, ON_END_VALUE };

template <class Value>
float TimeStep(const Options<Value>& options)
{
    return options.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

// The parameters are taken by value because the coroutine goes on after its caller has returned; a
// reference to an argument would dangle after the first `co_await`.
template <class Value>
Routine Interpolate(Value start, Value end, float duration, std::function<void(Value)> write,
    Options<Value> options, Ending ending = Ending::ON_LAST_STEP)
{
    // Applied twice: to the progress, so that a step past the end reads the curve at 1, and to the
    // eased result. The reference to `options` holds, as both live in the coroutine's frame.
    const auto limit = [&options](
                           float value) { return options.clamp ? Maths::Clamp01(value) : value; };
    // Time is added before the write, so the first value is already one step in. With a duration
    // of 1 and steps of 0.4 the values are taken at 0.4, 0.8 and 1.2, the last one clamped to 1 if
    // `clamp` is set. The `<=` gives a duration of 0 its one step too.
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += TimeStep(options);
        const float progress = limit(Maths::Divide(elapsed, duration, 1));
        const Value value = Maths::LerpUnclamped(start, end, limit(options.ease(progress)));
        write(value);
        CallIfSet(options.onValueChanged, value);
        co_await NextFrame();
    }
    if (ending == Ending::ON_END_VALUE) {
        // Goes to the target only; `onValueChanged` does not hear of this write.
        write(end);
    }
    CallIfSet(options.finishedCallback);
}

// The setter comes as a member pointer, so that position, local position and scale share one path.
Routine Place(Ref<SceneObject> object, void (SceneObject::*set)(Vec3), Vec3 start, Vec3 end,
    float duration, Options<Vec3> options)
{
    const auto write = [object, set](Vec3 value) { (*object.*set)(value); };
    return Interpolate<Vec3>(start, end, duration, write, std::move(options), Ending::ON_END_VALUE);
}

// Has no start parameter: it sets out from the rotation the object has when the body runs. The
// setter and the getter are both picked by `isLocal`, since mixing the two spaces would make the
// object jump.
Routine Turn(
    Ref<SceneObject> object, bool isLocal, Vec3 targetRot, float duration, Options<Vec3> options)
{
    const auto set = isLocal ? &SceneObject::SetLocalRotation : &SceneObject::SetRotation;
    const Quat start = isLocal ? object->GetLocalRotation() : object->GetRotation();
    const Quat end = Maths::Euler(targetRot);
    // With `<`, a duration of 0 skips the loop, and with it the division by `duration`, and lands
    // on the end at once.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += TimeStep(options);
        // The last step looks at the curve beyond 1, where the circular ones have no value.
        const float eased = options.ease(elapsed / duration);
        const float amount = std::isfinite(eased) ? eased : 1;
        const Quat rotation =
            Maths::LerpUnclamped(start, end, options.clamp ? Maths::Clamp01(amount) : amount);
        (*object.*set)(rotation);
        // The angles are worked back from the blended quaternion, so they need not be the same
        // triple as `targetRot` for the same rotation.
        CallIfSet(options.onValueChanged, Maths::ToEuler(rotation));
        co_await NextFrame();
    }
    (*object.*set)(end);
    CallIfSet(options.finishedCallback);
}

/// `target` is a `Ref` or an `AssetRef` to something with a colour.
Routine Tint(auto target, Colour start, Colour end, float duration, Options<Colour> options)
{
    const auto write = [target](Colour colour) { target->SetColour(colour); };
    return LerpColour(start, end, duration, write, std::move(options));
}

Routine Fade(auto target, float start, float end, float duration, Options<float> options)
{
    // `Fade` is no coroutine, so this capture reads the colour once, inside the call. A tint that
    // something else applies during the fade is overwritten by the next write.
    const auto write = [target, colour = target->GetColour()](
                           float alpha) { target->SetColour(colour.WithAlpha(alpha)); };
    return LerpFloat(start, end, duration, write, std::move(options));
}

// The kind of wait is passed as a function, which is all that the scaled and the realtime delay
// differ in.
Routine CallAfter(RoutineWait (*wait)(float), float seconds, Callback finishedCallback)
{
    co_await wait(seconds);
    CallIfSet(finishedCallback);
}

} // namespace

Routine Delay(float delayInSeconds, Callback finishedCallback)
{
    return CallAfter(Seconds, delayInSeconds, std::move(finishedCallback));
}

Routine DelayRealtime(float delayInSeconds, Callback finishedCallback)
{
    return CallAfter(RealSeconds, delayInSeconds, std::move(finishedCallback));
}

Routine WaitFrames(int frames, Callback finishedCallback)
{
    // A count of 0 or less waits for nothing and goes straight to the callback.
    for (int frame = 0; frame < frames; ++frame) {
        co_await NextFrame();
    }
    CallIfSet(finishedCallback);
}

Routine WaitForEndOfFrame(Callback finishedCallback)
{
    co_await EndOfFrame();
    CallIfSet(finishedCallback);
}

Routine MoveTo(
    Ref<SceneObject> object, Vec3 origin, Vec3 target, float duration, Options<Vec3> options)
{
    return Place(object, &SceneObject::SetPosition, origin, target, duration, std::move(options));
}

Routine MoveToLocal(
    Ref<SceneObject> object, Vec3 origin, Vec3 target, float duration, Options<Vec3> options)
{
    return Place(
        object, &SceneObject::SetLocalPosition, origin, target, duration, std::move(options));
}

Routine ScaleTo(
    Ref<SceneObject> object, Vec3 startScale, Vec3 endScale, float duration, Options<Vec3> options)
{
    return Place(
        object, &SceneObject::SetLocalScale, startScale, endScale, duration, std::move(options));
}

Routine RotateTo(Ref<SceneObject> object, Vec3 targetRot, float duration, Options<Vec3> options)
{
    return Turn(object, false, targetRot, duration, std::move(options));
}

Routine RotateToLocal(
    Ref<SceneObject> object, Vec3 targetRot, float duration, Options<Vec3> options)
{
    return Turn(object, true, targetRot, duration, std::move(options));
}

// Unlike `Interpolate`, it writes before it adds time, so the first frame shows the curve at 0.
// `options.clamp` is not read.
Routine Rotate(Ref<SceneObject> object, Vec3 targetRot, float rotationSpeed, Options<Vec3> options)
{
    const Quat start = object->GetRotation();
    const Quat end = Maths::Euler(targetRot);
    // `rotationSpeed` is progress per second and must be above 0, or the loop has no end. At a
    // speed of 2 and frames of 0.1 s each frame adds 0.2, and the turn takes half a second.
    for (float progress = 0; progress < 1; progress += TimeStep(options) * rotationSpeed) {
        object->SetRotation(Maths::Slerp(start, end, options.ease(progress)));
        CallIfSet(options.onValueChanged, object->GetEulerAngles());
        co_await NextFrame();
    }
    object->SetRotation(end);
    CallIfSet(options.finishedCallback);
}

Routine LerpFloat(float startValue, float endValue, float duration,
    std::function<void(float)> valueChangedCallback, Options<float> options)
{
    return Interpolate(
        startValue, endValue, duration, std::move(valueChangedCallback), std::move(options));
}

Routine LerpVector(Vec3 startValue, Vec3 endValue, float duration,
    std::function<void(Vec3)> valueChangedCallback, Options<Vec3> options)
{
    return Interpolate(
        startValue, endValue, duration, std::move(valueChangedCallback), std::move(options));
}

Routine LerpColour(Colour startColour, Colour endColour, float duration,
    std::function<void(Colour)> valueChangedCallback, Options<Colour> options)
{
    return Interpolate(
        startColour, endColour, duration, std::move(valueChangedCallback), std::move(options));
}

Routine LerpAlpha(Colour color, float startAlpha, float endAlpha, float duration,
    std::function<void(Colour)> valueChangedCallback, Options<Colour> options)
{
    // Both ends share the red, green and blue of `color`, so only the alpha moves.
    return LerpColour(color.WithAlpha(startAlpha), color.WithAlpha(endAlpha), duration,
        std::move(valueChangedCallback), std::move(options));
}

Routine LerpGraphicColour(Ref<Graphic> graphic, Colour startColour, Colour endColour,
    float duration, Options<Colour> options)
{
    return Tint(graphic, startColour, endColour, duration, std::move(options));
}

Routine LerpSpriteColour(Ref<SpriteRenderer> sprite, Colour startColour, Colour endColour,
    float duration, Options<Colour> options)
{
    return Tint(sprite, startColour, endColour, duration, std::move(options));
}

Routine LerpMaterialColour(AssetRef<Material> material, Colour startColour, Colour endColour,
    float duration, Options<Colour> options)
{
    return Tint(std::move(material), startColour, endColour, duration, std::move(options));
}

Routine LerpRendererColour(Ref<Renderer> renderer, Colour startColour, Colour endColour,
    float duration, Options<Colour> options)
{
    // The material is fetched once, here, and kept for the whole run; the alpha version for a
    // renderer asks for it again at each write.
    return Tint(renderer->GetMaterial(), startColour, endColour, duration, std::move(options));
}

Routine LerpAlpha(
    Ref<Graphic> graphic, float startAlpha, float endAlpha, float duration, Options<float> options)
{
    return Fade(graphic, startAlpha, endAlpha, duration, std::move(options));
}

Routine LerpAlpha(AssetRef<Material> material, float startAlpha, float endAlpha, float duration,
    Options<float> options)
{
    return Fade(std::move(material), startAlpha, endAlpha, duration, std::move(options));
}

Routine LerpAlpha(Ref<Renderer> renderer, float startAlpha, float endAlpha, float duration,
    Options<float> options)
{
    // Only the colour is fixed at the call. If the renderer is given another material on the way,
    // that one receives the remaining writes, with the first one's red, green and blue.
    const auto write = [renderer, colour = renderer->GetMaterial()->GetColour()](float alpha) {
        renderer->GetMaterial()->SetColour(colour.WithAlpha(alpha));
    };
    return LerpFloat(startAlpha, endAlpha, duration, write, std::move(options));
}

Routine LerpAlpha(Ref<CanvasGroup> canvasGroup, float startAlpha, float endAlpha, float duration,
    Options<float> options)
{
    // The group has an alpha of its own, so there is no colour to hold on to.
    const auto write = [canvasGroup](float alpha) { canvasGroup->SetAlpha(alpha); };
    return LerpFloat(startAlpha, endAlpha, duration, write, std::move(options));
}

} // namespace CoroutineUtils
