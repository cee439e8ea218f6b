/*
 * Turns a mesh into a plain list of scaled triangle corners for a ColliderShape.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/ColliderShape.h"

void MeshCollider::CheckContent() const
{
    if (!m_mesh) {
        throw ContentError("a mesh collider needs a mesh");
    }
}

void MeshCollider::BuildShape(ColliderShape& shape, Vec3 scale) const
{
    std::vector<Vec3> corners;
    if (m_mesh) {
        const MeshData& data = m_mesh->GetData();
        // Shared corners are repeated, so two triangles on four positions give six corners.
        for (const uint32_t index : data.indices) {
            corners.push_back(data.positions[index] * scale);
        }
    }
    shape.MakeMesh(std::move(corners), m_isConvex);
}
