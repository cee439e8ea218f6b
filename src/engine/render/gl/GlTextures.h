#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

#include <optional>

/// Depth, stencil and, with more than one sample, colour for drawing a scene into a texture.
struct GlSceneBuffers {
    GlObject framebuffer { GlObject::Kind::FRAMEBUFFER };
    GlObject colour { GlObject::Kind::RENDERBUFFER };
    GlObject depth { GlObject::Kind::RENDERBUFFER };
    int samples = 1;
};

/// Its colours are premultiplied by alpha, so that filtering leaves no dark fringes.
struct GlTexture : GpuCopy {
    /// The original's whole version when it was last uploaded whole.
    uint32_t wholeVersion = 0;
    GlObject name { GlObject::Kind::TEXTURE };
    std::optional<GlObject> framebuffer;
    std::optional<GlSceneBuffers> scene;
};

/// Keeps the graphics card's copies of textures in step with them.
class GlTextures {
public:
    /// To the active texture unit.
    static void Bind(const Texture& texture, bool repeats);
    static GLuint GetFramebuffer(const Texture& texture);
    static const GlSceneBuffers& GetSceneBuffers(const Texture& texture, int samples);

private:
    static GlTexture& Prepare(const Texture& texture);
    static void Upload(const Texture& texture);
    static void UploadChangedRows(const Texture& texture);
};
