#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "world/areas/ArcadeIdleArea.h"
#include "world/stations/PurchasableStation.h"

#include <fmt/core.h>

namespace {

class ShopCamera : public ShopTest {
protected:
    void SetUp() override { KeepCustomersAway(); }

    /// Buys every spot on sale, cheapest first, until nothing is left to buy.
    static void BuyOut()
    {
        for (int round = 0; round < 60; ++round) {
            Ref<VXArcadeIdle::PurchasableStation> cheapest;
            for (const Ref<VXArcadeIdle::PurchasableStation> spot : Scenes::FindObject("Shop")
                     ->GetComponentsInChildren<VXArcadeIdle::PurchasableStation>()) {
                const Ref<SceneObject> widget = spot->GetObject()->Find("Widget");
                if (widget && widget->IsActiveInHierarchy()
                    && (!cheapest
                        || spot->GetStationCosts().front().requiredAmount
                            < cheapest->GetStationCosts().front().requiredAmount)) {
                    cheapest = spot;
                }
            }
            if (!cheapest) {
                return;
            }
            std::string path;
            for (Ref<SceneObject> at = cheapest->GetObject(); at && at->GetName() != "Shop";
                at = at->GetParent()) {
                path = path.empty() ? at->GetName() : at->GetName() + "/" + path;
            }
            StandOn(path, 8);
        }
    }
};

// Standing in the middle of the first room, the player sees all that is worked there: both racks
// (the one not yet bought by its price spot), the machine and the till, clear of the bars at the
// top and bottom of the screen, on a phone from 9:16 to 9:21 and in a wide window.
TEST_F(ShopCamera, HoldsTheFirstRoomsRacksMachineAndTillOnTallPhonesAndInAWideWindow)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenShop(0);
            Find("Player")->SetPosition({ 0, 0, 6.6f });
            StepSeconds(2);
            const Ref<Camera> camera = Camera::Main();
            const Vec2 screen = camera->GetPixelSize();
            const float bar = 0.1f * screen.y;
            for (const char* path :
                { "Front/FirstRack", "Front/Rack1", "Front/Table", "Front/Till" }) {
                int seen = 0;
                for (const Ref<Renderer> part : Find(path)->GetComponentsInChildren<Renderer>()) {
                    if (!part->IsActiveAndEnabled()) {
                        continue;
                    }
                    ++seen;
                    const Bounds bounds = part->GetBounds();
                    for (int corner = 0; corner < 8; ++corner) {
                        const Vec3 world(corner & 1 ? bounds.max.x : bounds.min.x,
                            corner & 2 ? bounds.max.y : bounds.min.y,
                            corner & 4 ? bounds.max.z : bounds.min.z);
                        const Vec3 at = camera->WorldToScreenPoint(world);
                        EXPECT_TRUE(
                            at.x >= 0 && at.x <= screen.x && at.y >= bar && at.y <= screen.y - bar)
                            << path << "/" << part->GetObject()->GetName() << " is off the "
                            << size.x << 'x' << size.y << " screen at " << at.x << ", " << at.y;
                    }
                }
                EXPECT_GT(seen, 0) << path << " shows nothing";
            }
        });
    }
}

// By the door, where the player starts out and comes back to, a tall phone's extra height shows
// more of the shop and no more of the street than a 9:16 phone.
TEST_F(ShopCamera, ATallPhoneShowsTheShopRatherThanTheStreet)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenShop(0);
            Find("Player")->SetPosition({ -0.3f, 0, 6.6f });
            StepSeconds(2);
            const Ref<Camera> camera = Camera::Main();
            const Vec2 screen = camera->GetPixelSize();
            // Up the middle of the screen, the first row that meets the floor of the shop rather
            // than the pavement beyond its front wall.
            float row = 0;
            for (; row < screen.y; row += 1) {
                const Ray ray = camera->ScreenPointToRay({ screen.x / 2, row });
                const Vec3 floor = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
                if (floor.z > -0.3f) {
                    break;
                }
            }
            // A 9:16 phone shows 0.17 of it there.
            EXPECT_LT(row / screen.y, 0.18f) << "the street fills the lower " << row / screen.y
                                             << " of the " << size.x << 'x' << size.y << " screen";
            const Vec3 player = camera->WorldToScreenPoint(Find("Player")->GetPosition());
            EXPECT_GT(player.y, 0.25f * screen.y) << "the player is down by the joystick";
            SaveScreenshot(fmt::format("door-{}x{}", size.x, size.y));
        });
    }
}

} // namespace

