/*
 * Takes the skinned draws out of a list, sorts them so that those with the same look lie side by
 * side, and puts back one rigid draw for each run. `Merge` finds the runs, `Join` rebuilds a
 * pooled mesh for each, and `Append` adds one member's posed vertices to it. The new draws point
 * into this object, at its meshes and `m_origin`, so it must outlive them.
 */
#include "engine/render/Crowds.h"

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// Serves as both sort key and group key: draws are joined only if all four values agree.
auto LookOf(const MeshDraw& draw)
{
    return std::tuple(draw.material, draw.castsShadows, draw.isSeen, draw.sortingOrder);
}

void Append(const MeshDraw& member, MeshData& crowd)
{
    const MeshData& rest = member.mesh->GetData();
    // Must be read before the pose is appended, as it shifts the member's indices: after 100
    // vertices, index 3 becomes 103.
    const auto first = static_cast<uint32_t>(crowd.positions.size());
    member.skin->AppendPose(crowd.positions, crowd.normals);
    crowd.colours.insert(crowd.colours.end(), rest.colours.begin(), rest.colours.end());
    // Pads with white, so that a member without colours does not shift those of the next one.
    crowd.colours.resize(crowd.positions.size(), Vec3(1));
    if (member.material->texture) {
        crowd.uvs.insert(crowd.uvs.end(), rest.uvs.begin(), rest.uvs.end());
        crowd.uvs.resize(crowd.positions.size());
    }
    const SubMesh range = member.GetRange();
    // All the member's vertices were appended, but only the triangles of its own sub-mesh are
    // taken.
    for (const uint32_t index :
        std::span(rest.indices).subspan(range.firstIndex, range.indexCount)) {
        crowd.indices.push_back(first + index);
    }
}

} // namespace

void Crowds::Merge(std::vector<MeshDraw>& draws)
{
    const auto isSkinned = [](const MeshDraw& draw) { return draw.skin != nullptr; };
    m_skinned.clear();
    std::ranges::copy_if(draws, std::back_inserter(m_skinned), isSkinned);
    std::erase_if(draws, isSkinned);
    std::ranges::sort(m_skinned, {}, LookOf);

    size_t used = 0;
    for (auto first = m_skinned.begin(); first != m_skinned.end(); ++used) {
        // Relies on the sort above: the run ends at the first draw with a greater look.
        const auto end = std::ranges::upper_bound(m_skinned, LookOf(*first), {}, LookOf);
        // The pool grows only when a call has more groups than any before it; otherwise meshes are
        // refilled in place.
        if (used == m_meshes.size()) {
            m_meshes.push_back(Mesh::Create());
        }
        draws.push_back(Join({ first, end }, *m_meshes[used]));
        first = end;
    }
}

MeshDraw Crowds::Join(std::span<const MeshDraw> members, Mesh& mesh) const
{
    mesh.Edit([&](MeshData& crowd) {
        crowd.positions.clear();
        crowd.normals.clear();
        crowd.colours.clear();
        crowd.uvs.clear();
        crowd.indices.clear();
        for (const MeshDraw& member : members) {
            Append(member, crowd);
        }
    });
    MeshDraw joined = members.front();
    joined.mesh = &mesh;
    // `Edit` leaves the refilled mesh with a single range over all its indices, whichever sub-mesh
    // the members drew.
    joined.subMesh = 0;
    joined.placement = &m_origin;
    joined.skin = nullptr;
    joined.bounds = mesh.GetBounds();
    return joined;
}
