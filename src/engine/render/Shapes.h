#pragma once

#include "engine/render/Mesh.h"

/// Plain white meshes about the origin, one unit across.
namespace Shapes {

/// In the XY plane, seen from the -Z side.
MeshData Quad();
MeshData Cube();
/// Of `2 * segments * (rings - 1)` triangles.
MeshData Sphere(int segments = 24, int rings = 16);

} // namespace Shapes
