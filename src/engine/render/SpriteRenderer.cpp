/*
 * Draws a sprite into a triangle batch as a plain rectangle, a nine-slice or a sector. GetSize and
 * GetArea settle the rectangle in the object's space, and both the bounds and the drawing start
 * from it. Fill sets the batch's transform and style before it adds triangles, then picks one of
 * the three forms; a sector goes before slicing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/TriangleBatch.h"

namespace {

/// The part of `area` that a hand sweeps, clockwise from the top, in `share` of a turn.
void AddSector(TriangleBatch& batch, Rect area, Colour colour, float share)
{
    // The corners of the square lie at odd eighths of a turn, so with steps of an eighth no
    // triangle cuts across a corner.
    constexpr int EIGHTHS = 8;
    const auto vertexAt = [&](Vec2 uv) {
        return BatchVertex { Vec3(area.min + area.Size() * uv, 0), uv, colour };
    };
    const auto edgeAt = [&](float turn) {
        const Vec2 hand { std::sin(turn * 2 * Maths::PI), std::cos(turn * 2 * Maths::PI) };
        // Dividing by the larger component moves the point from the circle out to the square's
        // edge. At an eighth of a turn, (0.71, 0.71) becomes (1, 1), the top right corner.
        return vertexAt(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    for (int i = 0; i < Maths::CeilToInt(share * EIGHTHS); ++i) {
        const float from = static_cast<float>(i) / EIGHTHS;
        // The last triangle stops at the share: 0.3 gives 3 triangles, ending at 0.125, 0.25 and
        // 0.3.
        const float to = std::min(from + 1.0f / EIGHTHS, share);
        batch.AddTriangle(vertexAt(Vec2(0.5f)), edgeAt(from), edgeAt(to));
    }
}

} // namespace

Vec2 SpriteRenderer::GetSize() const
{
    // A sprite 512 pixels wide at 256 pixels per unit is 2 units wide. With neither a size nor a
    // sprite there is no extent.
    return m_size.value_or(m_sprite ? m_sprite->GetSize() / m_pixelsPerUnit : Vec2());
}

Rect SpriteRenderer::GetArea() const
{
    // The pivot is the share of the size that lies left of and below the object: 0.5 of a width of
    // 2 gives -1 to 1, and 0 gives 0 to 2.
    return { -m_pivot * GetSize(), (1.0f - m_pivot) * GetSize() };
}

Bounds SpriteRenderer::GetBounds() const
{
    const Rect area = GetArea();
    // A sprite that faces the camera can turn any way about its pivot, so its box must hold the
    // farthest corner in every direction.
    const Vec3 reach(glm::length(glm::max(-area.min, area.max)));
    const Bounds local =
        m_facesCamera ? Bounds { -reach, reach } : Bounds { Vec3(area.min, 0), Vec3(area.max, 0) };
    return local.Transformed(GetObject()->GetWorldMatrix());
}

void SpriteRenderer::Fill(TriangleBatch& batch, const Camera& camera)
{
    const Material& material = *GetSharedMaterial();
    const Colour colour = m_colour * material.colour;
    if (!m_sprite || colour.a <= 0) {
        return;
    }
    const SceneObject& object = *GetObject();
    // Facing the camera replaces the object's rotation but keeps its position and scale.
    batch.SetTransform(m_facesCamera
            ? Maths::Compose(
                  object.GetPosition(), camera.GetObject()->GetRotation(), object.GetWorldScale())
            : object.GetWorldMatrix());
    batch.SetStyle({ .texture = m_sprite->GetTexture(),
        .isAdditive = material.blending == Blending::ADDITIVE,
        .ignoresDepth = m_ignoresDepth });
    if (const float fill = material.properties.FindFloat("_Fill").value_or(1); fill < 1) {
        // Slicing needs a size that was set. At its natural size a sprite is not stretched, so a
        // plain rectangle looks the same.
        AddSector(batch, GetArea(), colour, fill);
    } else if (m_size && m_sprite->GetBorder() != Vec4()) {
        AddSlices(batch, colour);
    } else {
        batch.AddRect(GetArea(), colour);
    }
}

void SpriteRenderer::AddSlices(TriangleBatch& batch, Colour colour) const
{
    const Rect area = GetArea();
    const Vec4 border = m_sprite->GetBorder();
    const Vec2 low { border.x, border.y };
    const Vec2 high { border.z, border.w };
    // Units available for each pixel of border, along each axis. The lower limit of 1 avoids
    // dividing by zero where there is no border.
    const Vec2 room = area.Size() / glm::max(low + high, 1.0f);
    // Borders shrink rather than overlap. Two of 64 pixels at 256 per unit want 0.25 units each;
    // in a width of 0.25 the scale halves to 0.25 / 128, and they meet in the middle at 0.125.
    const float scale = std::min({ 1 / m_pixelsPerUnit, room.x, room.y });
    const Vec2 lines[] { area.min, area.min + low * scale, area.max - high * scale, area.max };
    // The uvs keep the border's true share of the texture whatever the scale: 64 of 256 pixels
    // puts the lines at 0.25 and 0.75.
    const Vec2 uvs[] { Vec2(0), low / m_sprite->GetSize(), 1.0f - high / m_sprite->GetSize(),
        Vec2(1) };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            batch.AddRect({ { lines[x].x, lines[y].y }, { lines[x + 1].x, lines[y + 1].y } },
                colour, { { uvs[x].x, uvs[y].y }, { uvs[x + 1].x, uvs[y + 1].y } });
        }
    }
}
