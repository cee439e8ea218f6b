/*
 * Drives a camera brain through blends, cuts, following and orbiting, and reads the outcome from
 * the object that carries the real camera. The scene holds three virtual cameras, and raising or
 * destroying one decides which of them the brain takes up at its next update. A frame lasts a
 * sixtieth of a second, so Step(60) is one second, and the expected poses follow from that and
 * from the blend times in the scene.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

class CameraRigTest : public EngineTest {
protected:
    void SetUp() override
    {
        // Near has the highest priority and is live at the start. The row naming both cameras
        // stands after the one naming only the target, so the order of rows cannot explain which
        // one wins.
        LoadObjects(R"([
            { "name": "Eye", "components": { "Camera": {}, "CameraBrain": {
                "defaultBlend": { "time": 2, "ease": "LINEAR" },
                "blends": [{ "to": "Chase", "time": 3 }, { "from": "Near", "to": "Chase", "time": 0 }]
            } } },
            { "name": "Hero" },
            { "name": "Near", "components": { "VirtualCamera": { "priority": 10 } } },
            { "name": "Far", "position": [8, 0, 0], "rotation": [30, 90, 0],
              "components": { "VirtualCamera": { "fieldOfView": 60 } } },
            { "name": "Chase", "components": {
                "CameraOrbit": { "minYaw": -90, "maxYaw": 90 },
                "VirtualCamera": { "follow": "/Hero", "lookAt": "/Hero",
                                   "followOffset": [0, 0, -5], "damping": 0.1 } } }
        ])");
        m_brain = CameraBrain::GetActive();
        m_eye = m_brain->GetObject();
        m_near = Get<VirtualCamera>("Near");
        m_far = Get<VirtualCamera>("Far");
        m_chase = Get<VirtualCamera>("Chase");
    }

    Ref<CameraBrain> m_brain;
    Ref<SceneObject> m_eye;
    Ref<VirtualCamera> m_near;
    Ref<VirtualCamera> m_far;
    Ref<VirtualCamera> m_chase;
};

TEST_F(CameraRigTest, BlendsToTheLastRaisedAndTurnsBackWithoutAJump)
{
    EXPECT_FALSE(m_brain->IsBlending());
    std::vector<Ref<VirtualCamera>> activated;
    m_brain->CameraActivated.Subscribe(
        m_brain.Get(), [&](auto incoming, auto) { activated.push_back(incoming); });
    // This only draws level with Near; the tie goes to the camera raised last.
    m_far->SetPriority(10);
    m_brain->ManualUpdate();
    EXPECT_TRUE(m_brain->IsBlending());
    Step(60);
    // One second of a linear two-second blend is half the way from 0 to 8.
    EXPECT_THAT(m_eye->GetPosition(), IsNear(Vec3(4, 0, 0), 0.01f));
    // The view stays level halfway, though pitch and yaw are both turning.
    EXPECT_NEAR(m_eye->GetRight().y, 0, 1e-4);
    EXPECT_NEAR(m_eye->GetComponent<Camera>()->GetFieldOfView(), 50, 0.01);

    // The way back starts from the pose reached, x = 4, and takes the full two seconds, so after
    // one second the eye is at 2.
    m_near->MoveToTop();
    Step(60);
    EXPECT_THAT(m_eye->GetPosition(), IsNear(Vec3(2, 0, 0), 0.01f));
    Step(61);
    EXPECT_FALSE(m_brain->IsBlending());
    EXPECT_EQ(activated, (std::vector { m_far, m_near }));
}

TEST_F(CameraRigTest, TheMostExactRowGivesTheBlendTime)
{
    // Near to Chase fits both rows, Far to Chase only the row without "from", and Chase to Near
    // none, which leaves the default of 2.
    EXPECT_EQ(m_brain->GetBlendTime(m_near, m_chase), 0);
    EXPECT_EQ(m_brain->GetBlendTime(m_far, m_chase), 3);
    EXPECT_EQ(m_brain->GetBlendTime(m_chase, m_near), 2);
}

TEST_F(CameraRigTest, FollowsAndOrbitsUntilTargetAndCameraAreGone)
{
    m_chase->SetPriority(11);
    m_chase->GetFollow()->SetPosition({ 0, 0, 10 });
    Step(6);
    // The blend from Near to Chase takes no time, so only damping shows. The camera goes from z =
    // -5 towards 5, and after 0.1 seconds, as long as its damping, 1/e of the 10 is left: 5 - 3.68
    // = 1.32.
    EXPECT_NEAR(m_eye->GetPosition().z, 1.32, 0.01);
    // Held to maxYaw, 90, which swings the offset from behind the hero to its left, at x = -5.
    Get<CameraOrbit>("Chase")->SetYaw(120);
    StepSeconds(2);
    m_chase->GetFollow()->Destroy();
    Step(2);
    // With its target gone the camera keeps its last place and direction.
    EXPECT_THAT(m_eye->GetPosition(), IsNear(Vec3(-5, 0, 10), 0.01f));
    EXPECT_THAT(m_eye->GetForward(), IsNear(Maths::RIGHT, 0.01f));

    // Without a target the orbit still turns the view.
    Get<CameraOrbit>("Chase")->SetYaw(0);
    Step();
    EXPECT_THAT(m_eye->GetForward(), IsNear(Maths::FORWARD, 0.01f));

    m_chase->GetObject()->DestroyImmediately();
    Step();
    // The default blend would take two seconds, but with the old camera destroyed the brain cuts
    // to the next one within a single step.
    EXPECT_EQ(m_brain->GetLiveCamera(), m_near);
    EXPECT_EQ(m_eye->GetPosition(), Vec3(0));
}

TEST_F(CameraRigTest, AnOffsetCanTurnWithItsTarget)
{
    LoadObjects(R"([
        { "name": "Shelf", "position": [1, 0, 0], "rotation": [0, 90, 0] },
        { "name": "Front", "components": { "VirtualCamera": { "priority": 20, "follow": "/Shelf",
            "followOffset": [0, 0, 3], "offsetTurnsWithTarget": true } } } ])");
    // A yaw of 90 turns the offset (0, 0, 3) into (3, 0, 0), added to the shelf's x of 1. No step
    // is needed for it.
    EXPECT_THAT(Scenes::FindObject("Front")->GetPosition(), IsNear(Vec3(4, 0, 0), 0.01f));
}

} // namespace
