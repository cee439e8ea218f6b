/*
 * Takes object trees and draws them again, measures them or joins their meshes, and adds three
 * small behaviours for baking and for following the main camera. Drawing and joining share one
 * idea: the inverse of the root's world matrix times a part's own gives the part's place relative
 * to the root. Measuring at another pose goes through AtPose, which moves the object only while
 * the box is taken and then puts it back.
 */
#include "presentation/rendering/RenderUtils.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/View.h"

namespace {

/// Filled anew for each renderer that is drawn again, so that no draw allocates a list.
std::vector<AssetRef<Material>> s_materialsLookup;

template <class RendererType>
void DrawRecursive(Ref<SceneObject> object, const Mat4& matrix,
    const AssetRef<Material>& overriddenMaterial, Ref<Camera> camera)
{
    // Takes a part from the world into the root's space and on to `matrix`. With the root at x =
    // 10, a part at x = 12 and a `matrix` that moves by 50, the part is drawn at x = 52.
    const Mat4 toObject = matrix * glm::inverse(object->GetWorldMatrix());
    for (const Ref<RendererType>& renderer : object->GetComponentsInChildren<RendererType>()) {
        if (!renderer->IsEnabled() || !renderer->GetMesh()) {
            continue;
        }
        const SceneObject& part = *renderer->GetObject();
        s_materialsLookup.assign(
            renderer->GetSharedMaterials().begin(), renderer->GetSharedMaterials().end());
        for (int i = 0; i < static_cast<int>(s_materialsLookup.size()); ++i) {
            Graphics::DrawMesh(renderer->GetMesh(), toObject * part.GetWorldMatrix(),
                overriddenMaterial ? overriddenMaterial : s_materialsLookup[i], part.GetLayer(), i,
                {}, camera);
        }
    }
}

bool IsEmpty(const Bounds& bounds)
{
    // Both the centre and the half size must be shorter than 1e-5, so a point-sized box away from
    // the origin is not empty.
    return Maths::LengthSquared(bounds.Centre()) < 1e-10f
        && Maths::LengthSquared(bounds.Size() / 2.0f) < 1e-10f;
}

void Grow(Bounds& bounds, const Bounds& more)
{
    // An empty box is replaced and not extended, as it lies at the origin: a first renderer from x
    // = 5 to 6 must give 5 to 6 and not 0 to 6.
    bounds = IsEmpty(bounds) ? more : bounds.Including(more.min).Including(more.max);
}

Inactive InactiveOf(bool includeInactive)
{
    return includeInactive ? Inactive::INCLUDE : Inactive::SKIP;
}

/// Sets the pose, runs `measure` and puts everything back as it was.
template <class Measure>
Bounds AtPose(
    SceneObject& object, Vec3 position, Quat rotation, std::optional<Vec3> scale, Measure measure)
{
    // The pose is saved and restored in local terms although position and rotation are set in
    // world ones, so the object gets back the very same values and does not drift over repeated
    // measurements.
    const Vec3 oldPosition = object.GetLocalPosition();
    const Quat oldRotation = object.GetLocalRotation();
    const Vec3 oldScale = object.GetLocalScale();
    object.SetPosition(position);
    object.SetRotation(rotation);
    if (scale) {
        object.SetLocalScale(*scale);
    }
    const Bounds bounds = measure();
    object.SetLocalPosition(oldPosition);
    object.SetLocalRotation(oldRotation);
    object.SetLocalScale(oldScale);
    return bounds;
}

} // namespace

void GraphicsUtils::DrawMeshRecursive(Ref<SceneObject> object, const Mat4& matrix,
    AssetRef<Material> overriddenMaterial, Ref<Camera> camera)
{
    DrawRecursive<MeshRenderer>(object, matrix, overriddenMaterial, camera);
}

void GraphicsUtils::DrawMeshRecursive(Ref<SceneObject> object, Vec3 position, Quat rotation,
    Vec3 scale, AssetRef<Material> overriddenMaterial)
{
    DrawMeshRecursive(object, Maths::Compose(position, rotation, scale), overriddenMaterial);
}

void GraphicsUtils::DrawSkinnedMeshRecursive(Ref<SceneObject> object, const Mat4& matrix,
    AssetRef<Material> overriddenMaterial, Ref<Camera> camera)
{
    DrawRecursive<SkinnedMeshRenderer>(object, matrix, overriddenMaterial, camera);
}

