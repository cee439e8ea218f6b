#pragma once

#include "engine/render/Texture.h"

/// A whole texture used as a flat picture. A file of the same name beside the PNG may give it a
/// nine-slice border: `{ "border": [left, bottom, right, top] }`.
class Sprite : public Asset {
public:
    static AssetRef<Sprite> Load(const std::string& path);
    static AssetRef<Sprite> Create(AssetRef<Texture> texture, Vec4 border = {});

    const AssetRef<Texture>& GetTexture() const { return m_texture; }
    /// In pixels.
    Vec2 GetSize() const { return m_texture->GetSize(); }
    /// Left, bottom, right and top, in pixels; zero when the sprite is not sliced.
    Vec4 GetBorder() const { return m_border; }

private:
    AssetRef<Texture> m_texture;
    Vec4 m_border;
};
