#pragma once

#include "engine/render/Texture.h"

class TriangleBatch;

/// A texture that cameras and code draw into. It starts transparent, and works in a headless run
/// too. As an asset it is a file such as `{ "renderTexture": [512, 512] }`, with `"samples"` to set
/// its smoothing.
class RenderTexture : public Texture {
public:
    static AssetRef<RenderTexture> Create(Vec2i size);

    /// A camera draws a dynamically scaled texture at the fraction of its size that
    /// `Graphics::ResizeScalableBuffers` sets, and stretches that over the whole.
    bool IsDynamicallyScaled() const { return m_isDynamicallyScaled; }
    void SetDynamicallyScaled(bool isScaled) { m_isDynamicallyScaled = isScaled; }
    /// Samples to a pixel when a camera draws into it; none for the game's own setting. One is
    /// enough for a texture shown much smaller than it is, and spares the memory of the rest.
    std::optional<int> GetSamples() const { return m_samples; }
    void SetSamples(std::optional<int> samples) { m_samples = samples; }

    void Clear(Colour colour);
    /// Draws at once. Positions are pixels from the bottom left.
    void Draw(const TriangleBatch& batch);
    Picture ReadPixels() const override;

private:
    bool m_isDynamicallyScaled = false;
    std::optional<int> m_samples;
};
