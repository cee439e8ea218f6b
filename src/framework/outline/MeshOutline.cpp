#include "framework/outline/MeshOutline.h"

#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

struct MaterialModeData {
    AssetRef<Material> outlineMaskMaterial;
    AssetRef<Material> outlineFillMaterial;
};

std::map<OutlineBase::Mode, MaterialModeData> s_materials;

/// Meshes that hold the poses of skinned renderers until the frame ends.
std::vector<AssetRef<Mesh>> s_bakedMeshList;
size_t s_nextBakedMeshAvailable = 0;
int64_t s_frameCount = 0;

AssetRef<Mesh> NextBakedMesh()
{
    if (std::exchange(s_frameCount, Time::FrameCount()) != Time::FrameCount()) {
        s_nextBakedMeshAvailable = 0;
    }
    if (s_nextBakedMeshAvailable == s_bakedMeshList.size()) {
        s_bakedMeshList.push_back(Mesh::Create());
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

bool MeshOutline::Initialise()
{
    if (s_materials.empty()) {
        const auto mask = Assets::Find<Material>("Materials/OutlineMask");
        const auto fill = Assets::Find<Material>("Materials/OutlineFill");
        if (!mask || !fill) {
            return false;
        }
        for (const EnumEntry& entry : EnumEntries<Mode>()) {
            const auto mode = static_cast<Mode>(entry.value);
            const MaterialModeData pair { CopyForMode(*mask, mode), CopyForMode(*fill, mode) };
            SetDepthTests(mode, *pair.outlineMaskMaterial, *pair.outlineFillMaterial);
            s_materials[mode] = pair;
        }
    }

    m_renderDatas.clear();
    for (const auto& renderer : GetComponentsInChildren<MeshRenderer>(Inactive::INCLUDE)) {
        m_renderDatas.push_back({ renderer, renderer->GetMesh() });
    }
    for (const auto& renderer : GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::INCLUDE)) {
        m_renderDatas.push_back({ renderer, renderer->GetMesh() });
    }
    BakeSmoothNormals(m_recalculateNormals);
    return true;
}

void MeshOutline::OnEnable()
{
    Graphics::BeforeDrawing().Subscribe(this, &MeshOutline::Draw);
}

void MeshOutline::OnDisable()
{
    Graphics::BeforeDrawing().Unsubscribe(this, &MeshOutline::Draw);
}

void MeshOutline::Draw()
{
    // Gathering again at once, not in the next frame, spares the outline a flicker.
    const auto isGone = [](const RenderData& data) { return !data.renderer; };
    if (!m_isInitialised || std::ranges::any_of(m_renderDatas, isGone)) {
        m_isInitialised = Initialise();
    }
    if (!m_isInitialised) {
        return;
    }

    WriteFillProperties(*m_propertyBlockFill);
    for (const RenderData& data : m_renderDatas) {
        if (data.sharedMesh && data.renderer->IsActiveAndEnabled()) {
            DrawRenderer(data);
        }
    }
}

void MeshOutline::DrawRenderer(const RenderData& data) const
{
    AssetRef<Mesh> mesh = data.sharedMesh;
    if (const auto skinned = data.renderer.As<SkinnedMeshRenderer>()) {
        mesh = NextBakedMesh();
        skinned->BakeMesh(*mesh);
    }

    const Ref<SceneObject> object = data.renderer->GetObject();
    const auto& [mask, fill] = s_materials.at(OutlineMode());
    for (int subMesh = 0; subMesh < mesh->GetSubMeshCount(); ++subMesh) {
        Graphics::DrawMesh(
            mesh, object->GetWorldMatrix(), fill, object->GetLayer(), subMesh, m_propertyBlockFill);
        Graphics::DrawMesh(mesh, object->GetWorldMatrix(), mask, object->GetLayer(), subMesh);
    }
}
