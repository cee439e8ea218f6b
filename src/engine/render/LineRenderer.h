#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// A ribbon through a list of points, whole or in dashes. Its material, if it has one, tints it.
class LineRenderer : public BatchRenderer {
public:
    const std::vector<Vec3>& GetPoints() const { return m_points; }
    void SetPoints(std::vector<Vec3> points) { m_points = std::move(points); }
    /// Lengthens the list if need be.
    void SetPoint(int index, Vec3 point);
    void SetWidth(float width) { m_width = width; }
    /// Multiplies the width, from 0 at the line's start to 1 at its end.
    void SetWidthCurve(Curve curve) { m_widthCurve = std::move(curve); }
    void SetColour(Colour colour) { m_colour = colour; }
    /// Whether the points are in the world, and not relative to the object.
    void SetInWorld(bool inWorld) { m_inWorld = inWorld; }

    Bounds GetBounds() const override;
    void Fill(TriangleBatch& batch, const Camera& camera) override;
    void CheckContent() const override;

private:
    /// A straight stretch, with the distances of its ends along the whole line.
    struct Stretch {
        Vec3 from;
        Vec3 direction;
        Vec3 across;
        float start = 0;
        float end = 0;
    };

    Vec3 GetWorldPoint(size_t index) const;
    float GetWidthAt(float share) const;
    /// Adds what `stretch` holds of the dash, or the whole line, between two distances.
    void AddPiece(TriangleBatch& batch, const Stretch& stretch, Vec2 dash, float length) const;

    std::vector<Vec3> m_points;
    bool m_inWorld = true;
    float m_width = 0.1f;
    Curve m_widthCurve;
    Colour m_colour;
    /// Faces up, as if painted on the floor, in place of facing the camera.
    bool m_liesFlat = false;
    /// 0 for a whole line.
    float m_dashLength = 0;
    float m_gapLength = 0.2f;
    /// Units a second at which the dashes travel towards the end.
    float m_dashSpeed = 0;
    /// Stretched over each dash, with its top towards the end.
    AssetRef<Sprite> m_sprite;

    COMPONENT(LineRenderer, BatchRenderer, m_points, m_inWorld, m_width, m_widthCurve, m_colour,
        m_liesFlat, m_dashLength, m_gapLength, m_dashSpeed, m_sprite);
};
