#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderQueue.h"

Bounds MeshRenderer::GetBounds() const
{
    return (m_mesh ? m_mesh->GetBounds() : Bounds()).Transformed(GetObject()->GetWorldMatrix());
}

void MeshRenderer::Submit(RenderQueue& queue)
{
    if (m_mesh) {
        queue.AddSlots(*this, *m_mesh);
    }
}
