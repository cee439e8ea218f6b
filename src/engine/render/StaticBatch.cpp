/*
 * Replaces groups of still meshes under one object by combined meshes, once, at the start. Start
 * sorts the renderers that MayJoin accepts into groups by material, shadow, layer and ground cell.
 * Each group of two or more gets a child object with one combined mesh, and its old renderers are
 * then switched off. Parts are stored relative to the root, which works because the child sits
 * exactly on it.
 */
#include "engine/render/StaticBatch.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

/// What the parts of one combined mesh share.
struct Group {
    const Material* material = nullptr;
    bool castsShadows = false;
    int layer = 0;
    glm::ivec2 cell {};

    // Serves as the order of the map's keys. Materials compare by address, so the order of the
    // groups can differ from run to run.
    auto operator<=>(const Group& other) const
    {
        return std::tie(material, castsShadows, layer, cell.x, cell.y) <=> std::tie(
                   other.material, other.castsShadows, other.layer, other.cell.x, other.cell.y);
    }
};

struct Members {
    // Both lists are filled in step, but only this one is sorted later, so their indices do not
    // match after that.
    std::vector<CombineInstance> parts;
    std::vector<Ref<MeshRenderer>> renderers;
};

// A combined mesh has one material and one set of values, so a second material or a property block
// would be lost in it. Blended meshes stay apart because they are drawn by distance, one against
// another.
bool MayJoin(const MeshRenderer& renderer)
{
    const AssetRef<Mesh>& mesh = renderer.GetMesh();
    return renderer.IsEnabled() && mesh && mesh->GetSubMeshCount() <= 1
        && renderer.GetSharedMaterials().size() <= 1 && renderer.GetSharedMaterial()
        && !renderer.GetSharedMaterial()->IsBlended() && !renderer.GetPropertyBlock(0);
}

} // namespace

void StaticBatch::Start()
{
    const Ref<SceneObject> root = GetObject();
    const Mat4 toRoot = glm::inverse(root->GetWorldMatrix());
    const auto cellOf = [&](Vec3 place) {
        // Rounding down keeps cells equal on both sides of zero: with a side of 10, x = 3 falls in
        // cell 0 and x = -3 in cell -1, where truncation would put both in 0. Without a cell size
        // everything shares one cell.
        return m_cellSize > 0 ? glm::ivec2(glm::floor(Vec2(place.x, place.z) / m_cellSize))
                              : glm::ivec2();
    };
    std::map<Group, Members> groups;
    for (const Ref<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>()) {
        if (!MayJoin(*renderer)) {
            continue;
        }
        const SceneObject& object = *renderer->GetObject();
        // The cell comes from the object's position, not its extent, so a large mesh may reach
        // into neighbouring cells.
        Members& members = groups[{ renderer->GetSharedMaterial().get(), renderer->CastsShadows(),
            object.GetLayer().index, cellOf(object.GetPosition()) }];
        members.parts.push_back({ renderer->GetMesh(), toRoot * object.GetWorldMatrix() });
        members.renderers.push_back(renderer);
    }
    for (auto& [group, members] : groups) {
        // One alone gains nothing.
        if (members.parts.size() < 2) {
            // Its renderer stays switched on and goes on drawing by itself.
            continue;
        }
        // In rows from front to back, so that a camera that sees some of them sees a stretch of
        // the combined mesh and draws only that.
        std::ranges::stable_sort(members.parts, {}, [](const CombineInstance& part) {
            // Column 3 of the transform is the part's position in the root's space; z decides, and
            // x only among equal z.
            return std::pair(part.transform[3].z, part.transform[3].x);
        });
        const Ref<SceneObject> holder = SceneObject::Create("Static Batch", root);
        // The parts already contain their place relative to the root, so any offset, turn or scale
        // here would be applied on top of it.
        holder->SetLocalPosition({});
        holder->SetLocalRotation(Quat(1, 0, 0, 0));
        holder->SetLocalScale(Vec3(1));
        holder->SetLayer({ group.layer });
        const Ref<MeshRenderer> whole = holder->AddComponent<MeshRenderer>();
        AssetRef<Mesh> mesh = Mesh::Create();
        mesh->Combine(members.parts);
        mesh->label = root->GetName() + " (Static Batch)";
        whole->SetMesh(std::move(mesh));
        // Any member would do, as the material is part of the group's key.
        whole->SetSharedMaterial(members.renderers.front()->GetSharedMaterial());
        whole->SetCastsShadows(group.castsShadows);
        for (const Ref<MeshRenderer>& renderer : members.renderers) {
            // Left on, the old renderers would draw the same geometry a second time.
            renderer->SetEnabled(false);
        }
    }
}
