/*
 * Bakes the skinned parts that Start has found into a mesh each, joins these and submits the
 * result for drawing, anew in every LateUpdate. Parts added below the object after Start are not
 * picked up.
 */
#include "presentation/rendering/ModelOutline.h"

#include "engine/render/Graphics.h"

void ModelOutline::Start()
{
    m_renderers = GetComponentsInChildren<SkinnedMeshRenderer>();
}

void ModelOutline::LateUpdate()
{
    if (!s_material) {
        // A clone, so that making it unlit leaves the default material alone.
        s_material = Material::Default()->Clone();
        s_material->shading = Shading::UNLIT;
    }
    // Without parts both sizes are 0, and the second test still makes the mesh.
    if (m_bakedCombinedMeshes.size() != m_renderers.size() || !m_combinedMesh) {
        m_combinedMesh = Mesh::Create();
        m_bakedCombinedMeshes.assign(m_renderers.size(), {});
    }
    for (size_t i = 0; i < m_renderers.size(); ++i) {
        CombineInstance& entry = m_bakedCombinedMeshes[i];
        if (!entry.mesh) {
            entry.mesh = Mesh::Create();
        }
        // A pose is baked in its renderer's own space, and the whole is drawn in the world's.
        entry.transform = Mat4(1);
        if (m_renderers[i]) {
            m_renderers[i]->BakeMesh(*entry.mesh);
            entry.transform = m_renderers[i]->GetObject()->GetWorldMatrix();
        }
    }
    m_combinedMesh->Combine(m_bakedCombinedMeshes);
    Graphics::DrawMesh(m_combinedMesh, Mat4(1), s_material, Layer());
}
