/*
 * Draws a sprite as one flat quad in the object's own space, and leaves placing it to the world
 * matrix. `GetBounds` and `Fill` both work from half the size and the surface offset, so a change
 * to the quad's shape must be made in both.
 */
#include "engine/render/Decal.h"

#include "engine/render/TriangleBatch.h"

Bounds Decal::GetBounds() const
{
    // Reaches the offset both up and down, so the box holds the lifted quad.
    const Vec3 half(m_size.x / 2, m_surfaceOffset, m_size.y / 2);
    return Bounds { -half, half }.Transformed(GetObject()->GetWorldMatrix());
}

void Decal::Fill(TriangleBatch& batch, const Camera& /*camera*/)
{
    const Colour colour = m_colour * GetSharedMaterial()->colour;
    if (!m_sprite || colour.a <= 0) {
        return;
    }
    batch.SetTransform(GetObject()->GetWorldMatrix());
    batch.SetStyle({ .texture = m_sprite->GetTexture() });
    const Vec2 half = m_size / 2.0f;
    const auto corner = [&](float x, float z, Vec2 uv) {
        return BatchVertex { { x, m_surfaceOffset, z }, uv, colour };
    };
    // The corners run clockwise seen from above, with X to the right and Z upwards.
    batch.AddQuad({ corner(-half.x, -half.y, { 0, 0 }), corner(-half.x, half.y, { 0, 1 }),
        corner(half.x, half.y, { 1, 1 }), corner(half.x, -half.y, { 1, 0 }) });
}
