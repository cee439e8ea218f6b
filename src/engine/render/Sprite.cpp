/*
 * Makes sprites from a texture and a border, reading the border from an optional JSON file beside
 * the PNG.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Fields.h"

namespace {

struct Sidecar {
    Vec4 border;

    FIELDS(border);
};

} // namespace

AssetRef<Sprite> Sprite::Load(const std::string& path)
{
    // Texture::Load would also accept a JSON file alone, as a render texture; a sprite insists on
    // the PNG.
    if (!Assets::FindFile(path + ".png")) {
        return nullptr;
    }
    Sidecar sidecar;
    // Without this file the border keeps its default value.
    if (const std::optional<Json> json = Assets::ReadJson(path + ".json")) {
        ReadFields(sidecar, *json, path + ".json");
    }
    return Create(Assets::Load<Texture>(path), sidecar.border);
}

AssetRef<Sprite> Sprite::Create(AssetRef<Texture> texture, Vec4 border)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->m_texture = std::move(texture);
    sprite->m_border = border;
    return sprite;
}
