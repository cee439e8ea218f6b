/*
 * Loads textures, hands out their pixels and counts their changes. A texture from a PNG keeps only
 * the file's path and size, and ReadPixels decodes the file on each call; one made from a Picture
 * keeps the pixels themselves. Single-channel textures hold one byte a pixel and are updated by
 * rectangles through SetRegion. The version numbers and the changed rows record what has changed
 * since a reader last looked.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Fields.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"

#include <cassert>

AssetRef<Texture> Texture::Load(const std::string& path)
{
    if (const std::optional<std::filesystem::path> file = Assets::FindFile(path + ".png")) {
        // Only the size is read here, so a PNG with a good header but damaged pixels loads and is
        // noticed in ReadPixels.
        const std::optional<Vec2i> size = Picture::Measure(*file);
        if (!size) {
            throw ContentError(path + ".png: not a picture");
        }
        auto texture = std::make_shared<Texture>();
        texture->m_file = *file;
        texture->m_size = *size;
        return texture;
    }
    const std::string file = path + ".json";
    const std::optional<Json> json = Assets::ReadJson(file);
    // Null means that neither kind of file is there; a file that is there but wrong throws
    // instead.
    if (!json || !json->Find("renderTexture")) {
        return nullptr;
    }
    const ReadContext context { .place = file };
    const FieldReader reader(*json, context);
    auto texture = RenderTexture::Create(reader.Member("renderTexture").As<Vec2i>());
    if (reader.Has("samples")) {
        const FieldReader samples = reader.Member("samples");
        if (samples.As<int>() < 1) {
            samples.Fail("must be at least 1");
        }
        texture->SetSamples(samples.As<int>());
    }
    return texture;
}

AssetRef<Texture> Texture::Create(Picture picture)
{
    auto texture = std::make_shared<Texture>();
    texture->SetPixels(std::move(picture));
    return texture;
}

AssetRef<Texture> Texture::CreateSingleChannel(Vec2i size)
{
    auto texture = std::make_shared<Texture>();
    texture->m_size = size;
    // The cast comes before the product, so that large sizes do not overflow an int. The bytes
    // start at 0.
    texture->m_singleChannel.resize(static_cast<size_t>(size.x) * size.y);
    return texture;
}

Picture Texture::ReadPixels() const
{
    if (m_file.empty()) {
        return m_picture;
    }
    std::optional<Picture> decoded = Picture::Decode(Files::Read(m_file).value_or(""));
    if (!decoded) {
        Log::Error("{}.png: the picture is damaged", GetPath());
        // Keeps the texture's size, so that callers can go on with a picture of the dimensions
        // they expect.
        return Picture::Filled(m_size);
    }
    return std::move(*decoded);
}

void Texture::SetPixels(Picture picture)
{
    // ReadPixels prefers the file, so its path must go or the new pixels would never be read.
    // Clearing the single channel also means that SetRegion can no longer be used on this texture.
    m_file.clear();
    m_singleChannel.clear();
    // Must be read before the picture is moved away.
    m_size = picture.size;
    m_picture = std::move(picture);
    MarkChanged();
}

void Texture::MarkChanged()
{
    // SetRegion raises only the first of these, so a change in the second tells that the changed
    // rows are not enough and the whole texture is new.
    ++m_version;
    ++m_wholeVersion;
}

void Texture::SetRegion(Vec2i corner, Vec2i size, std::span<const uint8_t> bytes)
{
    assert(!m_singleChannel.empty() && bytes.size() == static_cast<size_t>(size.x) * size.y);
    // Clamping leaves the corner alone only if the region fits: 16 pixels in a width of 64 allow x
    // from 0 to 48.
    assert(glm::clamp(corner, Vec2i(0), m_size - size) == corner);
    for (ptrdiff_t y = 0; y < size.y; ++y) {
        // The source rows are packed, while the target's are as wide as the texture: at width 64
        // and corner (8, 2), row 1 starts at 3 * 64 + 8 = 200.
        std::copy_n(bytes.begin() + y * size.x, size.x,
            m_singleChannel.begin() + (corner.y + y) * m_size.x + corner.x);
    }
    const std::pair rows(corner.y, corner.y + size.y);
    // One range covers all changes, with its end excluded: rows 2 to 6 and then 10 to 12 become 2
    // to 12, including the unchanged rows between.
    m_changedRows = m_changedRows ? std::pair(std::min(m_changedRows->first, rows.first),
                                        std::max(m_changedRows->second, rows.second))
                                  : rows;
    ++m_version;
}
