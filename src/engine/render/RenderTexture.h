#pragma once

#include "engine/render/Texture.h"

class TriangleBatch;

/// A texture that cameras and code draw into. It starts transparent, and works in a headless run
/// too. As an asset it is a file such as `{ "renderTexture": [512, 512] }`.
class RenderTexture : public Texture {
public:
    static AssetRef<RenderTexture> Create(Vec2i size);

    /// A camera draws a dynamically scaled texture at the fraction of its size that
    /// `Graphics::ResizeScalableBuffers` sets, and stretches that over the whole.
    bool IsDynamicallyScaled() const { return m_isDynamicallyScaled; }
    void SetDynamicallyScaled(bool isScaled) { m_isDynamicallyScaled = isScaled; }

    void Clear(Colour colour);
    /// Draws at once. Positions are pixels from the bottom left.
    void Draw(const TriangleBatch& batch);
    Picture ReadPixels() const override;

private:
    bool m_isDynamicallyScaled = false;
};
