/*
 * Drives the resolution manager with frames of chosen length and checks how its share moves and
 * when it reaches Graphics, then checks how blur effects pass one render texture and one scale
 * between them. The share moves by the length of each frame, so the count and order of the frames
 * in a test decide every expected number. Order matters for the blur effects too: the one switched
 * on or off last decides what the main camera and the dynamic scale hold.
 */
#include "presentation/rendering/DynamicResolution.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace {

class DynamicResolution : public EngineTest {
protected:
    void SetUp() override
    {
        m_engine.SetScreenSize({ 400, 800 });
        LoadObjects(R"([{ "name": "Manager", "components": { "DynamicResolutionManager": {} } }])");
        m_manager = Get<DynamicResolutionManager>("Manager");
    }

    void Frames(int count, double seconds)
    {
        for (int frame = 0; frame < count; ++frame) {
            m_engine.RunFrame(seconds);
        }
    }

    Ref<DynamicResolutionManager> m_manager;
};

TEST_F(DynamicResolution, OnlyAFrameWhoseOwnStepReachesTheThresholdIsApplied)
{
    // Fast frames raise the share, but it starts at its top of 1 and stays there.
    Frames(60, 1.0 / 60);
    EXPECT_EQ(m_manager->GetResolutionScale(), 1);
    EXPECT_FALSE(Graphics::GetResolution());

    // At 20 a second the share falls to its floor a twentieth at a time, and nothing is applied.
    Frames(20, 0.05);
    // Ten of the twenty frames bring it from 1 to 0.5, and the other ten show that the floor
    // holds.
    EXPECT_FLOAT_EQ(m_manager->GetResolutionScale(), 0.5f);
    EXPECT_FALSE(Graphics::GetResolution());

    // A fast frame gives back its own length: 0.5 + 8/60 = 0.633.
    Frames(8, 1.0 / 60);
    EXPECT_NEAR(m_manager->GetResolutionScale(), 0.633f, 1e-3f);
    Frames(16, 0.05);
    Frames(1, 1.0 / 60);
    Frames(4, 0.05);
    EXPECT_NEAR(m_manager->GetResolutionScale(), 0.5f, 1e-3f);
    // A hitch while already at the floor changes nothing.
    Frames(1, 0.1);
    EXPECT_FALSE(Graphics::GetResolution());
}

TEST_F(DynamicResolution, AHitchBelowTheTriggerRateDropsTheResolutionAtOnce)
{
    // Leaves the share above its floor, at 1 - 2 * 0.05, so that the hitch has room to lower it.
    Frames(2, 0.05);
    ASSERT_NEAR(m_manager->GetResolutionScale(), 0.9f, 1e-5f);
    // The engine takes no step longer than a tenth of a second, so that is the longest hitch.
    Frames(1, 0.15);
    const float scale = m_manager->GetResolutionScale();
    // The hitch counts as 0.1, so 0.9 falls to 0.8; the full 0.15 would give 0.75.
    EXPECT_NEAR(scale, 0.8f, 1e-5f);
    // Uses the share as read back, because turning it into whole pixels drops the fraction: a hair
    // under 0.8 would give 319 rather than 320.
    EXPECT_EQ(Graphics::GetResolution(), Vec2i(Vec2(400, 800) * scale));
    EXPECT_EQ(Graphics::Capture().size, Vec2i(400, 800))
        << "the picture is stretched to the screen";
}

TEST_F(DynamicResolution, BlurEffectsShareOneImageAndGiveTheScreenBack)
{
    LoadObjects(R"([
        { "name": "Eye", "tag": "MainCamera", "position": [0, 1, -3],
            "components": { "Camera": { "background": "#2FB5AE" } } },
        { "name": "Ball", "components": { "MeshRenderer": { "mesh": "Shapes/Sphere",
            "materials": [{ "shading": "UNLIT", "colour": "#F2665C" }] } } },
        { "name": "Canvas", "components": { "Canvas": {} }, "children": [
            { "name": "Picture", "components": { "RawImage": {} } } ] },
        { "name": "First", "components": { "DynamicResolutionBlurEffect": {
            "resolutionScale": 0.25, "rawImage": "/Canvas/Picture" } } },
        { "name": "Second", "components": { "DynamicResolutionBlurEffect": {} } }
    ])");
    const AssetRef<RenderTexture> shared = DynamicResolutionBlurEffect::GetSharedImage();
    ASSERT_TRUE(shared);
    EXPECT_EQ(Camera::Main()->GetTargetTexture(), shared);
    EXPECT_EQ(Get<RawImage>("Canvas/Picture")->GetTexture(), shared);
    // Makes the second effect the last to start again, which must not replace the image.
    Scenes::FindObject("Second")->SetActive(false);
    Scenes::FindObject("Second")->SetActive(true);
    EXPECT_EQ(DynamicResolutionBlurEffect::GetSharedImage(), shared);
    Step();
    EXPECT_EQ(Graphics::GetDynamicScale(), Vec2(1)) << "the second, at full scale, spoke last";

    Get<DynamicResolutionBlurEffect>("Second")->SetEnabled(false);
    EXPECT_FALSE(Camera::Main()->GetTargetTexture()) << "although the first is still on";
    // The first does not take over by itself when the second goes; restarting it brings its own
    // scale of 0.25 into force.
    Get<DynamicResolutionBlurEffect>("First")->SetEnabled(false);
    Get<DynamicResolutionBlurEffect>("First")->SetEnabled(true);
    Step();
    EXPECT_EQ(Graphics::GetDynamicScale(), Vec2(0.25f));
    SaveScreenshot("tools-blur-effect");
}

} // namespace
