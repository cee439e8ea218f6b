#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

/// Draws a silhouette pass of an animated model: every frame it bakes the present pose of the
/// skinned parts below it into one mesh, in the world's space, and draws that once more in a flat
/// material, wherever the model stands.
class ModelOutline : public BaseBehaviour {
public:
    void Start() override;
    void LateUpdate() override;

    const AssetRef<Mesh>& GetCombinedMesh() const { return m_combinedMesh; }

private:
    std::vector<Ref<SkinnedMeshRenderer>> m_renderers;
    /// Unless the scene gives one, a white unlit one is made on first use.
    AssetRef<Material> s_material;
    AssetRef<Mesh> m_combinedMesh;
    std::vector<CombineInstance> m_bakedCombinedMeshes;

    COMPONENT(ModelOutline, BaseBehaviour, s_material);
};
