#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Maths.h"
#include "engine/base/Ref.h"

class SceneObject;

/// Short motions that need no component. They run on game time, also while their object is
/// switched off, and end with it; `onComplete` is then not called. A new tween first completes the
/// one of its kind that the object already has.
namespace Tweens {

/// Swells the local scale by `punch` and lets it spring back. `vibrato` is the number of strokes a
/// second, out or back, with two at the least; `elasticity` is how far, from 0 to 1, a stroke goes
/// below the first scale before the next.
void PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10,
    float elasticity = 1, Callback onComplete = {});

/// To a place in the world.
void Move(Ref<SceneObject> object, Vec3 to, float seconds, Ease ease = Ease::OUT_QUAD,
    Callback onComplete = {});

} // namespace Tweens
