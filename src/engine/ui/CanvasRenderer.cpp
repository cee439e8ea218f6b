/*
 * Passes the bounds and triangles of the canvas on its own object to the cameras, but only while
 * that canvas draws itself in the world.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContent.h"

void CanvasRenderer::Awake()
{
    m_canvas = GetComponent<Canvas>();
}

bool CanvasRenderer::IsShowing() const
{
    return m_canvas && m_canvas->DrawsItself() && m_canvas->IsInWorld();
}

Bounds CanvasRenderer::GetBounds() const
{
    // A canvas is flat, so z is 0 until the world matrix places it.
    const Rect area = IsShowing() ? m_canvas->m_content->GetDrawnArea(*m_canvas) : Rect {};
    return Bounds { { area.min, 0 }, { area.max, 0 } }.Transformed(GetObject()->GetWorldMatrix());
}

void CanvasRenderer::Fill(TriangleBatch& batch, const Camera& /*camera*/)
{
    if (IsShowing()) {
        m_canvas->m_content->Draw(*m_canvas, batch);
    }
}
