#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// Draws a mesh that follows bones. It is posed once on the processor for both the shadows and the
/// picture, so a crowd in one material is one draw call whatever its meshes.
class SkinnedMeshRenderer : public Renderer {
public:
    const AssetRef<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(AssetRef<Mesh> mesh) { m_mesh = std::move(mesh); }
    const std::vector<Ref<SceneObject>>& GetBones() const { return m_bones; }
    void SetBones(std::vector<Ref<SceneObject>> bones) { m_bones = std::move(bones); }

    /// Makes `baked` a rigid copy of the present pose, in this object's space.
    void BakeMesh(Mesh& baked) const;
    /// Appends the present pose's vertices, in world space.
    void AppendPose(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const;

    Bounds GetBounds() const override;
    void Submit(RenderQueue& queue) override;
    void CheckContent() const override;

private:
    AssetRef<Mesh> m_mesh;
    std::vector<Ref<SceneObject>> m_bones;
    mutable std::vector<Mat4> m_skinMatrices;

    COMPONENT(SkinnedMeshRenderer, Renderer, m_mesh, m_bones);
};
