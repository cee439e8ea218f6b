/*
 * Steps particle systems through simulated time and checks their particle counts, playing state
 * and drawn pixels.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace {

using Particles = EngineTest;

TEST_F(Particles, PlayingTakesTheChildrenAlongAndEndsByItself)
{
    const Ref<ParticleSystem> flash =
        Template<ParticleSystem>("Prefabs/Effects/MuzzleFlash").Instantiate();
    const Ref<ParticleSystem> smoke = Get<ParticleSystem>("#Smoke");
    // Nothing may appear before Play, so the four particles counted later are known to come from
    // it.
    Step(2);
    EXPECT_EQ(smoke->GetParticleCount(), 0);

    flash->Play();
    Step();
    EXPECT_EQ(smoke->GetParticleCount(), 4);
    StepSeconds(0.5f);
    EXPECT_FALSE(flash->IsPlaying() || smoke->IsPlaying());
}

TEST_F(Particles, ALoopKeepsItsRateUntilStoppedAndThenTidiesUp)
{
    LoadObjects(R"([{ "name": "Smoke", "components": { "ParticleSystem": { "burst": 0, "rate": 20,
        "lifetime": 1, "loops": true, "destroysWhenDone": true } } }])");
    const Ref<ParticleSystem> smoke = Get<ParticleSystem>("Smoke");
    StepSeconds(3);
    // Twenty a second, each living one second, settle at about 20 alive. Half a second after Stop
    // the older half has died, leaving 10, and after 1.1 seconds the empty system has destroyed
    // its object.
    EXPECT_NEAR(smoke->GetParticleCount(), 20, 1);
    smoke->Stop();
    StepSeconds(0.5f);
    EXPECT_NEAR(smoke->GetParticleCount(), 10, 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(smoke);
}

TEST_F(Particles, OnTheScreenTheyFlyAndFallInTheirObjectsUnits)
{
    LoadObjects(R"([{ "position": [100, 100, 0], "scale": 2, "components": { "ParticleSystem": {
        "space": "SCREEN", "burst": 1, "spread": 0, "speed": 100, "gravity": 100, "size": 10,
        "lifetime": 5, "colours": ["#FF0000"] } } }])");
    // In one second it rises 100 and falls 100 / 2 = 50, and the scale of 2 doubles the net 50 to
    // 100 pixels, from y 100 to 200.
    StepSeconds(1);
    EXPECT_THAT(Graphics::Capture().At(100, 200), IsColour("#FF0000"));
    EXPECT_THAT(Graphics::Capture().At(100, 100), Not(IsColour("#FF0000")));
}

} // namespace
