#pragma once

#include "engine/render/Renderer.h"

class Canvas;

/// Shows a world canvas to the cameras. The canvas adds it by itself.
class CanvasRenderer : public BatchRenderer {
public:
    void Awake() override;
    Bounds GetBounds() const override;
    void Fill(TriangleBatch& batch, const Camera& camera) override;

private:
    bool IsShowing() const;

    Ref<Canvas> m_canvas;

    COMPONENT(CanvasRenderer, BatchRenderer);
};
