/*
 * Enters renderers in the RenderSystem while they are enabled and settles which material and
 * property block each slot uses. Reading a slot copes with lists that are empty, too short or have
 * gaps, while writing to one lengthens the list as needed. GetMaterial goes through both to
 * replace a shared material by a private clone. BatchRenderer queues only itself here; its
 * triangles are asked for later, through Fill.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"

void Renderer::OnEnable()
{
    RenderSystem::Get().Add(*this);
}

void Renderer::OnDisable()
{
    RenderSystem::Get().Remove(*this);
}

void Renderer::SetSharedMaterials(std::vector<AssetRef<Material>> materials)
{
    m_materials = std::move(materials);
}

const AssetRef<Material>& Renderer::GetSharedMaterial(int slot) const
{
    if (m_materials.empty()) {
        return Material::Default();
    }
    // With 3 materials, slot 5 reads entry 2. A negative slot turns into a huge number and so also
    // reads the last entry.
    const AssetRef<Material>& material =
        m_materials[std::min<size_t>(slot, m_materials.size() - 1)];
    return material ? material : Material::Default();
}

void Renderer::SetSharedMaterial(AssetRef<Material> material, int slot)
{
    if (std::cmp_greater_equal(slot, m_materials.size())) {
        // New slots get what they showed until now, so that setting slot 3 does not alter slots 1
        // and 2. The value is copied first because the reference may point into the vector being
        // resized.
        m_materials.resize(slot + 1, AssetRef<Material>(GetSharedMaterial(slot)));
    }
    // A negative slot skips the resizing above and makes `at` throw.
    m_materials.at(slot) = std::move(material);
}

AssetRef<Material> Renderer::GetMaterial(int slot)
{
    if (std::cmp_greater_equal(slot, m_ownMaterials.size())) {
        m_ownMaterials.resize(slot + 1);
    }
    AssetRef<Material>& own = m_ownMaterials.at(slot);
    // They differ on first use, and again after someone has set another shared material; either
    // way a new clone is made. Otherwise the slot already holds the clone, and repeated calls
    // return the same one.
    if (own != GetSharedMaterial(slot)) {
        own = GetSharedMaterial(slot)->Clone();
        SetSharedMaterial(own, slot);
    }
    return own;
}

std::shared_ptr<MaterialProperties> Renderer::GetPropertyBlock(int slot) const
{
    // A slot that was never given a block, or a negative one, has none.
    return std::cmp_less(slot, m_propertyBlocks.size()) && slot >= 0 ? m_propertyBlocks[slot]
                                                                     : nullptr;
}

void Renderer::SetPropertyBlock(std::shared_ptr<MaterialProperties> block, int slot)
{
    if (slot < 0) {
        return;
    }
    if (std::cmp_greater_equal(slot, m_propertyBlocks.size())) {
        m_propertyBlocks.resize(slot + 1);
    }
    m_propertyBlocks[slot] = std::move(block);
}

void BatchRenderer::Submit(RenderQueue& queue)
{
    queue.batches.push_back({ this, GetBounds(), GetObject()->GetLayer() });
}
