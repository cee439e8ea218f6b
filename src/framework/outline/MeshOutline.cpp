/*
 * Draws an outline by submitting the model's meshes again with a fill and a mask material whenever
 * the event before drawing fires. Both classes pass through PrepareToDraw, which finds the shared
 * materials and gathers the renderers when needed, and DrawParts, which writes the fill properties
 * and hands the active parts to DrawRenderer. The global class submits once for all cameras, while
 * the one in VXGameCore goes through the enabled cameras and culls each part against their views.
 */
#include "framework/outline/MeshOutline.h"

#include "core/logging/Debugger.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/View.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

namespace {

struct MaterialModeData {
    AssetRef<Material> outlineMaskMaterial;
    AssetRef<Material> outlineFillMaterial;
};

// PrepareMaterials fills this for every mode in one go, which is what lets DrawRenderer use at()
// without a check.
std::map<OutlineBase::Mode, MaterialModeData> s_materials;

/// Meshes that hold the poses of skinned renderers until the frame ends.
std::vector<AssetRef<Mesh>> s_bakedMeshList;
size_t s_nextBakedMeshAvailable = 0;
int64_t s_frameCount = 0;

// Each call within a frame gets a mesh of its own, since an earlier draw may still need its pose.
// Three calls in one frame take meshes 0, 1 and 2, and the next frame starts at 0 again. The pool
// grows only when a frame needs more meshes than it holds.
AssetRef<Mesh> NextBakedMesh()
{
    if (std::exchange(s_frameCount, Time::FrameCount()) != Time::FrameCount()) {
        s_nextBakedMeshAvailable = 0;
    }
    if (s_nextBakedMeshAvailable == s_bakedMeshList.size()) {
        AssetRef<Mesh> mesh = Mesh::Create();
        mesh->label = fmt::format("MeshOutline Baked Mesh {}", s_bakedMeshList.size());
        s_bakedMeshList.push_back(std::move(mesh));
    }
    return s_bakedMeshList[s_nextBakedMeshAvailable++];
}

AssetRef<Material> CopyForMode(const Material& material, OutlineBase::Mode mode)
{
    AssetRef<Material> copy = material.Clone();
    copy->name = material.GetName() + "_" + std::string(EnumName(mode));
    return copy;
}

} // namespace

bool MeshOutline::PrepareMaterials()
{
    if (!s_materials.empty()) {
        return true;
    }
    const std::string folder(MATERIALS_FOLDER);
    const auto mask = Assets::Find<Material>(folder + "OutlineMask");
    const auto fill = Assets::Find<Material>(folder + "OutlineFill");
    // Nothing has entered the map yet, so a failed attempt is simply repeated at the next call.
    if (!mask || !fill) {
        return false;
    }
    for (const EnumEntry& entry : EnumEntries<Mode>()) {
        const auto mode = static_cast<Mode>(entry.value);
        const MaterialModeData pair { CopyForMode(*mask, mode), CopyForMode(*fill, mode) };
        SetDepthTests(mode, *pair.outlineMaskMaterial, *pair.outlineFillMaterial);
        s_materials[mode] = pair;
    }
    return true;
}

bool MeshOutline::Initialise()
{
    if (!PrepareMaterials()) {
        return false;
    }
    GatherRenderers();
    BakeSmoothNormals(m_recalculateNormals);
    return true;
}

void MeshOutline::GatherRenderers()
{
    // Cleared first, so that gathering again does not draw a part twice.
    m_renderDatas.clear();
    for (const auto& renderer : GetComponentsInChildren<MeshRenderer>(Inactive::INCLUDE)) {
        m_renderDatas.push_back({ renderer, renderer->GetMesh() });
    }
    for (const auto& renderer : GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::INCLUDE)) {
        m_renderDatas.push_back({ renderer, renderer->GetMesh() });
    }
}

void MeshOutline::OnEnable()
{
    Graphics::BeforeDrawing().Subscribe(this, &MeshOutline::Draw);
}

