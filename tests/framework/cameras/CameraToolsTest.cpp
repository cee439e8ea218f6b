/*
 * Checks that the camera manager finds cameras by id and reports when a blend is over, and that
 * framing moves a camera back far enough to show a set of boxes. The fixture's scene has one real
 * camera with a brain, which the manager drives, and three virtual cameras, two of them sharing an
 * id.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "framework/cameras/CameraManager.h"
#include "framework/cameras/CameraUtils.h"
#include "support/EngineTest.h"

namespace {

class CameraTools : public EngineTest {
protected:
    CameraTools()
    {
        // Twin comes after Near, so Near holds the id "near" when Twin asks for it.
        LoadObjects(R"([
            { "name": "Eye", "components": { "Camera": {}, "CameraBrain": {} } },
            { "components": { "VXGameplay::CameraManager": { "brain": "/Eye" } } },
            { "name": "Near", "components": { "VirtualCamera": {}, "GameCamera": { "cameraId": "near", "startCamera": true } } },
            { "name": "Far", "position": [0, 0, -9], "components": { "VirtualCamera": {}, "GameCamera": { "cameraId": "far" } } },
            { "name": "Twin", "components": { "VirtualCamera": {}, "GameCamera": { "cameraId": "near" } } } ])");
    }
};

TEST_F(CameraTools, TheCallbackComesWhenTheBlendHasArrived)
{
    const auto manager = VXGameplay::CameraManager::Instance();
    bool hasArrived = false;
    // An unknown id must never run its callback, not even during the steps that follow.
    manager->ActivateCamera("unknown", [] { FAIL(); });
    manager->ActivateCamera("far", [&] { hasArrived = true; });
    // Asserted, because the position below means nothing before the blend has arrived.
    ASSERT_TRUE(StepUntil([&] { return hasArrived; }));
    EXPECT_THAT(Scenes::FindObject("Eye")->GetPosition(), IsNear(Vec3(0, 0, -9), 1e-4f));

    Scenes::FindObject("Far")->DestroyImmediately();
    EXPECT_FALSE(manager->ContainsCamera("far"));
    // The twin was turned away, so its going leaves the first camera of that id in place.
    Scenes::FindObject("Twin")->DestroyImmediately();
    EXPECT_EQ(manager->TryGetCamera("near"), Get<VXGameplay::GameCamera>("Near"));
}

TEST_F(CameraTools, FramingBacksOffUntilTheWiderSideFits)
{
    m_engine.SetScreenSize({ 500, 1000 });
    Get<Camera>("Eye")->SetFieldOfView(60);
    // Neither box is centred, but together they span -5 to 5 across and -2 to 2 up, around the
    // origin.
    const Bounds boxes[] { { { -5, 0, 0 }, { 0, 2, 0 } }, { { 0, -2, 0 }, { 5, 0, 0 } } };
    VXGameplay::CameraUtils::PositionCamera(Get<Camera>("Eye"), boxes, {}, 0);
    // The width decides. Half the view angle scaled by the aspect is 60 * 0.5 / 2 = 15 degrees,
    // and 5 / tan(15) = 18.66. The height alone would need just 2 / tan(30) = 3.46.
    EXPECT_THAT(Scenes::FindObject("Eye")->GetPosition(), IsNear(Vec3(0, 0, -18.66f), 0.01f));
}

} // namespace
