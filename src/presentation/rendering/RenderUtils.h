#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/Material.h"

#include <functional>

class Camera;
class MeshRenderer;
class RenderTexture;
class Renderer;
class SkinnedMeshRenderer;
class Texture;

/// Draws object trees again. The draws are submitted for this frame only and create nothing, so
/// they may be made in every frame. Main thread only: they share one list of materials.
namespace GraphicsUtils {

/// Draws the rigid meshes of the enabled renderers of `object` and its active descendants, each
/// keeping its place relative to `object`, with the whole put at `matrix`. Every sub-mesh takes
/// `overriddenMaterial` when one is given. Only `camera` draws them, or every camera.
void DrawMeshRecursive(Ref<SceneObject> object, const Mat4& matrix,
    AssetRef<Material> overriddenMaterial = {}, Ref<Camera> camera = {});
void DrawMeshRecursive(Ref<SceneObject> object, Vec3 position, Quat rotation, Vec3 scale,
    AssetRef<Material> overriddenMaterial);
/// The same with the skinned renderers, in their meshes' rest poses.
void DrawSkinnedMeshRecursive(Ref<SceneObject> object, const Mat4& matrix,
    AssetRef<Material> overriddenMaterial = {}, Ref<Camera> camera = {});
/// Copies the pixels of `rt` that `source` has room for into `source`, from the bottom left.
void GetRTPixels(const RenderTexture& rt, Texture& source);

namespace DefaultMaterials {

/// Shared, and made on first use.
const AssetRef<Material>& HighlightOverlay();
const AssetRef<Material>& HighlightColored();

} // namespace DefaultMaterials

} // namespace GraphicsUtils

/// Measures what the renderers of a tree cover, in world space. An empty box lies at the origin.
namespace RenderUtils {

Bounds GetRenderableBounds(Ref<SceneObject> object, bool includeInactive);
/// As the object would cover at that pose; its own pose is left as it was.
Bounds GetRenderableBounds(
    Ref<SceneObject> object, Vec3 position, Quat rotation, Vec3 scale, bool includeInactive);
Bounds GetWorldRenderableBounds(Ref<SceneObject> object, bool includeInactive);
/// With the object at the origin, unturned; its scale stays.
Bounds GetLocalRenderableBounds(
    Ref<SceneObject> object, bool includeChildren, bool includeInactive);
/// `includeChildren` is passed on, and inactive renderers are left out.
Bounds GetLocalRenderableBounds(
    Ref<SceneObject> object, Vec3 position, Quat rotation, Vec3 scale, bool includeChildren);
void RenderActionRecursive(Ref<SceneObject> object, bool includeInactive,
    const std::function<void(Ref<MeshRenderer>)>& action);
void SkinnedRenderActionRecursive(Ref<SceneObject> object, bool includeInactive,
    const std::function<void(Ref<SkinnedMeshRenderer>)>& action);
/// At least partly inside what the camera sees.
bool IsVisibleByCamera(Ref<MeshRenderer> meshRenderer, const Camera& camera);

} // namespace RenderUtils

namespace MeshUtils {

/// Joins the meshes of `object` and its active descendants into one, in `object`'s space, on the
/// renderer `updatedMeshFilter` or else on a new first child "Baked Mesh", whose renderer is off:
/// it holds the mesh and draws nothing. Null when there is nothing to join from.
Ref<MeshRenderer> CreateBakedMesh(
    Ref<SceneObject> object, Ref<MeshRenderer> updatedMeshFilter = {});

} // namespace MeshUtils

/// Joins the meshes under a root into one, for a tool's button.
class CombinedMeshCreator : public BaseBehaviour {
public:
    void CreateBakedMesh();

private:
    Ref<SceneObject> m_parentRoot;
    Ref<MeshRenderer> m_bakedMeshFilter;

    COMPONENT(CombinedMeshCreator, BaseBehaviour, m_parentRoot, m_bakedMeshFilter);
    METHODS(CreateBakedMesh);
};

/// Turns its object to face the main camera once all have moved: its position, or with
/// `m_faceToCameraPlane` the plane that the camera looks through.
class Billboard : public BaseBehaviour {
public:
    void LateUpdate() override;

private:
    /// Shows its back to the camera instead.
    bool m_flipForward = false;
    bool m_faceToCameraPlane = false;

    COMPONENT(Billboard, BaseBehaviour, m_flipForward, m_faceToCameraPlane);
};

/// Keeps the camera beside it where the main camera is, with its field of view.
class UICamera : public BaseBehaviour {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Ref<Camera> m_camera;

    COMPONENT(UICamera, BaseBehaviour);
};

/// Switches its object off as the game runs: for what helps only while a scene is made.
class HiddenOnPlay : public BaseBehaviour {
public:
    void Awake() override { GetObject()->SetActive(false); }

    COMPONENT(HiddenOnPlay, BaseBehaviour);
};
