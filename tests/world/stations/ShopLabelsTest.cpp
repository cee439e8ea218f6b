#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/ScreenManager.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "world/offers/RVMoneyCase.h"
#include "world/stations/PurchasableStation.h"
#include "world/stations/StationTrigger3D.h"

#include <fmt/core.h>

#include <set>

using namespace VXArcadeIdle;

namespace {

/// Something on the floor or above it that the player reads, or that shows what to read, as the
/// screen shows it.
struct Readable {
    std::string name;
    Rect rect;
    /// A price tile, whose own amount lies on it.
    Ref<SceneObject> tile;
    /// Lettering, which must not be cut. A tile, a machine's sign or a money case may be.
    bool isText = false;
};

Rect Empty()
{
    return { Vec2(INFINITY), Vec2(-INFINITY) };
}

void Grow(Rect& rect, Vec3 world)
{
    const Vec2 at = Camera::Main()->WorldToScreenPoint(world);
    rect.min = glm::min(rect.min, at);
    rect.max = glm::max(rect.max, at);
}

/// What the text draws: its lines, centred on its object and facing the way it faces.
Rect ScreenRectOf(const Text& text)
{
    const Vec2 size(text.GetPreferredLength(0), text.GetPreferredLength(1));
    Rect rect = Empty();
    for (const Vec2& corner : { Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1) }) {
        Grow(rect, text.GetObject()->TransformPoint(Vec3(corner * size / 2.0f, 0)));
    }
    return rect;
}

Rect ScreenRectOf(const Renderer& renderer)
{
    const Bounds bounds = renderer.GetBounds();
    Rect rect = Empty();
    for (int corner = 0; corner < 8; ++corner) {
        Grow(rect,
            Vec3(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                corner & 4 ? bounds.max.z : bounds.min.z));
    }
    return rect;
}

std::string PathOf(Ref<SceneObject> object)
{
    std::string path;
    for (Ref<SceneObject> at = object; at && at->GetName() != "Shop"; at = at->GetParent()) {
        path = at->GetName() + (path.empty() ? "" : "/" + path);
    }
    return path;
}

/// Every count, price, sign and amount that shows, and the price tiles and money cases themselves.
std::vector<Readable> ListReadables()
{
    std::vector<Readable> found;
    const Ref<SceneObject> shop = Scenes::FindObject("Shop");
    for (const Ref<WorldText> text : shop->GetComponentsInChildren<WorldText>()) {
        const Ref<SceneObject> object = text->GetObject();
        if (!text->IsActiveAndEnabled() || text->GetText().empty()
            || object->GetWorldScale().x < 0.5f) {
            continue;
        }
        found.push_back({ PathOf(object), ScreenRectOf(*text), {}, true });
    }
    for (const Ref<PurchasableStation> spot : shop->GetComponentsInChildren<PurchasableStation>()) {
        const Ref<SceneObject> widget = spot->GetObject()->Find("Widget");
        if (!widget || !widget->IsActiveInHierarchy()) {
            continue;
        }
        // The tile is drawn a little smaller than its sprite, whose edge is clear.
        Rect rect = ScreenRectOf(*widget->GetComponent<Renderer>());
        const Vec2 inset = rect.Size() * 0.1f;
        found.push_back({ PathOf(spot->GetObject()), { rect.min + inset, rect.max - inset },
            spot->GetObject() });
    }
    // The money cases, and the vending machines, which wear their signs.
    for (const char* path : { "Offers/FrontCase/Box", "Offers/ShowroomCase/Box",
             "Armoury/Vending1/Bought/Machine/Model", "Lounge/Vending2/Bought/Machine/Model" }) {
        const Ref<SceneObject> box = shop->Find(path);
        if (box && box->IsActiveInHierarchy()) {
            Rect rect = Empty();
            for (const Ref<Renderer> part : box->GetComponentsInChildren<Renderer>()) {
                if (part->GetObject()->GetName().starts_with("Flare")) {
                    continue;
                }
                const Rect one = ScreenRectOf(*part);
                rect = { glm::min(rect.min, one.min), glm::max(rect.max, one.max) };
            }
            // The box round a model stands out past its outline.
            const Vec2 inset = rect.Size() * 0.12f;
            found.push_back({ PathOf(box), { rect.min + inset, rect.max - inset }, {} });
        }
    }
    // An ammunition rack's sign stands on the back of its top, across the middle.
    for (const char* path :
        { "Armoury/Vending1/Bought/Rack/Model", "Lounge/Vending2/Bought/Rack/Model" }) {
        const Ref<SceneObject> rack = shop->Find(path);
        if (rack && rack->IsActiveInHierarchy()) {
            const Bounds bounds = rack->GetComponentInChildren<Renderer>()->GetBounds();
            const float middle = (bounds.min.x + bounds.max.x) / 2;
            const float half = (bounds.max.x - bounds.min.x) * 0.25f;
            Rect rect = Empty();
            for (const float x : { middle - half, middle + half }) {
                for (const float y : { bounds.max.y - 0.25f, bounds.max.y }) {
                    Grow(rect, Vec3(x, y, bounds.max.z));
                }
            }
            found.push_back({ PathOf(rack) + " sign", rect, {} });
        }
    }
    // The VIP rack's crest, whose letters stand at the top of its board, which leans back by 20
    // degrees from a foot 0.36 up.
    if (const Ref<SceneObject> rack = shop->Find("Lounge/Fittings/VipRack/Model");
        rack && rack->IsActiveInHierarchy()) {
        const Quat lean = Maths::Euler(-20, 0, 0);
        Rect rect = Empty();
        for (const float x : { -0.4f, 0.4f }) {
            for (const float y : { 1.4f, 1.7f }) {
                Grow(rect, rack->TransformPoint(Vec3(0, 0.36f, 0.05f) + lean * Vec3(x, y, 0.15f)));
            }
        }
        found.push_back({ PathOf(rack) + " crest", rect, {} });
    }
    return found;
}

