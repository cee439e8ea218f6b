#pragma once

#include "engine/navigation/NavMeshSurface.h"

/// A piece of scenery, in the world.
struct Solid {
    /// Three to a triangle.
    std::vector<Vec3> corners;
    Bounds bounds;
    bool isGround = false;
    bool isConvex = true;
};

/// Turns scenery into the square tiles of a navigation mesh, with Recast.
class TileBuilder {
public:
    static constexpr float CELL_SIZE = 0.125f;
    static constexpr int TILE_CELLS = 48;
    static constexpr float TILE_SIZE = CELL_SIZE * TILE_CELLS;

    /// Whoever takes it frees it with `dtFree`.
    struct Data {
        unsigned char* bytes = nullptr;
        int size = 0;
    };

    explicit TileBuilder(const NavMeshSettings& settings);

    Vec3 GetOrigin() const { return m_origin; }
    Vec2i GetTileCount() const;
    /// The tile and the border round it: all that bears on it lies in here.
    Bounds GetReach(Vec2i tile) const;
    /// Empty when there is nowhere to stand.
    Data Build(Vec2i tile, std::span<const Solid* const> solids) const;

private:
    struct Work;

    bool Rasterise(Work& work, Vec2i tile, std::span<const Solid* const> solids) const;
    void BlockInside(Work& work, const Solid& solid) const;
    bool Trace(Work& work) const;
    Data Pack(Work& work, Vec2i tile) const;

    NavMeshSettings m_settings;
    Vec3 m_origin;
    // In cells.
    int m_radius;
    int m_height;
    int m_step;
    int m_border;
};
