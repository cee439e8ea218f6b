/*
 * Splits a renderer's mesh into draws, one for each material slot, and later tells which indices a
 * draw covers. AddSlots fills one MeshDraw with what all slots share, then changes the slot's own
 * fields and pushes a copy. The draws hold bare pointers into the renderer, its object and the
 * mesh, so these must outlive the queue's use.
 */
#include "engine/render/RenderQueue.h"

#include "engine/render/Renderer.h"

SubMesh MeshDraw::GetRange() const
{
    // A camera's narrower choice goes before the sub-mesh number, which is then not looked at.
    if (parts) {
        return *parts;
    }
    const MeshData& data = mesh->GetData();
    return subMesh == WHOLE ? SubMesh { 0, static_cast<uint32_t>(data.indices.size()) }
                            : data.subMeshes.at(subMesh);
}

void RenderQueue::AddSlots(
    const Renderer& renderer, const Mesh& mesh, const SkinnedMeshRenderer* skin)
{
    const SceneObject& object = *renderer.GetObject();
    MeshDraw draw {
        .mesh = &mesh,
        .placement = &object.GetWorldMatrix(),
        .skin = skin,
        .bounds = renderer.GetBounds(),
        .layer = object.GetLayer(),
        .sortingOrder = renderer.GetSortingOrder(),
    };
    const int subMeshCount = mesh.GetSubMeshCount();
    // With 2 sub-meshes and 3 materials there are 3 slots: 0 and 1 draw their own sub-mesh, and 2
    // draws the whole mesh. With 3 sub-meshes and 1 material there are also 3, all in that
    // material.
    const int slotCount =
        std::max(subMeshCount, static_cast<int>(renderer.GetSharedMaterials().size()));
    for (int slot = 0; slot < slotCount; ++slot) {
        draw.subMesh = slot < subMeshCount ? slot : MeshDraw::WHOLE;
        draw.material = renderer.GetSharedMaterial(slot).get();
        draw.overrides = renderer.GetPropertyBlock(slot).get();
        // Slots beyond the last sub-mesh repeat geometry whose shadow the earlier slots already
        // account for.
        draw.castsShadows =
            renderer.CastsShadows() && slot < subMeshCount && !draw.material->IsBlended();
        meshes.push_back(draw);
    }
}

// The sum is 0 both for a hidden draw and for one that shows in the whole picture, so tell them
// apart with IsWhole first.
float Clipping::Area() const
{
    float area = 0;
    for (const Rect& part : std::span(parts).first(partCount)) {
        area += part.Size().x * part.Size().y;
    }
    return area;
}
