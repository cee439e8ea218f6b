#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// A picture laid on the surface below its object: in the object's XZ plane, read from above, and
/// lifted along the object's up axis by the surface offset so that it does not flicker with the
/// surface it lies on.
class Decal : public BatchRenderer {
public:
    float GetSurfaceOffset() const { return m_surfaceOffset; }
    void SetSurfaceOffset(float distance) { m_surfaceOffset = distance; }

    Bounds GetBounds() const override;
    void Fill(TriangleBatch& batch, const Camera& camera) override;

private:
    AssetRef<Sprite> m_sprite;
    Colour m_colour;
    /// In units, across X and Z.
    Vec2 m_size { 1 };
    float m_surfaceOffset = 0.0005f;

    COMPONENT(Decal, BatchRenderer, m_sprite, m_colour, m_size, m_surfaceOffset);
};