namespace {

/// The screen's rectangle round the renderers that show on the object and below it.
Rect ScreenBoundsOf(Ref<SceneObject> object)
{
    Rect rect { Vec2(INFINITY), Vec2(-INFINITY) };
    for (const Ref<Renderer> part : object->GetComponentsInChildren<Renderer>()) {
        if (!part->IsActiveAndEnabled() || part->GetObject()->GetName() == "Puff") {
            continue;
        }
        const Bounds bounds = part->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec2 at = Camera::Main()->WorldToScreenPoint(Vec3(
                corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                corner & 4 ? bounds.max.z : bounds.min.z));
            rect.min = glm::min(rect.min, at);
            rect.max = glm::max(rect.max, at);
        }
    }
    return rect;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A rack that is bought, with its count above it, stays clear on the screen of the price spot
// behind it that is still to be bought.
TEST_F(ShopCamera, ABoughtRackLeavesThePriceSpotBehindItInSight)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenShop(1000000);
            const auto buy = [&](std::string_view spot) {
                StandOn(spot, 6);
                ASSERT_FALSE(Find(spot)->IsActiveInHierarchy()) << spot << " is not bought";
            };
            buy("Showroom/Rack2/Offer/Spot");
            buy("Armoury/Gate/Spot");
            buy("Armoury/Rack4/Offer/Spot");
            const std::tuple<const char*, const char*, Vec3> pairs[] {
                { "Showroom/Rack2/Rack", "Showroom/Rack3/Offer/Spot/Widget", { 14, 0, 5 } },
                { "Armoury/Rack4/Rack", "Armoury/Rack5/Offer/Spot/Widget", { -1.5f, 0, 13.5f } },
            };
            for (const auto& [front, behind, standing] : pairs) {
                Find("Player")->SetPosition(standing);
                StepSeconds(2);
                ASSERT_TRUE(Find(front)->IsActiveInHierarchy()) << front;
                ASSERT_TRUE(Find(behind)->IsActiveInHierarchy()) << behind;
                const Rect a = ScreenBoundsOf(Find(front));
                const Rect b = ScreenBoundsOf(Find(behind));
                EXPECT_FALSE(Overlap(a, b))
                    << front << " covers " << behind << " at " << size.x << 'x' << size.y << " ("
                    << a.min.y << "-" << a.max.y << " and " << b.min.y << "-" << b.max.y << " up, "
                    << a.min.x << "-" << a.max.x << " and " << b.min.x << "-" << b.max.x
                    << " across)";
                SaveScreenshot(fmt::format("behind-{}-{}x{}",
                    std::string(front).substr(0, std::string(front).find('/')), size.x, size.y));
            }
        });
    }
}

} // namespace

