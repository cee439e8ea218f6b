#include "engine/ui/Atlases.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>

namespace {

constexpr int SPRITE_PAGE_SIDE = 2048;
/// A larger sprite has a page of its own, so that one that shows alone uploads no neighbours.
constexpr int LARGEST_SHARED_SIDE = 400;
/// Filled with a sprite's edge pixels, so that smaller mipmaps take nothing from its neighbours.
constexpr int GUTTER = 8;
/// So that a page shown at its least detail keeps a gutter of two pixels.
constexpr int MOST_HALVINGS = 2;

/// A sprite's room on its page: its pixels lie a gutter inside, and the rest is transparent. Rooms
/// are whole gutters wide and high and lie on whole gutters, so that halving a room alone gives the
/// pixels that halving the page would.
struct PlacedSprite {
    AssetRef<Sprite> sprite;
    Vec2i room;
    Vec2i roomCorner;
};

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

float LongestSide(const Sprite& sprite)
{
    return std::max(sprite.GetSize().x, sprite.GetSize().y);
}

bool IsPackable(const Sprite& sprite)
{
    return !sprite.GetPath().empty() && LongestSide(sprite) <= SPRITE_PAGE_SIDE - 2 * GUTTER;
}

/// The tallest first, which wastes the least room on shelves.
std::vector<AssetRef<Sprite>> ListPackable(const std::string& folder)
{
    constexpr std::string_view extension = ".png";
    std::vector<AssetRef<Sprite>> sprites;
    for (const std::string& file : Assets::ListFiles(folder)) {
        if (file.ends_with(extension) && FolderOf(file) == folder) {
            auto sprite = Assets::Load<Sprite>(file.substr(0, file.size() - extension.size()));
            if (IsPackable(*sprite)) {
                sprites.push_back(std::move(sprite));
            }
        }
    }
    std::ranges::stable_sort(sprites, std::greater(),
        [](const AssetRef<Sprite>& sprite) { return sprite->GetSize().y; });
    return sprites;
}

/// The sprite within its room, its edge pixels carried out across the gutter, halved as often as
/// asked.
Picture FillRoom(const PlacedSprite& placed, int halvings)
{
    const Picture picture = placed.sprite->GetTexture()->ReadPixels();
    Picture room = Picture::Filled(placed.room);
    const Vec2i size = glm::min(picture.size, placed.room - 2 * GUTTER);
    for (int y = -GUTTER; y < size.y + GUTTER; ++y) {
        const Pixel* from =
            &picture.pixels[static_cast<size_t>(std::clamp(y, 0, size.y - 1)) * picture.size.x];
        Pixel* to = &room.At(GUTTER, GUTTER + y);
        std::fill_n(to - GUTTER, GUTTER, from[0]);
        std::copy_n(from, size.x, to);
        std::fill_n(to + size.x, GUTTER, from[size.x - 1]);
    }
    for (int halving = 0; halving < halvings; ++halving) {
        room = room.Halved();
    }
    return room;
}

void Paste(Picture& page, const Picture& room, Vec2i corner)
{
    for (int y = 0; y < room.size.y; ++y) {
        std::copy_n(&room.pixels[static_cast<size_t>(y) * room.size.x], room.size.x,
            &page.At(corner.x, corner.y + y));
    }
}

Rect UvOf(Vec2 corner, Vec2 size, Vec2 pageSize)
{
    return { corner / pageSize, (corner + size) / pageSize };
}

/// How many times a page can be halved before the screen would show less than it holds: the
/// interface is drawn at the canvas's scale, and each halving of that leaves the sprites' largest
/// mipmap unused.
int HalvingsFor(float canvasScale)
{
    constexpr float ROUNDING = 1e-3f;
    return std::clamp(
        static_cast<int>(std::floor(ROUNDING - std::log2(canvasScale))), 0, MOST_HALVINGS);
}

} // namespace

/// A page keeps no pixels of its own: it is pasted together again from its sprites' files when the
/// driver asks for it, which is once for each size of the screen's interface, so that the pixels
/// live only in the driver's copy.
class AtlasPage final : public Texture {
public:
    AtlasPage(Vec2i size, std::vector<PlacedSprite> placed, int halvings)
        : m_placed(std::move(placed))
        , m_halvings(halvings)
    {
        m_size = size;
    }

    /// Its regions keep their places, as they are given in parts of its size.
    void SetHalvings(int halvings)
    {
        if (std::exchange(m_halvings, halvings) != halvings) {
            MarkChanged();
        }
    }

