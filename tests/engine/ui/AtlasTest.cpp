#include "engine/ui/Atlases.h"
#include "support/EngineTest.h"

namespace {

class Atlas : public EngineTest { };

TEST_F(Atlas, APageShowsEachOfItsSpritesWhereItsRegionSays)
{
    const std::vector<std::string> names { "Sprites/Icons/Cash", "Sprites/Icons/Coin",
        "Sprites/Icons/Bell", "Sprites/Icons/Clock" };
    const AssetRef<Texture> page = SpriteAtlas::Find(*Assets::Load<Sprite>(names.front())).texture;
    const Picture pixels = page->ReadPixels();
    ASSERT_EQ(pixels.size, page->GetSize());
    for (const std::string& name : names) {
        const AssetRef<Sprite> sprite = Assets::Load<Sprite>(name);
        const AtlasRegion region = SpriteAtlas::Find(*sprite);
        ASSERT_EQ(region.texture, page) << name;
        const Picture own = sprite->GetTexture()->ReadPixels();
        const Vec2i corner = glm::round(region.uv.min * Vec2(page->GetSize()));
        ASSERT_EQ(Vec2i(glm::round(region.uv.Size() * Vec2(page->GetSize()))), own.size) << name;
        int different = 0;
        for (int y = 0; y < own.size.y; ++y) {
            for (int x = 0; x < own.size.x; ++x) {
                different += pixels.At(corner.x + x, corner.y + y) != own.At(x, y);
            }
        }
        EXPECT_EQ(different, 0) << name;
    }
}

} // namespace