/// What the interface keeps over the shop while it shows, by name, as the screen shows it: the
/// buttons and counters at the top, and the tutorial's banner while it is up.
std::vector<std::pair<std::string, Rect>> ListCovers()
{
    std::vector<std::pair<std::string, Rect>> found;
    const Ref<VXUserInterface::Screen> screen =
        VXUserInterface::ScreenManager::Instance()->GetCurrentScreen();
    std::vector<Ref<SceneObject>> covers;
    if (screen) {
        for (const char* name : { "Settings", "Survey", "Cash", "SaleTimer" }) {
            covers.push_back(screen->GetObject()->Find(name));
        }
    }
    covers.push_back(Scenes::FindObject("Shop/Tutorial/Banner/Card"));
    for (const Ref<SceneObject>& cover : covers) {
        if (!cover || !cover->IsActiveInHierarchy()) {
            continue;
        }
        const Rect rect = RectTransform::Of(cover)->GetScreenRect();
        if (rect.Size().x > 1 && rect.Size().y > 1) {
            found.emplace_back(cover->GetName(), rect);
        }
    }
    return found;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool IsInside(const Rect& inner, const Rect& outer)
{
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y
        && inner.max.y <= outer.max.y;
}

bool IsAncestorOf(Ref<SceneObject> ancestor, Ref<SceneObject> object)
{
    for (Ref<SceneObject> at = object; at; at = at->GetParent()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

// Counts, prices, signs and amounts read whole: none covers another, and none is cut by the
// screen's edge, wherever the player stands to buy, as the shop grows, on phones and in a wide
// window.
class ShopLabels : public ShopTest {
protected:
    void SetUp() override { KeepCustomersAway(); }

    /// Each problem seen with the player standing there, once.
    void Check(std::string_view standing, std::set<std::string>& problems) const
    {
        const Vec2 screen = Camera::Main()->GetPixelSize();
        const Rect whole { Vec2(0), screen };
        const std::vector<Readable> readables = ListReadables();
        const std::vector<std::pair<std::string, Rect>> covers = ListCovers();
        for (size_t a = 0; a < readables.size(); ++a) {
            const Readable& one = readables[a];
            if (one.isText && Overlap(one.rect, whole) && !IsInside(one.rect, whole)) {
                problems.insert(
                    fmt::format("{} is cut by the screen's edge from {}", one.name, standing));
            }
            for (const auto& [name, cover] : covers) {
                if (one.isText && Overlap(one.rect, cover)) {
                    problems.insert(fmt::format(
                        "{} lies under the {} from {} ({:.0f}-{:.0f} and {:.0f}-{:.0f} across, "
                        "{:.0f}-{:.0f} and {:.0f}-{:.0f} up)",
                        one.name, name, standing, one.rect.min.x, one.rect.max.x, cover.min.x,
                        cover.max.x, one.rect.min.y, one.rect.max.y, cover.min.y, cover.max.y));
                }
            }
            for (size_t b = a + 1; b < readables.size(); ++b) {
                const Readable& other = readables[b];
                const bool owns =
                    (one.tile && IsAncestorOf(one.tile, Scenes::FindObject("Shop/" + other.name)))
                    || (other.tile
                        && IsAncestorOf(other.tile, Scenes::FindObject("Shop/" + one.name)));
                if (!owns && Overlap(one.rect, other.rect)
                    && (Overlap(one.rect, whole) || Overlap(other.rect, whole))) {
                    problems.insert(fmt::format(
                        "{} and {} overlap from {} ({:.0f}-{:.0f} and {:.0f}-{:.0f} across, "
                        "{:.0f}-{:.0f} and {:.0f}-{:.0f} up)",
                        one.name, other.name, standing, one.rect.min.x, one.rect.max.x,
                        other.rect.min.x, other.rect.max.x, one.rect.min.y, one.rect.max.y,
                        other.rect.min.y, other.rect.max.y));
                }
            }
        }
    }
};

TEST_F(ShopLabels, NoneCoversAnotherOrIsCutByTheScreenAsTheShopGrows)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            // A new shop at each size.
            m_data.Clear();
            OpenShop(100000000);
            std::set<std::string> problems;
            for (int stage = 0; stage < 40; ++stage) {
                // The tiles on sale, cheapest first.
                std::vector<Ref<PurchasableStation>> onSale;
                for (const Ref<PurchasableStation> spot :
                    Scenes::FindObject("Shop")->GetComponentsInChildren<PurchasableStation>()) {
                    if (spot->GetObject()->Find("Widget")
                        && spot->GetObject()->Find("Widget")->IsActiveInHierarchy()) {
                        onSale.push_back(spot);
                    }
                }
                if (onSale.empty()) {
                    break;
                }
                std::ranges::sort(onSale, {}, [](const Ref<PurchasableStation>& spot) {
                    return spot->GetStationCosts().front().requiredAmount;
                });
                // A money case where each one stands.
                for (const char* path : { "Offers/FrontCase", "Offers/ShowroomCase" }) {
                    Find(path)->GetComponent<RVMoneyCase>()->EnableCase();
                }
                // Where the player stands to buy each, looking round before paying.
                for (const Ref<PurchasableStation>& spot : onSale) {
                    Find("Player")->SetPosition(
                        spot->GetObject()->GetPosition() + Vec3(0, 0, -2.5f));
                    StepSeconds(1.5f);
                    Check(PathOf(spot->GetObject()), problems);
                }
                SaveScreenshot(fmt::format("labels-{}-{}x{}", stage, size.x, size.y));
                StandOn(PathOf(onSale.front()->GetObject()), 8);
                StepSeconds(4);
            }
            // In the grown shop, on each pad where the player stocks and serves, where the far
            // racks' counts stand at the top, under the interface's counter and buttons.
            for (const Ref<StationTrigger3D> pad :
                Scenes::FindObject("Shop")->GetComponentsInChildren<StationTrigger3D>()) {
                if (pad->GetObject()->GetParent()->GetComponent<StationTrigger3D>()) {
                    continue;
                }
                Find("Player")->SetPosition(pad->GetObject()->GetPosition());
                StepSeconds(1.5f);
                Check(PathOf(pad->GetObject()), problems);
            }
            for (const std::string& problem : problems) {
                ADD_FAILURE() << problem << " at " << size.x << 'x' << size.y;
            }
        });
    }
}

} // namespace
