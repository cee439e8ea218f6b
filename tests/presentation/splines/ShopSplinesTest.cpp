#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/spline/SplineShapeMixer.h"
#include "presentation/splines/SplineFollower.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"

#include <fmt/format.h>

namespace {

using ShopStreet = ShopTest;

// When the player first comes to the door, the car by the kerb pulls out onto the road and drives
// off along it, past the door; behind the shop, the brook's middle swells and narrows. (The camera
// keeps to the shop, so the road is seen only at the foot of a tall phone's screen.)
TEST_F(ShopStreet, ACarPullsOutAndDrivesOffWhileTheBrookBreathes)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            KeepCustomersAway();
            OpenShop(0);
            const Ref<SceneObject> car = Find("Movers/Car");
            const Ref<SceneObject> road = Find("Movers/Traffic");
            const auto follower = car->GetComponent<SplineFollower>();
            ASSERT_TRUE(follower);
            const Vec3 kerb = car->GetPosition();
            StepSeconds(3);
            EXPECT_EQ(car->GetPosition(), kerb) << "it waits for someone to see it";

            StandOn("Movers/DoorStep", 0);
            ASSERT_TRUE(StepUntil([&] { return follower->IsOnBridge(); }, 1));
            const auto controller = follower->GetController();
            SaveScreenshot(fmt::format("shop-car-{}x{}", size.x, size.y));
            ASSERT_TRUE(StepUntil([&] { return !follower->IsOnBridge(); }, 10));
            const Vec3 joined = car->GetPosition();
            EXPECT_EQ(controller->GetPath(), road->GetComponent<SplinePath>()) << "on the road";
            EXPECT_THAT(joined, IsNear(controller->GetPosition(), 0.01f));
            StepSeconds(1);
            EXPECT_GT(car->GetPosition().x, joined.x + 1) << "and away along it";

            const auto brook = Find("Movers/Brook")->GetComponent<SplineShapeMixer>();
            const auto width = [&] {
                const Bounds& bounds = brook->GetMesh()->GetBounds();
                return bounds.max.x - bounds.min.x;
            };
            std::vector<float> widths;
            for (int step = 0; step < 8; ++step) {
                widths.push_back(width());
                StepSeconds(0.4f);
            }
            const auto [narrowest, widest] = std::ranges::minmax(widths);
            EXPECT_GT(widest - narrowest, 0.3f) << "the brook breathes";

            Find("Player")->SetPosition({ -4, 0, 12 });
            StepSeconds(1);
            SaveScreenshot(fmt::format("shop-brook-{}x{}", size.x, size.y));
        });
    }
}

} // namespace
