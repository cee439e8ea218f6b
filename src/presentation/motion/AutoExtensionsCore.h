#pragma once

#include "core/behaviour/CoroutineHelper.h"
#include "framework/timing/CoroutineUtils.h"

/// The interpolations of `CoroutineUtils`, started on the shared host. They need no component of
/// the caller's and go on when its object is switched off, so bind their callbacks, and stop one
/// whose target may be destroyed first.
namespace AutoExtensionsCore {

using CoroutineUtils::Options;

inline RoutineHandle AutoMoveTo(
    Ref<SceneObject> object, Vec3 origin, Vec3 target, float duration, Options<Vec3> options = {})
{
    return VXCore::CoroutineHelper::Run(
        CoroutineUtils::MoveTo(object, origin, target, duration, std::move(options)));
}

inline RoutineHandle AutoMoveToLocal(
    Ref<SceneObject> object, Vec3 origin, Vec3 target, float duration, Options<Vec3> options = {})
{
    return VXCore::CoroutineHelper::Run(
        CoroutineUtils::MoveToLocal(object, origin, target, duration, std::move(options)));
}

inline RoutineHandle AutoScaleTo(Ref<SceneObject> object, Vec3 startScale, Vec3 endScale,
    float duration, Options<Vec3> options = {})
{
    return VXCore::CoroutineHelper::Run(
        CoroutineUtils::ScaleTo(object, startScale, endScale, duration, std::move(options)));
}

inline RoutineHandle AutoRotate(
    Ref<SceneObject> object, Vec3 targetRot, float rotationSpeed, Options<Vec3> options = {})
{
    return VXCore::CoroutineHelper::Run(
        CoroutineUtils::Rotate(object, targetRot, rotationSpeed, std::move(options)));
}

inline RoutineHandle AutoRotateTo(
    Ref<SceneObject> object, Vec3 targetRot, float duration, Options<Vec3> options = {})
{
    return VXCore::CoroutineHelper::Run(
        CoroutineUtils::RotateTo(object, targetRot, duration, std::move(options)));
}

inline RoutineHandle AutoRotateToLocal(
    Ref<SceneObject> object, Vec3 targetRot, float duration, Options<Vec3> options = {})
{
    return VXCore::CoroutineHelper::Run(
        CoroutineUtils::RotateToLocal(object, targetRot, duration, std::move(options)));
}

/// `target` is a graphic, a sprite renderer, any other renderer or a material.
template <class Target>
RoutineHandle AutoLerpColourTo(Target target, Colour startColour, Colour endColour, float duration,
    Options<Colour> options = {})
{
    const auto run = [&](auto lerp) {
        return VXCore::CoroutineHelper::Run(
            lerp(target, startColour, endColour, duration, std::move(options)));
    };
    if constexpr (std::convertible_to<Target, Ref<Graphic>>) {
        return run(CoroutineUtils::LerpGraphicColour);
    } else if constexpr (std::convertible_to<Target, Ref<SpriteRenderer>>) {
        return run(CoroutineUtils::LerpSpriteColour);
    } else if constexpr (std::convertible_to<Target, Ref<Renderer>>) {
        return run(CoroutineUtils::LerpRendererColour);
    } else {
        return run(CoroutineUtils::LerpMaterialColour);
    }
}

/// `target` is a graphic, a canvas group, a renderer or a material.
template <class Target>
RoutineHandle AutoLerpAlphaTo(
    Target target, float startAlpha, float endAlpha, float duration, Options<float> options = {})
{
    return VXCore::CoroutineHelper::Run(
        CoroutineUtils::LerpAlpha(target, startAlpha, endAlpha, duration, std::move(options)));
}

/// Always runs in game time.
inline RoutineHandle AutoLerpTo(float startValue, float endValue, float duration,
    std::function<void(float)> valueChangedCallback, Callback finishedCallback = {},
    VXEase::Type type = VXEase::Type::LINEAR, bool clamp = true)
{
    return VXCore::CoroutineHelper::Run(
        CoroutineUtils::LerpFloat(startValue, endValue, duration, std::move(valueChangedCallback),
            { .ease = type, .finishedCallback = std::move(finishedCallback), .clamp = clamp }));
}

} // namespace AutoExtensionsCore
