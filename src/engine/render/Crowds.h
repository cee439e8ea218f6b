#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"

/// Poses skinned meshes, and joins those that are drawn alike into one rigid mesh in world space.
class Crowds {
public:
    /// Replaces the skinned entries of `draws`. The new ones hold until the next call.
    void Merge(std::vector<MeshDraw>& draws);

private:
    MeshDraw Join(std::span<const MeshDraw> members, Mesh& mesh) const;

    std::vector<MeshDraw> m_skinned;
    std::vector<AssetRef<Mesh>> m_meshes;
    Mat4 m_origin;
};
