/*
 * Builds a quad, a cube and a sphere as vertex and index lists. The quad and the cube are made of
 * turned copies of one square face, each with its own four vertices, so that normals stay flat and
 * each face has the full range of uvs. The sphere is a grid of rings and segments whose vertices
 * are shared, which makes its shading smooth.
 */
#include "engine/render/Shapes.h"

namespace {

void AddFace(MeshData& mesh, Quat turn, float distance)
{
    // Indices count from the start of the whole mesh, so each face shifts its own by the vertices
    // already there.
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const Vec2& uv : { Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0) }) {
        // Rounded, so that faces share their corners exactly.
        mesh.positions.push_back(glm::round(turn * Vec3(uv - 0.5f, -distance) * 2.0f) / 2.0f);
        // Rounding is exact only for quarter turns, where every component is -1, 0 or 1; another
        // angle would bend the normal.
        mesh.normals.push_back(glm::round(turn * -Maths::FORWARD));
        mesh.uvs.push_back(uv);
    }
    for (const uint32_t corner : { 0, 1, 2, 0, 2, 3 }) {
        mesh.indices.push_back(first + corner);
    }
}

} // namespace

MeshData Shapes::Quad()
{
    MeshData mesh;
    AddFace(mesh, Quat(), 0);
    return mesh;
}

MeshData Shapes::Cube()
{
    constexpr Vec3 TURNS[] { { 0, 0, 0 }, { 0, 90, 0 }, { 0, 180, 0 }, { 0, 270, 0 }, { 90, 0, 0 },
        { 270, 0, 0 } };
    MeshData mesh;
    for (const Vec3& turn : TURNS) {
        AddFace(mesh, Maths::Euler(turn), 0.5f);
    }
    return mesh;
}

MeshData Shapes::Sphere(int segments, int rings)
{
    MeshData mesh;
    for (int ring = 0; ring <= rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // Ring 0 is the top pole and ring `rings` the bottom one, each with as many coinciding
            // vertices as there are segments. The defaults give 24 * 17 = 408 vertices.
            const Vec2 share = Vec2(segment, ring) / Vec2(segments, rings);
            const Vec3 normal = Maths::Euler(180 * share.y, 360 * share.x, 0) * Maths::UP;
            mesh.positions.push_back(normal / 2.0f);
            mesh.normals.push_back(normal);
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const uint32_t here = ring * segments + segment;
            // The last segment joins back to the first: with 24 segments, 23 is followed by 0.
            const uint32_t next = ring * segments + (segment + 1) % segments;
            // In the top ring `here` and `next` are both at the pole, so this triangle would have
            // no area. The other one is left out of the bottom ring for the same reason.
            if (ring > 0) {
                mesh.indices.insert(mesh.indices.end(), { here, here + segments, next });
            }
            if (ring < rings - 1) {
                mesh.indices.insert(mesh.indices.end(), { next, here + segments, next + segments });
            }
        }
    }
    return mesh;
}
