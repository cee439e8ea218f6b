/*
 * Uploads a texture when its version has moved on from that of its GPU copy, and hangs
 * framebuffers on that copy for drawing into it. Each public method goes through `Prepare` first,
 * so the storage exists before it is sampled or attached. The copy lives in the texture itself,
 * and the class keeps no state of its own. Uploading and making framebuffers change what is bound.
 */
#include "engine/render/gl/GlTextures.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace {

// Adding 127 rounds to the nearest: 100 at alpha 127 gives 12827 / 255 = 50, where plain division
// would give 49.
void Premultiply(Picture& picture)
{
    for (Pixel& pixel : picture.pixels) {
        pixel.r = static_cast<uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
}

// Works on the framebuffer that is bound, so the caller binds it first.
void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, Vec2i size, int samples)
{
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples asks for plain storage. More than the driver's limit would be an error, so 8
    // becomes 4 where 4 is the most. Colour and depth are cut down alike, which a complete
    // framebuffer needs.
    glRenderbufferStorageMultisample(
        GL_RENDERBUFFER, samples > 1 ? std::min(samples, most) : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void ExpectCompleteFramebuffer()
{
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError("the graphics driver cannot draw a picture of this size");
    }
}

} // namespace

void GlTextures::Bind(const Texture& texture, bool repeats)
{
    glBindTexture(GL_TEXTURE_2D, Prepare(texture).name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

GLuint GlTextures::GetFramebuffer(const Texture& texture)
{
    GlTexture& copy = Prepare(texture);
    // Made on the first request and then kept. Only that first request leaves it bound, so callers
    // bind the returned name themselves.
    if (!copy.framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace(GlObject::Kind::FRAMEBUFFER));
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
        ExpectCompleteFramebuffer();
    }
    return *copy.framebuffer;
}

const GlSceneBuffers& GlTextures::GetSceneBuffers(const Texture& texture, int samples)
{
    GlTexture& copy = Prepare(texture);
    if (copy.scene && copy.scene->samples == samples) {
        return *copy.scene;
    }
    // Another sample count replaces the whole set.
    GlSceneBuffers& scene = copy.scene.emplace();
    // The count asked for is kept, not the one the driver allowed, so that the same request finds
    // this set again.
    scene.samples = samples;
    glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
    // With several samples the colour goes to a buffer of its own and must be resolved into the
    // texture afterwards. With one, drawing lands in the texture directly.
    if (samples > 1) {
        AttachBuffer(scene.colour, GL_COLOR_ATTACHMENT0, GL_RGBA8, texture.m_size, samples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
    }
    AttachBuffer(
        scene.depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, texture.m_size, samples);
    ExpectCompleteFramebuffer();
    return scene;
}

GlTexture& GlTextures::Prepare(const Texture& texture)
{
    if (!texture.m_gpuCopy) {
        texture.m_gpuCopy = std::make_unique<GlTexture>();
    }
    auto& copy = static_cast<GlTexture&>(*texture.m_gpuCopy);
    // The exchange records the new version and compares the old one in a single step, so an
    // unchanged texture costs no upload.
    if (std::exchange(copy.version, texture.m_version) != texture.m_version) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        const bool isWhole =
            std::exchange(copy.wholeVersion, texture.m_wholeVersion) != texture.m_wholeVersion;
        // Rows can be replaced only in storage that already holds the rest, so a new whole version
        // forces a full upload even if changed rows are noted.
        if (!isWhole && !texture.m_singleChannel.empty() && texture.m_changedRows) {
            UploadChangedRows(texture);
        } else {
            Upload(texture);
        }
        texture.m_changedRows.reset();
    }
    return copy;
}

void GlTextures::UploadChangedRows(const Texture& texture)
{
    // `to` is one past the last row: rows 10 to 14 of a texture 256 wide are 4 rows that start at
    // byte 2560.
    const auto [from, to] = *texture.m_changedRows;
    const int width = texture.m_size.x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, width, to - from, GL_RED, GL_UNSIGNED_BYTE,
        texture.m_singleChannel.data() + static_cast<ptrdiff_t>(from) * width);
}

void GlTextures::Upload(const Texture& texture)
{
    const Vec2i size = texture.m_size;
    // GL's default filter expects mipmaps, and without them the texture would be incomplete. This
    // one holds until a chain is there.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (!texture.m_singleChannel.empty()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
            texture.m_singleChannel.data());
        // The one channel is read as all four, which makes it premultiplied white of that opacity.
        for (const GLenum channel :
            { GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A }) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        return;
    }
    // A render target is filled by drawing, so it gets storage but no pixels of its own and no
    // mipmaps.
    const bool isTarget = dynamic_cast<const RenderTexture*>(&texture) != nullptr;
    Picture picture = isTarget ? Picture::Filled(size) : texture.ReadPixels();
    if (!isTarget) {
        Premultiply(picture);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA,
        GL_UNSIGNED_BYTE, picture.pixels.data());
    if (!isTarget) {
        // The chain is made here because a software driver that makes it itself first compiles a
        // shader for that, which costs more than the whole upload.
        for (int level = 1; picture.size != Vec2i(1); ++level) {
            picture = picture.Halved();
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA,
                GL_UNSIGNED_BYTE, picture.pixels.data());
        }
        // Set only now, because this filter needs every level down to 1 by 1.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
}
