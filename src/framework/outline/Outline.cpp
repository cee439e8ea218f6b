/*
 * Outlines a model by appending two materials to each renderer below it that has a mesh, and takes
 * them off again when disabled. Awake gathers the renderers and makes the materials, so renderers
 * added later are not outlined. LateUpdate writes the current mode and fill properties into them
 * every frame.
 */
#include "framework/outline/Outline.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// A copy for each outline lets LateUpdate write to it without changing the loaded asset or another
// outline.
AssetRef<Material> CopyMaterial(const std::string& name)
{
    AssetRef<Material> copy = Assets::Load<Material>("Materials/" + name)->Clone();
    copy->name = name + " (Instance)";
    return copy;
}

AssetRef<Mesh> MeshOf(Ref<Renderer> renderer)
{
    if (const auto rigid = renderer.As<MeshRenderer>()) {
        return rigid->GetMesh();
    }
    // Null for other kinds of renderer, which OnEnable then passes over.
    const auto skinned = renderer.As<SkinnedMeshRenderer>();
    return skinned ? skinned->GetMesh() : nullptr;
}

} // namespace

void Outline::Awake()
{
    m_renderers = GetComponentsInChildren<Renderer>();
    m_outlineMaskMaterial = CopyMaterial("OutlineMask");
    m_outlineFillMaterial = CopyMaterial("OutlineFill");
    BakeSmoothNormals(false);
}

void Outline::OnEnable()
{
    for (const Ref<Renderer>& renderer : m_renderers) {
        const AssetRef<Mesh> mesh = MeshOf(renderer);
        if (!mesh) {
            continue;
        }
        // Only materials beyond the last sub-mesh draw the mesh again, so every slot is filled.
        std::vector<AssetRef<Material>> materials = renderer->GetSharedMaterials();
        // With three sub-meshes and the single material A, the list becomes A, A, A, mask, fill.
        while (std::ssize(materials) < mesh->GetSubMeshCount()) {
            materials.push_back(materials.empty() ? Material::Default() : materials.back());
        }
        materials.push_back(m_outlineMaskMaterial);
        materials.push_back(m_outlineFillMaterial);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void Outline::LateUpdate()
{
    SetDepthTests(OutlineMode(), *m_outlineMaskMaterial, *m_outlineFillMaterial);
    WriteFillProperties(m_outlineFillMaterial->properties);
}

void Outline::OnDisable()
{
    for (const Ref<Renderer>& renderer : m_renderers) {
        if (renderer) {
            std::vector<AssetRef<Material>> materials = renderer->GetSharedMaterials();
            // Removed by value and not by position, so the list may have changed since OnEnable.
            std::erase(materials, m_outlineMaskMaterial);
            std::erase(materials, m_outlineFillMaterial);
            renderer->SetSharedMaterials(std::move(materials));
        }
    }
}
