#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// A flat picture in its object's XY plane, read from the -Z side: turn it x=90 to lie on the
/// floor. Its material, if it has one, tints it, and with "_Fill" shows a sector of it.
class SpriteRenderer : public BatchRenderer {
public:
    const AssetRef<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { m_sprite = std::move(sprite); }
    Colour GetColour() const { return m_colour; }
    void SetColour(Colour colour) { m_colour = colour; }
    /// In units. Unless it is given, it follows from the sprite and `m_pixelsPerUnit`.
    Vec2 GetSize() const;
    /// A sprite with a border keeps its corners as it is stretched.
    void SetSize(Vec2 size) { m_size = size; }

    Bounds GetBounds() const override;
    void Fill(TriangleBatch& batch, const Camera& camera) override;

private:
    Rect GetArea() const;
    void AddSlices(TriangleBatch& batch, Colour colour) const;

    AssetRef<Sprite> m_sprite;
    Colour m_colour;
    std::optional<Vec2> m_size;
    Vec2 m_pivot { 0.5f };
    float m_pixelsPerUnit = 256;
    bool m_facesCamera = false;
    bool m_ignoresDepth = false;

    COMPONENT(SpriteRenderer, BatchRenderer, m_sprite, m_colour, m_size, m_pivot, m_pixelsPerUnit,
        m_facesCamera, m_ignoresDepth);
};
