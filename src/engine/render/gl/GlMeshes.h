#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

#include <span>

class TriangleBatch;

/// Keeps the graphics card's copies of meshes in step with them, and streams what changes at every
/// draw. Each `Bind` leaves a vertex array ready to be drawn from.
class GlMeshes {
public:
    GlMeshes();

    void Bind(const Mesh& mesh, std::span<const Mat4> placements);
    void Bind(const TriangleBatch& batch);

private:
    GlObject m_batchArray { GlObject::Kind::VERTEX_ARRAY };
    GlObject m_batchVertices { GlObject::Kind::BUFFER };
    GlObject m_batchIndices { GlObject::Kind::BUFFER };
    GlObject m_placements { GlObject::Kind::BUFFER };
};
