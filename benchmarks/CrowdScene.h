#pragma once

#include "engine/render/Shapes.h"

/// What the engine and the bare loop that it is measured against both draw.
namespace CrowdScene {

constexpr int COUNT = 500;
constexpr Vec2i SCREEN { 540, 960 };
constexpr int SHADOW_RESOLUTION = 1024;
constexpr float FLOOR_SIDE = 80;
constexpr Vec3 EYE { 0, 36, -22 };
constexpr float FIELD_OF_VIEW = 45;

/// Of 120 triangles.
inline MeshData Sphere()
{
    return Shapes::Sphere(10, 7);
}

inline Vec3 PositionAt(int index, float time)
{
    constexpr int COLUMNS = 16;
    const Vec2 cell(index % COLUMNS, index / COLUMNS);
    return { cell.x - 7.5f, 1 + 0.5f * std::sin(time * 3 + cell.x + cell.y), cell.y - 14 };
}

} // namespace CrowdScene