void MeshOutline::OnDisable()
{
    Graphics::BeforeDrawing().Unsubscribe(this, &MeshOutline::Draw);
}

bool MeshOutline::PrepareToDraw()
{
    // Gathering again at once, not in the next frame, spares the outline a flicker.
    const auto isGone = [](const RenderData& data) { return !data.renderer; };
    // One destroyed renderer is enough to gather them all again, which also keeps DrawParts from
    // using a dead reference. After a failure the flag stays false, and the next draw tries again.
    if (!m_isInitialised || std::ranges::any_of(m_renderDatas, isGone)) {
        m_isInitialised = Initialise();
    }
    return m_isInitialised;
}

void MeshOutline::DrawParts(const Camera* camera)
{
    if (!PrepareToDraw()) {
        return;
    }
    WriteFillProperties(*m_propertyBlockFill);
    for (const RenderData& data : m_renderDatas) {
        // Renderers that are switched off stay in the list and are skipped here, so one that is
        // switched on later is outlined without gathering again.
        if (data.sharedMesh && data.renderer->IsActiveAndEnabled()) {
            DrawRenderer(data, camera);
        }
    }
}

void MeshOutline::DrawRenderer(const RenderData& data, const Camera* camera) const
{
    // Culling comes before baking, so a part out of view takes no mesh from the pool.
    if (camera) {
        const Frustum view(camera->GetProjectionMatrix() * camera->GetViewMatrix());
        if (!view.Touches(data.renderer->GetBounds())) {
            return;
        }
    }
    AssetRef<Mesh> mesh = data.sharedMesh;
    if (const auto skinned = data.renderer.As<SkinnedMeshRenderer>()) {
        mesh = NextBakedMesh();
        skinned->BakeMesh(*mesh);
    }

    const Ref<SceneObject> object = data.renderer->GetObject();
    const Ref<Camera> only = camera ? Ref<Camera>(const_cast<Camera*>(camera)) : nullptr;
    const auto& [mask, fill] = s_materials.at(OutlineMode());
    // Each sub-mesh takes two draws, so a mesh with three of them costs six.
    for (int subMesh = 0; subMesh < mesh->GetSubMeshCount(); ++subMesh) {
        Graphics::DrawMesh(mesh, object->GetWorldMatrix(), fill, object->GetLayer(), subMesh,
            m_propertyBlockFill, only);
        Graphics::DrawMesh(
            mesh, object->GetWorldMatrix(), mask, object->GetLayer(), subMesh, {}, only);
    }
}

namespace VXGameCore {

// This stands in for the base class's subscription. Calling the base as well would submit the
// outline a second time, to all cameras.
void MeshOutline::OnEnable()
{
    Graphics::BeforeDrawing().Subscribe(this, &MeshOutline::DrawForCameras);
}

void MeshOutline::OnDisable()
{
    Graphics::BeforeDrawing().Unsubscribe(this, &MeshOutline::DrawForCameras);
}

void MeshOutline::GatherRenderers()
{
    m_renderDatas.clear();
    for (const auto& renderer : GetComponentsInChildren<MeshRenderer>(Inactive::INCLUDE)) {
        if (renderer->GetMesh()) {
            m_renderDatas.push_back({ renderer, renderer->GetMesh() });
        }
    }
}

void MeshOutline::DrawForCameras()
{
    if (!IsInitialised() && !PrepareToDraw()) {
        // The flag belongs to the component, so two outlines without materials log two errors. The
        // search itself goes on at each drawing event.
        if (!std::exchange(m_hasReportedMissingMaterials, true)) {
            Debugger::Error("Shaders were not found in the resources path MeshOutline/Materials/");
        }
        return;
    }
    for (const Ref<Camera>& camera : Scenes::FindComponents<Camera>()) {
        if (camera->IsEnabled()) {
            DrawParts(camera.Get());
        }
    }
}

} // namespace VXGameCore
