#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "world/offers/RVMoneyCase.h"

#include <algorithm>

namespace {

class ShopBehaviours : public ShopTest {
protected:
    void SetUp() override { KeepCustomersAway(); }
};

TEST_F(ShopBehaviours, AMoneyCaseWheelsItsStarsRoundItWhileItWaits)
{
    OpenShop(0);
    const Ref<SceneObject> box = Find("Offers/FrontCase/Box");
    Find("Offers/FrontCase")->GetComponent<RVMoneyCase>()->EnableCase();
    StepSeconds(1);
    const Ref<SceneObject> shine = box->Find("Shine");
    ASSERT_TRUE(shine && shine->IsActiveInHierarchy());
    const Ref<SceneObject> star = shine->GetChild(0);
    const Vec3 up = shine->GetUp();
    const Vec3 right = shine->GetRight();
    const Vec3 from = star->GetPosition();

    float farthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        farthest = std::max(farthest, glm::distance(star->GetPosition(), from));
        // The stars keep close round the case as they go.
        EXPECT_LT(glm::distance(star->GetPosition(), shine->GetPosition()), 1.2f);
    }
    EXPECT_GT(farthest, 0.5f);
    // It tumbles rather than only turning about the upright.
    EXPECT_LT(glm::dot(shine->GetUp(), up), 0.99f);
    EXPECT_LT(glm::dot(shine->GetRight(), right), 0.99f);
    SaveScreenshot("money-case-shine");
}

} // namespace