void GraphicsUtils::GetRTPixels(const RenderTexture& rt, Texture& source)
{
    const Picture all = rt.ReadPixels();
    // Begins at the size of `source`, whose old content is lost. With 100 by 50 pixels in `rt` and
    // 64 by 64 in `source`, 64 by 50 are copied and the top 14 rows keep the fill.
    Picture part = Picture::Filled(source.GetSize());
    for (int y = 0; y < std::min(part.size.y, all.size.y); ++y) {
        for (int x = 0; x < std::min(part.size.x, all.size.x); ++x) {
            part.At(x, y) = all.At(x, y);
        }
    }
    source.SetPixels(std::move(part));
}

const AssetRef<Material>& GraphicsUtils::DefaultMaterials::HighlightOverlay()
{
    static const AssetRef<Material> material = [] {
        AssetRef<Material> made = Material::Default()->Clone();
        made->name = "Highlight Overlay";
        made->shading = Shading::UNLIT;
        made->blending = Blending::ALPHA;
        // Passes the depth test everywhere, so the highlight shows through whatever stands in
        // front of it.
        made->depthTest = DepthTest::ALWAYS;
        return made;
    }();
    return material;
}

const AssetRef<Material>& GraphicsUtils::DefaultMaterials::HighlightColored()
{
    static const AssetRef<Material> material = [] {
        // Unlike the overlay, this one keeps the blending and the depth test of the default
        // material.
        AssetRef<Material> made = Material::Default()->Clone();
        made->name = "Highlight Colored";
        made->shading = Shading::UNLIT;
        return made;
    }();
    return material;
}

Bounds RenderUtils::GetRenderableBounds(Ref<SceneObject> object, bool includeInactive)
{
    // Rigid and skinned renderers grow the same box. Disabled ones count too, as only the active
    // state of their objects is asked for.
    Bounds bounds {};
    for (const Ref<MeshRenderer>& renderer :
        object->GetComponentsInChildren<MeshRenderer>(InactiveOf(includeInactive))) {
        Grow(bounds, renderer->GetBounds());
    }
    for (const Ref<SkinnedMeshRenderer>& renderer :
        object->GetComponentsInChildren<SkinnedMeshRenderer>(InactiveOf(includeInactive))) {
        Grow(bounds, renderer->GetBounds());
    }
    return bounds;
}

Bounds RenderUtils::GetRenderableBounds(
    Ref<SceneObject> object, Vec3 position, Quat rotation, Vec3 scale, bool includeInactive)
{
    return AtPose(*object, position, rotation, scale,
        [&] { return GetRenderableBounds(object, includeInactive); });
}

Bounds RenderUtils::GetWorldRenderableBounds(Ref<SceneObject> object, bool includeInactive)
{
    return GetRenderableBounds(object, object->GetPosition(), object->GetRotation(),
        object->GetLocalScale(), includeInactive);
}

Bounds RenderUtils::GetLocalRenderableBounds(
    Ref<SceneObject> object, bool includeChildren, bool includeInactive)
{
    return AtPose(*object, {}, Quat(1, 0, 0, 0), std::nullopt, [&] {
        if (includeChildren) {
            return GetRenderableBounds(object, includeInactive);
        }
        // Only a rigid renderer on the object itself is looked for; without one the box is empty.
        const Ref<MeshRenderer> own = object->GetComponent<MeshRenderer>();
        return own ? own->GetBounds() : Bounds {};
    });
}

Bounds RenderUtils::GetLocalRenderableBounds(
    Ref<SceneObject> object, Vec3 position, Quat rotation, Vec3 scale, bool includeChildren)
{
    return AtPose(*object, position, rotation, scale,
        [&] { return GetLocalRenderableBounds(object, includeChildren, false); });
}

void RenderUtils::RenderActionRecursive(Ref<SceneObject> object, bool includeInactive,
    const std::function<void(Ref<MeshRenderer>)>& action)
{
    for (const Ref<MeshRenderer>& renderer :
        object->GetComponentsInChildren<MeshRenderer>(InactiveOf(includeInactive))) {
        action(renderer);
    }
}

void RenderUtils::SkinnedRenderActionRecursive(Ref<SceneObject> object, bool includeInactive,
    const std::function<void(Ref<SkinnedMeshRenderer>)>& action)
{
    for (const Ref<SkinnedMeshRenderer>& renderer :
        object->GetComponentsInChildren<SkinnedMeshRenderer>(InactiveOf(includeInactive))) {
        action(renderer);
    }
}

