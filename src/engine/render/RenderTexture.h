#pragma once

#include "engine/render/Texture.h"

class TriangleBatch;

/// A texture that cameras and code draw into. It starts transparent, and works in a headless run
/// too. As an asset it is a file such as `{ "renderTexture": [512, 512] }`.
class RenderTexture : public Texture {
public:
    static AssetRef<RenderTexture> Create(Vec2i size);

    void Clear(Colour colour);
    /// Draws at once. Positions are pixels from the bottom left.
    void Draw(const TriangleBatch& batch);
    Picture ReadPixels() const override;
};
