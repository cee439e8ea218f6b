/*
 * Boots the engine twice to check that ground decals keep apart in height. The first test loads
 * two overlapping decals from inline JSON and reads the surface offset that each was given. The
 * second opens a real stage, waits until the player is shooting, then compares the stains laid in
 * that scene pair by pair. It ends by taking pictures with and without the stains, to prove that
 * they can be seen and not merely found.
 */
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "levels/shooter/ShootingCharacterController.h"
#include "levels/shooter/ShootingMinigame.h"
#include "presentation/behaviours/SceneBehaviours.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

namespace {

using Decals = EngineTest;

TEST_F(Decals, EachDecalIsLiftedByAHairOfItsOwn)
{
    m_engine.SetScreenSize({ 300, 300 });
    // Both decals are 1.5 wide: Splat covers x from -0.75 to 0.75 and Other from -0.25 to 1.25, so
    // they share ground and need different offsets.
    LoadObjects(R"([
        { "name": "Eye", "tag": "MainCamera", "position": [0, 4, -2], "rotation": [60, 0, 0],
            "components": { "Camera": { "background": "#2B3350" } } },
        { "name": "Floor", "scale": [6, 0.1, 6], "position": [0, -0.05, 0], "components": {
            "MeshRenderer": { "mesh": "Shapes/Cube", "materials": [{ "colour": "#F7E3C1" }] } } },
        { "name": "Splat", "components": { "Decal": { "sprite": "Sprites/Icons/Coin", "size": [1.5, 1.5] },
            "DecalPreProcessor": {} } },
        { "name": "Other", "position": [0.5, 0, 0.3], "components": {
            "Decal": { "sprite": "Sprites/Icons/Gem", "size": [1.5, 1.5] }, "DecalPreProcessor": {} } }
    ])");
    const float splat = Get<Decal>("Splat")->GetSurfaceOffset();
    const float other = Get<Decal>("Other")->GetSurfaceOffset();
    for (const float offset : { splat, other }) {
        EXPECT_GE(offset, DecalPreProcessor::LEAST_OFFSET);
        EXPECT_LE(offset, DecalPreProcessor::MOST_OFFSET);
    }
    EXPECT_NE(splat, other);
    const Picture picture = SaveScreenshot("tools-decals");
    EXPECT_NE(picture.At(150, 150), Pixel::From(Colour::FromHex("#F7E3C1").value()))
        << "the decal shows over the floor";
}

bool Overlap(const Bounds& a, const Bounds& b)
{
    // Height is ignored, as the decals lie flat. The comparisons are strict, so edges that merely
    // touch don't count: x spans 0 to 1 and 1 to 2 fail on 1 < 1.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
}

using PaintStains = StageTest;

TEST_F(PaintStains, LieOnThePaintballYardEachAtAHeightOfItsOwn)
{
    OpenStage(1, 3);
    TapWhenShown("#NoThanks");
    // The guards let the wait go on while there is no shooting minigame or it has no player yet.
    ASSERT_TRUE(StepUntil([] {
        const Ref minigame = Minigame::Current().As<ShootingMinigame>();
        return minigame && minigame->Player()
            && minigame->Player()->StateMachine().IsState(
                ShootingCharacterController::PlayerStates::SHOOTING);
    }));
    ASSERT_TRUE(Scenes::Find("FairgroundPaintball"));

    const std::vector<Ref<Decal>> stains = Scenes::FindComponents<Decal>();
    // An empty or short list would let the loops below pass without checking much.
    ASSERT_GE(stains.size(), 4U);
    int overlaps = 0;
    for (size_t i = 0; i < stains.size(); ++i) {
        const float offset = stains[i]->GetSurfaceOffset();
        EXPECT_GE(offset, DecalPreProcessor::LEAST_OFFSET);
        EXPECT_LE(offset, DecalPreProcessor::MOST_OFFSET);
        EXPECT_NEAR(stains[i]->GetObject()->GetPosition().y, 0, 1e-6f) << "on the floor";
        // Starting at i + 1 compares a pair once and never a stain with itself; four stains give
        // six pairs.
        for (size_t j = i + 1; j < stains.size(); ++j) {
            if (Overlap(stains[i]->GetBounds(), stains[j]->GetBounds())) {
                ++overlaps;
                EXPECT_NE(offset, stains[j]->GetSurfaceOffset())
                    << "stains that overlap would flicker against each other";
            }
        }
    }
    // Proves that the inequality above was really put to the test, on at least three pairs.
    EXPECT_GE(overlaps, 3);

    // The first stop looks over stains on both sides of the rail.
    StepSeconds(0.5f);
    const Picture stained = SaveScreenshot("paint-stains");
    for (const Ref<Decal>& stain : stains) {
        stain->SetEnabled(false);
    }
    // No step is asked for between the two pictures, so a pixel that differs is put down to the
    // stains.
    const Picture bare = Graphics::Capture();
    const Ref<Camera> eye = Camera::Main();
    int seen = 0;
    for (const Ref<Decal>& stain : stains) {
        const Vec3 at = eye->WorldToScreenPoint(stain->GetObject()->GetPosition());
        // Leaves out stains behind the camera or outside the picture, which also keeps the pixel
        // indices below in range.
        if (at.z > 0 && at.x >= 0 && at.y >= 0 && at.x < bare.size.x && at.y < bare.size.y) {
            seen += stained.At(int(at.x), int(at.y)) != bare.At(int(at.x), int(at.y)) ? 1 : 0;
        }
    }
    EXPECT_GE(seen, 4);
}

} // namespace
