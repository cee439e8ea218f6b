#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Maths.h"
#include "engine/render/GpuCopy.h"

#include <array>
#include <span>
#include <vector>

/// A range of indices that one material slot draws.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;

    bool operator==(const SubMesh&) const = default;
};

/// The bones that move a vertex, heaviest first.
struct BoneWeights {
    std::array<uint16_t, 4> bones {};
    Vec4 weights;
};

/// Triangles that are clockwise seen from outside. Each list of vertex values is as long as
/// `positions`, or empty.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// In linear light.
    std::vector<Vec3> colours;
    std::vector<Vec2> uvs;
    /// The directions in which an outline swells the mesh; `normals` serve where there are none.
    std::vector<Vec3> outlineNormals;
    std::vector<BoneWeights> boneWeights;
    /// For each bone, from the mesh's space to the bone's at rest.
    std::vector<Mat4> bindPoses;
    std::vector<uint32_t> indices;
    /// With none, all the indices are one.
    std::vector<SubMesh> subMeshes;

    /// From the triangles that use each vertex.
    void RecalculateNormals();
};

class Mesh;

/// One part of a combined mesh.
struct CombineInstance {
    AssetRef<Mesh> mesh;
    /// From the part's space to that of the whole.
    Mat4 transform { 1 };
};

/// One of the parts that a combined mesh was made of.
struct MeshPart {
    /// In the mesh's space.
    Bounds bounds;
    SubMesh range;
};

/// A shape to draw, collide with or walk on. Its path is that of a model ("Models/Goods/Notes", the
/// first mesh in it), of a node in one ("Models/Stations/CallBell#Bell"), or "Shapes/Cube",
/// "Shapes/Sphere" or "Shapes/Quad", which are one unit across.
class Mesh : public Asset {
public:
    static AssetRef<Mesh> Load(const std::string& path);
    static AssetRef<Mesh> Create(MeshData data = {});

    const MeshData& GetData() const { return m_data; }
    const Bounds& GetBounds() const { return m_bounds; }
    int GetSubMeshCount() const { return static_cast<int>(m_data.subMeshes.size()); }

    /// Calls `change` with the `MeshData` to alter.
    template <class Change>
    void Edit(Change&& change)
    {
        m_parts.clear();
        change(m_data);
        NoteChange();
    }

    /// Becomes all the parts in one sub-mesh, rigid: what follows bones is left behind. A vertex
    /// value that only some parts have is given a neutral one in the others. Parts without a mesh
    /// count for nothing.
    void Combine(std::span<const CombineInstance> parts);
    /// What `Combine` joined, in order; none for a mesh that was not combined.
    const std::vector<MeshPart>& GetParts() const { return m_parts; }

    /// What a mesh that code made is called in logs and tools.
    std::string label;

private:
    friend class GlMeshes;

    void NoteChange();

    MeshData m_data;
    std::vector<MeshPart> m_parts;
    Bounds m_bounds;
    uint32_t m_version = 0;
    mutable std::unique_ptr<GpuCopy> m_gpuCopy;
};
