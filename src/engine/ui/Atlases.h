#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/text/Font.h"
#include "engine/ui/ShelfPacker.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

/// Where a picture lies in a texture that it shares with others.
struct AtlasRegion {
    AssetRef<Texture> texture {};
    Rect uv { { 0, 0 }, { 1, 1 } };
};

class AtlasPage;

/// Packs the sprites of a folder into one texture when the first of them is drawn, so that a page
/// is uploaded once, and again only when the screen's interface changes size. A page holds no more
/// detail than the screen can show: on a screen of half the canvas's design size or less, the
/// largest mipmap of each sprite would never be drawn, so a page is uploaded from the next.
class SpriteAtlas : public EngineSystem {
public:
    /// A sprite made by code, or one too large for a page, keeps its own texture. A large one has
    /// a page of its own, so that what the interface draws with is one kind of texture: a software
    /// driver builds a program for each kind that it meets, which takes longer than a frame.
    static AtlasRegion Find(const Sprite& sprite);

    void OnPhase(FramePhase phase) override;

private:
    void PackFolder(const std::string& folder);
    void FollowScreen();

    std::set<std::string> m_folders;
    std::map<std::string, AtlasRegion> m_regions;
    std::vector<std::shared_ptr<AtlasPage>> m_pages;
    int m_halvings = 0;
};

/// Holds the distance field of each character from the time it is first drawn.
class GlyphAtlas : public EngineSystem {
public:
    struct Glyph {
        /// With no texture for a blank.
        AtlasRegion region;
        /// From the pen, in ems.
        Rect box;
    };

    static const Glyph& Find(const AssetRef<Font>& font, char32_t character);

    void OnPhase(FramePhase /*phase*/) override { }

private:
    static constexpr int PAGE_SIDE = 1024;

    Glyph Add(const GlyphField& field);

    std::map<std::pair<AssetRef<Font>, char32_t>, Glyph> m_glyphs;
    AssetRef<Texture> m_page;
    ShelfPacker m_packer { PAGE_SIDE };
};
