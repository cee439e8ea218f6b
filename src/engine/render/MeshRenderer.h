#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// Draws a rigid mesh where its object is. All that share a mesh and a material are one draw call.
class MeshRenderer : public Renderer {
public:
    const AssetRef<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(AssetRef<Mesh> mesh) { m_mesh = std::move(mesh); }

    Bounds GetBounds() const override;
    void Submit(RenderQueue& queue) override;

private:
    AssetRef<Mesh> m_mesh;

    COMPONENT(MeshRenderer, Renderer, m_mesh);
};
