#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/ShopTest.h"

#include <fmt/core.h>

namespace {

class ShopCamera : public ShopTest {
protected:
    void SetUp() override { KeepCustomersAway(); }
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

} // namespace