bool RenderUtils::IsVisibleByCamera(Ref<MeshRenderer> meshRenderer, const Camera& camera)
{
    // Projection times view gives the planes in world space, the space of the bounds. Only the
    // frustum decides: a renderer hidden behind another still counts as visible.
    const Frustum view(camera.GetProjectionMatrix() * camera.GetViewMatrix());
    return view.Touches(meshRenderer->GetBounds());
}

namespace {

/// Joins the meshes under `root` into `target`'s, or into that of a new child of `holder` named
/// `childName`.
Ref<MeshRenderer> Bake(Ref<SceneObject> root, Ref<MeshRenderer> target, Ref<SceneObject> holder,
    const std::string& childName)
{
    const std::vector<Ref<MeshRenderer>> filters = root->GetComponentsInChildren<MeshRenderer>();
    if (filters.empty()) {
        return nullptr;
    }
    if (!target) {
        const Ref<SceneObject> child = SceneObject::Create(childName, holder);
        child->SetLocalPosition({});
        child->SetLocalRotation(Quat(1, 0, 0, 0));
        child->SetLocalScale(Vec3(1));
        child->SetSiblingIndex(0);
        // It only holds the mesh; drawn, it would lie over the parts that it was made of.
        target = child->AddComponent<MeshRenderer>();
        target->SetEnabled(false);
    }
    const Mat4 toRoot = glm::inverse(root->GetWorldMatrix());
    std::vector<CombineInstance> parts;
    for (const Ref<MeshRenderer>& filter : filters) {
        // The target may itself lie under the root, with the result of an earlier run in its mesh;
        // taking it in would double the parts.
        if (filter->GetMesh() && filter != target) {
            parts.push_back({ filter->GetMesh(), toRoot * filter->GetObject()->GetWorldMatrix() });
        }
    }
    if (parts.empty()) {
        return target;
    }
    // An existing mesh is filled anew in place, so whatever else shares it shows the new parts as
    // well.
    if (!target->GetMesh()) {
        target->SetMesh(Mesh::Create());
    }
    target->GetMesh()->label = root->GetName() + " (Combined Mesh)";
    target->GetMesh()->Combine(parts);
    return target;
}

} // namespace

Ref<MeshRenderer> MeshUtils::CreateBakedMesh(
    Ref<SceneObject> object, Ref<MeshRenderer> updatedMeshFilter)
{
    return Bake(object, updatedMeshFilter, object, "Baked Mesh");
}

void CombinedMeshCreator::CreateBakedMesh()
{
    if (m_parentRoot) {
        // Keeping the result lets the next run refill the same renderer and not add another child.
        m_bakedMeshFilter = Bake(m_parentRoot, m_bakedMeshFilter, GetObject(), "Baked Mesh Object");
    }
}

void Billboard::LateUpdate()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const SceneObject& eye = *camera->GetObject();
    Vec3 lookPoint = eye.GetPosition();
    if (m_faceToCameraPlane) {
        const Vec3 offset = GetObject()->GetPosition() - lookPoint;
        const Vec3 forward = eye.GetForward();
        // Moves the look point within the camera's plane until it is straight before the object.
        // With the eye at the origin looking along z and the object at (3, 0, 10), it becomes (3,
        // 0, 0). A forward of almost no length would mean a division by zero, so the offset is
        // then used whole.
        const float lengthSquared = Maths::LengthSquared(forward);
        lookPoint += lengthSquared < std::numeric_limits<float>::min()
            ? offset
            : offset - forward * (glm::dot(offset, forward) / lengthSquared);
    }
    GetObject()->LookAt(lookPoint);
    if (m_flipForward) {
        // Must come after LookAt, as it reverses the direction found there.
        GetObject()->SetForward(-GetObject()->GetForward());
    }
}

void UICamera::OnEnable()
{
    m_camera = GetComponent<Camera>();
}

void UICamera::LateUpdate()
{
    const Ref<Camera> main = Camera::Main();
    if (main && m_camera) {
        // Only field of view, position and rotation are copied; the other settings of this camera
        // stay its own.
        m_camera->SetFieldOfView(main->GetFieldOfView());
        m_camera->GetObject()->SetPosition(main->GetObject()->GetPosition());
        m_camera->GetObject()->SetRotation(main->GetObject()->GetRotation());
    }
}
