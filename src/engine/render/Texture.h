#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/GpuCopy.h"
#include "engine/render/Picture.h"

#include <optional>
#include <span>
#include <utility>

/// A picture that can be drawn with: a PNG file, or pixels that code supplies. A file is decoded
/// when its pixels are first needed, so a run that draws nothing pays nothing for it.
class Texture : public Asset {
public:
    /// `path`.png, or else the `RenderTexture` that `path`.json describes.
    static AssetRef<Texture> Load(const std::string& path);
    static AssetRef<Texture> Create(Picture picture);
    /// One byte to a pixel, all 0, for glyphs. It is drawn as white with that alpha, or as a
    /// distance field.
    static AssetRef<Texture> CreateSingleChannel(Vec2i size);

    Vec2i GetSize() const { return m_size; }

    /// Empty for a single-channel texture. Any thread may call it while nothing changes the
    /// texture.
    virtual Picture ReadPixels() const;
    void SetPixels(Picture picture);
    /// Changes a part of a single-channel texture. `bytes` holds its rows from the bottom up.
    void SetRegion(Vec2i corner, Vec2i size, std::span<const uint8_t> bytes);

protected:
    /// What `ReadPixels` gives has changed as a whole, so the graphics card's copy is made again.
    void MarkChanged();

    Vec2i m_size;

private:
    friend class GlTextures;

    std::filesystem::path m_file;
    Picture m_picture;
    std::vector<uint8_t> m_singleChannel;
    uint32_t m_version = 1;
    /// Changes only when the pixels are replaced as a whole.
    uint32_t m_wholeVersion = 1;
    /// The rows that regions have changed since the graphics card's copy was last brought up to
    /// date, from and to, so that a page of glyphs is not sent again whole for each new glyph.
    mutable std::optional<std::pair<int, int>> m_changedRows;
    mutable std::unique_ptr<GpuCopy> m_gpuCopy;
};
