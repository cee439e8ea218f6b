#include "core/facade/Vexmoor.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "world/offers/RVMoneyCase.h"

#include <glm/gtx/vector_angle.hpp>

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

TEST_F(ShopBehaviours, TheDoorMatSwitchesTheSignsLightsEachTimeThePlayerStepsOnIt)
{
    OpenShop(0);
    const Ref<SpriteRenderer> lights =
        Find("Outdoors/ShopSign1/Lights")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(lights);
    EXPECT_FALSE(lights->IsEnabled());

    ASSERT_TRUE(WalkTo(Find("Front/Environment/Mat")->GetPosition() + Vec3(0, 0, 0.3f)));
    StepSeconds(0.5f);
    EXPECT_TRUE(lights->IsEnabled());
    SaveScreenshot("sign-lights");

    // Standing on it, or stepping off, changes nothing; stepping on again puts them out.
    StepSeconds(1);
    ASSERT_TRUE(WalkTo({ 0, 0, 4 }));
    EXPECT_TRUE(lights->IsEnabled());
    ASSERT_TRUE(WalkTo(Find("Front/Environment/Mat")->GetPosition() + Vec3(0, 0, 0.3f)));
    StepSeconds(0.5f);
    EXPECT_FALSE(lights->IsEnabled());
}

TEST_F(ShopBehaviours, ACartonIsShovedAboutAndPutBackOnceItIsFarFromItsCorner)
{
    Boot();
    for (const char* stage : { "INITIAL_CUSTOMERS", "MINIGAME_CUSTOMER" }) {
        Vexmoor::SetBool("ftue_complete", true, stage);
    }
    // It stands in the armoury's corner by the workshop, which opens the way out of it.
    for (const char* area : { "2", "3" }) {
        Vexmoor::SetBool("unlocked_areas", true, area);
    }
    OpenGame();
    StepSeconds(1);
    const Ref<SceneObject> carton = Find("Armoury/Environment/Carton");
    const Vec3 corner = carton->GetPosition();

    Find("Player")->SetPosition(corner + Vec3(-1.5f, 0, 0));
    Step();
    EXPECT_TRUE(WalkTo(corner + Vec3(2, 0, 0)));
    StepSeconds(1);
    const Vec3 shoved = carton->GetPosition();
    EXPECT_GT(glm::distance(shoved, corner), 0.5f);
    EXPECT_LT(glm::distance(shoved, corner), 5.0f);
    SaveScreenshot("carton-shoved");

    // Short of five units it stays where it was left; at five or more it is back in its corner.
    carton->SetPosition(corner + Vec3(-3, 0, -3.5f));
    StepSeconds(0.5f);
    EXPECT_GT(glm::distance(carton->GetPosition(), corner), 4.5f);
    carton->SetPosition(corner + Vec3(-3.25f, 0, -3.8f));
    Step();
    EXPECT_LT(glm::distance(carton->GetPosition(), corner), 0.1f);
}

using Interior = PlayTest;

TEST_F(Interior, AToyCarDoesItsRoundsOfTheRoom)
{
    OpenStage(0, 0);
    const Ref<SceneObject> car = Scenes::FindObject("Interior")->Find("ToyCar");
    ASSERT_TRUE(car);
    float turned = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const Vec3 before = car->GetPosition();
        Step();
        const Vec3 now = car->GetPosition();
        // Round the room, on the floor, and nose first.
        EXPECT_NEAR(glm::length(Vec2(now.x, now.z)), 4, 0.01f);
        EXPECT_NEAR(now.y, 0, 0.01f);
        EXPECT_GT(glm::dot(car->GetForward(), glm::normalize(now - before)), 0.99f);
        turned += glm::degrees(glm::angle(glm::normalize(before), glm::normalize(now)));
    }
    EXPECT_GT(turned, 70.0f);
    SaveScreenshot("toy-car");
}

} // namespace
