#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "world/customers/CustomerGenerator.h"
#include "world/customers/MinigameCustomer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace {

// The chat bubble over a customer who has come for a minigame.
class MinigameCustomerBubble : public ShopTest {
protected:
    void SetUp() override
    {
        KeepCustomersAway();
        Retune(R"("timeBetweenMinigameCustomers": \d+)", R"("timeBetweenMinigameCustomers": 2000)");
    }
};

TEST_F(MinigameCustomerBubble, SwaysToAndFroOverTheCustomerAsTheyWalkIn)
{
    OpenShop(0);
    ASSERT_TRUE(
        StepUntil([] { return bool(CustomerGenerator::Instance()->MinigameCustomer()); }, 10));
    const Ref<SceneObject> customer =
        CustomerGenerator::Instance()->MinigameCustomer()->GetObject();
    const Ref<SceneObject> sign = customer->Find("Sign");
    const Ref<SceneObject> bubble = customer->Find("Sign/Bubble");

    float least = 180;
    float most = -180;
    float farthestApart = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        // The tilt of the bubble within its sign, which faces the camera.
        const float tilt = glm::degrees(glm::roll(bubble->GetLocalRotation()));
        least = std::min(least, tilt);
        most = std::max(most, tilt);
        farthestApart =
            std::max(farthestApart, glm::distance(bubble->GetPosition(), sign->GetPosition()));
        EXPECT_NEAR(bubble->GetPosition().y - customer->GetPosition().y, 2.85f, 0.01f);
    }
    // It sways both ways, a little, and about its upright, rather than spinning or standing still.
    EXPECT_GT(most - least, 10.0f);
    EXPECT_LT(most - least, 60.0f);
    EXPECT_LT(farthestApart, 0.01f);
    SaveScreenshot("minigame-customer-bubble");
}

} // namespace
