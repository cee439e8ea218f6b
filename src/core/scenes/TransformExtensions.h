#pragma once

#include "engine/scene/SceneObject.h"

/// Small operations on an object and its children.
namespace VXCore::TransformExtensions {

void SetLayer(Ref<SceneObject> object, Layer layer, bool includeInactive, bool withChildren);
/// Throws `ContentError` for an unknown name.
void SetLayer(
    Ref<SceneObject> object, std::string_view layerName, bool includeInactive, bool withChildren);
std::vector<Ref<SceneObject>> GetFirstLevelChildren(Ref<SceneObject> parent, bool includeInactive);
void DestroyAllChildren(Ref<SceneObject> object);
void DisableAllChildren(Ref<SceneObject> object);

} // namespace VXCore::TransformExtensions