    /// The sprites' files are decoded and their rooms filled on worker threads, as that is most of
    /// the cost and each room stands alone; the page is put together on the calling thread. Only
    /// rooms of the size sent are held, so that a page sent at half its size never holds its whole.
    Picture ReadPixels() const override
    {
        const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
        const size_t share = (m_placed.size() + workers - 1) / workers;
        std::vector<std::future<std::vector<Picture>>> filling;
        for (size_t first = 0; first < m_placed.size(); first += share) {
            const std::span<const PlacedSprite> part =
                std::span(m_placed).subspan(first, std::min(share, m_placed.size() - first));
            filling.push_back(std::async(std::launch::async, [part, halvings = m_halvings] {
                std::vector<Picture> rooms;
                rooms.reserve(part.size());
                for (const PlacedSprite& placed : part) {
                    rooms.push_back(FillRoom(placed, halvings));
                }
                return rooms;
            }));
        }
        const int scale = 1 << m_halvings;
        Picture page = Picture::Filled(m_size / scale);
        auto placed = m_placed.begin();
        for (auto& part : filling) {
            for (const Picture& room : part.get()) {
                Paste(page, room, (placed++)->roomCorner / scale);
            }
        }
        return page;
    }

private:
    std::vector<PlacedSprite> m_placed;
    int m_halvings;
};

AtlasRegion SpriteAtlas::Find(const Sprite& sprite)
{
    SpriteAtlas& atlas = Engine::System<SpriteAtlas>();
    const std::string folder = FolderOf(sprite.GetPath());
    if (IsPackable(sprite) && atlas.m_folders.insert(folder).second) {
        atlas.PackFolder(folder);
    }
    const auto found = atlas.m_regions.find(sprite.GetPath());
    return found != atlas.m_regions.end() ? found->second : AtlasRegion { sprite.GetTexture() };
}

void SpriteAtlas::PackFolder(const std::string& folder)
{
    FollowScreen();
    const std::vector<AssetRef<Sprite>> sprites = ListPackable(folder);
    for (auto next = sprites.begin(); next != sprites.end();) {
        ShelfPacker packer(SPRITE_PAGE_SIDE);
        std::vector<PlacedSprite> placed;
        for (; next != sprites.end(); ++next) {
            const bool isShared = LongestSide(**next) <= LARGEST_SHARED_SIDE;
            if (!isShared && !placed.empty()) {
                break;
            }
            // Whole gutters, so that every sprite starts on a pixel of the first few mipmaps.
            const Vec2i room = (Vec2i((*next)->GetSize()) + 3 * GUTTER - 1) / GUTTER * GUTTER;
            const std::optional<Vec2i> corner = packer.Take(room);
            if (!corner) {
                break;
            }
            placed.push_back({ .sprite = *next, .room = room, .roomCorner = *corner });
            if (!isShared) {
                ++next;
                break;
            }
        }

        const auto page = std::make_shared<AtlasPage>(packer.GetUsedSize(), placed, m_halvings);
        m_pages.push_back(page);
        for (const auto& [sprite, room, roomCorner] : placed) {
            m_regions[sprite->GetPath()] = { page,
                UvOf(roomCorner + GUTTER, sprite->GetSize(), page->GetSize()) };
        }
    }
}

void SpriteAtlas::OnPhase(FramePhase phase)
{
    if (phase == FramePhase::LAYOUT) {
        FollowScreen();
    }
}

void SpriteAtlas::FollowScreen()
{
    const int halvings = HalvingsFor(Canvas::GetScaleFactor());
    if (std::exchange(m_halvings, halvings) != halvings) {
        for (const std::shared_ptr<AtlasPage>& page : m_pages) {
            page->SetHalvings(halvings);
        }
    }
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const AssetRef<Font>& font, char32_t character)
{
    GlyphAtlas& atlas = Engine::System<GlyphAtlas>();
    const auto [entry, isNew] = atlas.m_glyphs.try_emplace({ font, character });
    if (isNew) {
        entry->second = atlas.Add(font->MakeField(character));
    }
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphField& field)
{
    if (field.distances.empty()) {
        return {};
    }
    const Vec2i room = field.size + 2;
    std::optional<Vec2i> corner = m_page ? m_packer.Take(room) : std::nullopt;
    if (!corner) {
        m_page = Texture::CreateSingleChannel(Vec2i(PAGE_SIDE));
        m_packer = ShelfPacker(PAGE_SIDE);
        corner = m_packer.Take(room);
    }
    m_page->SetRegion(corner.value(), field.size, field.distances);
    return { { m_page, UvOf(*corner, field.size, Vec2(PAGE_SIDE)) }, field.box };
}
