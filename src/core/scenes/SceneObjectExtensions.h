#pragma once

#include "engine/scene/SceneObject.h"

/// Small searches over an object and its parents.
namespace VXCore::SceneObjectExtensions {

/// The component on the object itself, else on the nearest parent that has one, switched off or
/// not; none when no object up to the root has one.
template <class M>
Ref<M> GetComponentInSelfOrFirstParent(const SceneObject& object)
{
    return object.GetComponentInParent<M>();
}

} // namespace VXCore::SceneObjectExtensions
