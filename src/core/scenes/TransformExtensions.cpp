/*
 * Applies layer, destroy and deactivate operations to an object's children. `SetLayer` walks down
 * the tree by calling itself on the result of `GetFirstLevelChildren`, while the other two stop at
 * the first level.
 */
#include "core/scenes/TransformExtensions.h"

#include <ranges>

namespace VXCore::TransformExtensions {

void SetLayer(Ref<SceneObject> object, Layer layer, bool includeInactive, bool withChildren)
{
    object->SetLayer(layer);
    if (withChildren) {
        // The object itself gets the layer even when inactive. With `includeInactive` false, an
        // inactive child is passed over together with its whole subtree.
        for (const Ref<SceneObject>& child : GetFirstLevelChildren(object, includeInactive)) {
            SetLayer(child, layer, includeInactive, true);
        }
    }
}

void SetLayer(
    Ref<SceneObject> object, std::string_view layerName, bool includeInactive, bool withChildren)
{
    SetLayer(object, Layer::Named(layerName), includeInactive, withChildren);
}

std::vector<Ref<SceneObject>> GetFirstLevelChildren(Ref<SceneObject> parent, bool includeInactive)
{
    std::vector<Ref<SceneObject>> children = parent->GetChildren();
    if (!includeInactive) {
        std::erase_if(children, [](const Ref<SceneObject>& child) { return !child->IsActive(); });
    }
    return children;
}

void DestroyAllChildren(Ref<SceneObject> object)
{
    // Counting down keeps the remaining indices valid, whether or not a destroyed child leaves the
    // list at once.
    for (int i = object->GetChildCount() - 1; i >= 0; --i) {
        object->GetChild(i)->Destroy();
    }
}

void DisableAllChildren(Ref<SceneObject> object)
{
    // The loop runs over a copy, so a change to the hierarchy during `SetActive` cannot upset it.
    const std::vector<Ref<SceneObject>> children = object->GetChildren();
    for (const Ref<SceneObject>& child : std::views::reverse(children)) {
        child->SetActive(false);
    }
}

} // namespace VXCore::TransformExtensions
