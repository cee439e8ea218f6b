#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

struct BatchVertex {
    Vec3 position;
    /// (0, 0) is the texture's bottom left.
    Vec2 uv;
    Colour colour;
};

/// How triangles are filled. Neighbours of one style cost one draw call together.
struct BatchStyle {
    /// None is plain white.
    AssetRef<Texture> texture {};
    /// The texture is single-channel, and holds 0.5 on a shape's edge and more inside it.
    bool isDistanceField = false;
    /// How far a distance field's outline reaches outward, in the field's own units: 0 to 0.5.
    float outlineWidth = 0;
    /// Fades with the vertices' alpha.
    Colour outlineColour { 0, 0, 0, 1 };
    /// Adds light in place of covering what is behind.
    bool isAdditive = false;
    /// In the world: shows through whatever stands in front.
    bool ignoresDepth = false;
    /// The texture tiles outside 0 to 1.
    bool repeats = false;

    bool operator==(const BatchStyle&) const = default;
};

/// Unlit, blended, two-sided triangles, drawn in the order in which they were added: the interface,
/// sprites, text, lines and particles. The style, transform and clip hold until they are set again.
class TriangleBatch {
public:
    struct Run {
        BatchStyle style;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Keeps its memory.
    void Clear();
    /// Back to plain white, no transform and no clip.
    void ResetState();

    void SetStyle(const BatchStyle& style);
    /// Takes the positions that are added into the world, or to pixels.
    void SetTransform(const Mat4& transform);
    /// Cuts off what lies outside, by x and y before the transform. It costs no draw call.
    void SetClip(std::optional<Rect> clip) { m_clip = clip; }

    void AddRect(Rect area, Colour colour, Rect uv = { { 0, 0 }, { 1, 1 } });
    /// Corners in order round the edge.
    void AddQuad(const std::array<BatchVertex, 4>& corners);
    void AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
    /// Three indices to a triangle.
    void AddTriangles(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);
    void AddStrip(std::span<const BatchVertex> vertices);
    /// A convex shape, by its corners in order round the edge.
    void AddPolygon(std::span<const BatchVertex> corners);

    std::span<const BatchVertex> GetVertices() const { return m_vertices; }
    std::span<const uint32_t> GetIndices() const { return m_indices; }
    std::span<const Run> GetRuns() const { return m_runs; }

private:
    std::span<const BatchVertex> Clip(std::span<const BatchVertex> corners);

    BatchStyle m_style;
    std::optional<Mat4> m_transform;
    std::optional<Rect> m_clip;
    std::vector<BatchVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Run> m_runs;
    std::vector<BatchVertex> m_clipped;
    std::vector<BatchVertex> m_clipInput;
};