namespace {

/// The share of the screen that shows what lies outside the shop's walls, seen through a grid of
/// rays: one that meets neither the floor nor a wall (24 by 28, 2 high) shows the outside.
float OutsideShare()
{
    const Ref<Camera> camera = Camera::Main();
    const Vec2 screen = camera->GetPixelSize();
    const Vec3 low(-6, 0, 0), high(18, 2, 28);
    int outside = 0, all = 0;
    for (int row = 0; row < 96; ++row) {
        for (int column = 0; column < 54; ++column) {
            const Ray ray = camera->ScreenPointToRay(
                { (column + 0.5f) / 54 * screen.x, (row + 0.5f) / 96 * screen.y });
            float enter = 0, leave = INFINITY;
            for (int axis = 0; axis < 3; ++axis) {
                const float a = (low[axis] - ray.origin[axis]) / ray.direction[axis];
                const float b = (high[axis] - ray.origin[axis]) / ray.direction[axis];
                enter = std::max(enter, std::min(a, b));
                leave = std::min(leave, std::max(a, b));
            }
            ++all;
            outside += enter > leave;
        }
    }
    return float(outside) / float(all);
}

// Wherever the player walks, at the walls and in the corners of the first rooms and of the shop
// with every room open, the screen shows the shop rather than the street, the park or the houses
// round it, and the player stays well in sight, on phones from 9:16 to 9:20 and in a wide window.
TEST_F(ShopCamera, KeepsTheShopOnScreenAtEveryWallAndCorner)
{
    // Up to 0.4 of the screen may show the outside; at the front wall, where the street must show
    // below the player's feet, up to 0.55. A tall phone used to show 0.6 to 0.72 of the outside
    // at the left wall.
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            m_data.Clear();
            OpenShop(100000000);
            for (const bool boughtOut : { false, true }) {
                if (boughtOut) {
                    BuyOut();
                    ASSERT_TRUE(Find("Lounge")->GetComponent<ArcadeIdleArea>()->IsUnlocked());
                }
                const float back = boughtOut ? 27.2f : 11.2f;
                for (const float z : { 0.8f, (0.8f + back) / 2, back }) {
                    for (const float x : { -5.3f, 6.0f, 17.3f }) {
                        Find("Player")->SetPosition({ x, 0, z });
                        StepSeconds(2);
                        const std::string where = fmt::format("at {}, {} in the {} shop at {}x{}",
                            x, z, boughtOut ? "bought-out" : "early", size.x, size.y);
                        const float share = OutsideShare();
                        EXPECT_LT(share, z < 1 ? 0.55f : 0.4f)
                            << share << " of the screen is outside " << where;
                        const Ref<Camera> camera = Camera::Main();
                        const Vec2 screen = camera->GetPixelSize();
                        // Feet clear of the bars at the top and bottom, and the head on screen.
                        for (const auto& [height, margin] :
                            { std::pair(0.0f, 0.1f), std::pair(1.6f, 0.03f) }) {
                            const Vec3 at = camera->WorldToScreenPoint(
                                Find("Player")->GetPosition() + Vec3(0, height, 0));
                            EXPECT_TRUE(at.x > margin * screen.x && at.x < (1 - margin) * screen.x
                                && at.y > margin * screen.y && at.y < (1 - margin) * screen.y)
                                << "the player's " << (height > 0 ? "head" : "feet") << " at "
                                << at.x << ", " << at.y << " of the screen " << where;
                        }
                        if (x < 0 && z != 0.8f) {
                            SaveScreenshot(fmt::format("{}-{}-{}x{}", boughtOut ? "late" : "early",
                                z == back ? "back" : "left", size.x, size.y));
                        }
                    }
                }
            }
            // Round the walls of the whole shop at a run: the view glides, with no jump where
            // the walls start or stop holding it.
            const Vec3 corners[] { { -5.3f, 0, 0.8f }, { -5.3f, 0, 27.2f }, { 17.3f, 0, 27.2f },
                { 17.3f, 0, 0.8f }, { -5.3f, 0, 0.8f } };
            Find("Player")->SetPosition(corners[0]);
            StepSeconds(2);
            const Ref<SceneObject> view = Camera::Main()->GetObject();
            float largest = 0;
            for (size_t leg = 0; leg + 1 < std::size(corners); ++leg) {
                const Vec3 from = corners[leg], to = corners[leg + 1];
                const int steps = int(glm::length(to - from) / 0.1f);
                for (int step = 1; step <= steps; ++step) {
                    Find("Player")->SetPosition(Maths::Lerp(from, to, float(step) / float(steps)));
                    const Vec3 before = view->GetPosition();
                    Step();
                    largest = std::max(largest, glm::length(view->GetPosition() - before));
                }
            }
            EXPECT_LT(largest, 0.2f) << "the view jumps at " << size.x << 'x' << size.y;
        });
    }
}

} // namespace
