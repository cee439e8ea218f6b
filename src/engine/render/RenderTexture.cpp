/*
 * Creates textures to draw into and passes clearing, drawing and reading straight on to the
 * Painter's device.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Painter.h"

AssetRef<RenderTexture> RenderTexture::Create(Vec2i size)
{
    auto texture = std::make_shared<RenderTexture>();
    // Each side is at least 1 pixel: a size of 0 by 5 becomes 1 by 5.
    texture->m_size = glm::max(size, 1);
    return texture;
}

void RenderTexture::Clear(Colour colour)
{
    Painter::Get().GetDevice().Clear(*this, colour);
}

void RenderTexture::Draw(const TriangleBatch& batch)
{
    Painter::Get().GetDevice().DrawInPixels(*this, batch);
}

Picture RenderTexture::ReadPixels() const
{
    return Painter::Get().GetDevice().Read(*this);
}
