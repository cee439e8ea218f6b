/*
 * Compares the pages of the sprite atlas with the sprites they were built from, pixel by pixel,
 * and checks how much of a page is kept for different screen sizes. A page is found through any of
 * its sprites, and its pixels are read back with ReadPixels. The size it reports stays that of the
 * full page even when fewer pixels are held.
 */
#include "engine/ui/Atlases.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

class Atlas : public EngineTest { };

const std::vector<std::string> ICONS { "Sprites/Icons/Cash", "Sprites/Icons/Coin",
    "Sprites/Icons/Bell", "Sprites/Icons/Clock" };

TEST_F(Atlas, APageShowsEachOfItsSpritesWhereItsRegionSays)
{
    // At the design size the page is read in full detail; on a much smaller screen it would come
    // back halved and its pixels could not be compared one to one.
    m_engine.SetScreenSize(Vec2i(Canvas::DESIGN_SIZE));
    const std::vector<std::string>& names = ICONS;
    const AssetRef<Texture> page = SpriteAtlas::Find(*Assets::Load<Sprite>(names.front())).texture;
    const Picture pixels = page->ReadPixels();
    ASSERT_EQ(pixels.size, page->GetSize());
    for (const std::string& name : names) {
        const AssetRef<Sprite> sprite = Assets::Load<Sprite>(name);
        const AtlasRegion region = SpriteAtlas::Find(*sprite);
        // The pixels were read from the first icon's page, so a sprite on another page could not
        // be compared with them.
        ASSERT_EQ(region.texture, page) << name;
        const Picture own = sprite->GetTexture()->ReadPixels();
        // Regions are fractions of the page; rounding removes the float error, so that 0.25 of
        // 1024 gives exactly 256.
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

/// On a screen of half the design size the largest mipmap would never be drawn; the page is read
/// again, whole, when the screen grows.
TEST_F(Atlas, APageHoldsNoMoreDetailThanTheScreenShows)
{
    const auto readAt = [&](Vec2i screen) {
        m_engine.SetScreenSize(screen);
        Step();
        return SpriteAtlas::Find(*Assets::Load<Sprite>(ICONS.front())).texture->ReadPixels();
    };
    const AssetRef<Texture> page = SpriteAtlas::Find(*Assets::Load<Sprite>(ICONS.front())).texture;
    const Picture whole = readAt(Vec2i(Canvas::DESIGN_SIZE));
    ASSERT_EQ(whole.size, page->GetSize());

    struct Case {
        Vec2i screen;
        int halvings;
    };
    // The tighter side decides. 1280x720 shows 720/1920 = 0.375 of the design height, which is
    // below a half but above a quarter, so one halving; 545x970 is just above a half and needs the
    // full page; 200x400 is below a quarter and allows two. The sizes go up as well as down, so
    // detail once dropped must come back.
    for (const auto& [screen, halvings] : { Case { { 540, 960 }, 1 }, Case { { 1280, 720 }, 1 },
             Case { { 1080, 2400 }, 0 }, Case { { 545, 970 }, 0 }, Case { { 200, 400 }, 2 } }) {
        Picture expected = whole;
        for (int halving = 0; halving < halvings; ++halving) {
            expected = expected.Halved();
        }
        const Picture read = readAt(screen);
        EXPECT_EQ(read.size, expected.size) << screen.x << "x" << screen.y;
        EXPECT_TRUE(read.pixels == expected.pixels) << screen.x << "x" << screen.y;
        EXPECT_EQ(page->GetSize(), whole.size) << "its regions keep their places";
    }
}

} // namespace
