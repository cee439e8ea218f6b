/*
 * Draws the texture over the whole rectangle or, when round, over a polygon of 48 corners
 * inscribed in it.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/TriangleBatch.h"

#include <numbers>

void RawImage::BuildShape(TriangleBatch& shape, Rect rect)
{
    shape.SetStyle({ .texture = m_texture });
    if (!m_isRound) {
        shape.AddRect(rect, {});
        return;
    }
    constexpr int SIDES = 48;
    std::array<BatchVertex, SIDES> corners {};
    for (int i = 0; i < SIDES; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SIDES;
        // Moves the circle from -1..1 to 0..1, to serve both as texture coordinate and as share of
        // the rectangle.
        const Vec2 uv = (Vec2(std::cos(angle), std::sin(angle)) + 1.0f) / 2.0f;
        corners[i] = { Vec3(rect.min + uv * rect.Size(), 0), uv, {} };
    }
    shape.AddPolygon(corners);
}
