#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

class Camera;
class RenderQueue;
class TriangleBatch;

/// Something that cameras draw while it is enabled. A subclass that overrides `OnEnable` or
/// `OnDisable` must call these.
class Renderer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// In the world.
    virtual Bounds GetBounds() const = 0;

    /// One for each sub-mesh. Those beyond the last sub-mesh draw the whole mesh again; a list that
    /// is too short has its last entry repeated.
    const std::vector<AssetRef<Material>>& GetSharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<AssetRef<Material>> materials);
    /// The default material for an empty slot.
    const AssetRef<Material>& GetSharedMaterial(int slot = 0) const;
    void SetSharedMaterial(AssetRef<Material> material, int slot = 0);
    /// This renderer's own copy, made on first use: changing it changes no other renderer.
    AssetRef<Material> GetMaterial(int slot = 0);

    /// Values that override those of one slot's material for this renderer alone, keeping the
    /// material shared. Null for none.
    std::shared_ptr<MaterialProperties> GetPropertyBlock(int slot) const;
    void SetPropertyBlock(std::shared_ptr<MaterialProperties> block, int slot);

    bool CastsShadows() const { return m_castsShadows; }
    void SetCastsShadows(bool casts) { m_castsShadows = casts; }
    /// Among blended things, higher orders are drawn later, whatever their distance.
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    /// Hands over what there is to draw. Called only when a picture is made.
    virtual void Submit(RenderQueue& queue) = 0;

private:
    friend class RenderSystem;

    std::vector<AssetRef<Material>> m_materials;
    std::vector<AssetRef<Material>> m_ownMaterials;
    std::vector<std::shared_ptr<MaterialProperties>> m_propertyBlocks;
    bool m_castsShadows = true;
    int m_sortingOrder = 0;
    size_t m_listIndex = 0;

    COMPONENT(Renderer, Component, m_materials, m_castsShadows, m_sortingOrder);
};

/// A renderer of flat, blended things in the world: a sprite, a text, a canvas, a line, particles.
/// They are drawn after what is solid, by sorting order and then from far to near.
class BatchRenderer : public Renderer {
public:
    /// Adds triangles in world space. The batch comes with its state reset. Called only when
    /// `camera` draws and sees the bounds.
    virtual void Fill(TriangleBatch& batch, const Camera& camera) = 0;

    void Submit(RenderQueue& queue) final;

    COMPONENT(BatchRenderer, Renderer);
};
