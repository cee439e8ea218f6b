#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

/// The triangles of a mesh, or the hull round them. Only the hull has an inside, and only the hull
/// should be part of a free body.
class MeshCollider : public Collider {
public:
    void CheckContent() const override;
    bool IsConvex() const override { return m_isConvex; }

private:
    void BuildShape(ColliderShape& shape, Vec3 scale) const override;

    AssetRef<Mesh> m_mesh;
    bool m_isConvex = false;

    COMPONENT(MeshCollider, Collider, m_mesh, m_isConvex);
};
