/*
 * Checks effects that play when something happens in the scene: a bell that is pressed and rings
 * as the player comes near, and dust that rises as a gate opens. Both tests look at the quiet
 * state first, set off the event, then follow the effect until it is over, so an effect that never
 * starts, repeats or sticks is caught.
 */
#include "core/animation/AnimatorHelper.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/shooter/Enemy.h"
#include "support/Marksman.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "support/StageTest.h"

namespace {

using CallBell = ShopTest;

// The player in the bell's zone, in front of the bell, where a finger would bring them.
void StepUpToTheBell()
{
    const Ref<SceneObject> bell = Scenes::FindObject("Shop")->Find("Offers/CallBell");
    // Sets the player down directly, with no walk. With the bell facing (0, 0, 1), they land 0.8
    // short of it in z.
    Scenes::FindObject("Shop")->Find("Player")->SetPosition(
        bell->GetPosition() + bell->GetForward() * -0.8f);
}

TEST_F(CallBell, IsPressedAndRingsWhileThePlayerStandsAtItAndSpringsBackAfter)
{
    KeepCustomersAway();
    OpenShop(0);
    const Ref<SceneObject> bell = Find("Offers/CallBell/Model/Bell");
    const Ref<SceneObject> ring = Find("Offers/CallBell/Ring");
    ASSERT_TRUE(ring && bell->IsActiveInHierarchy());
    // Taken before anyone comes near; the later checks of the squash and of the return are
    // measured against it.
    const Vec3 rest = bell->GetLocalScale();
    StepSeconds(0.5f);
    EXPECT_EQ(bell->GetLocalScale(), rest) << "nobody has come near";
    EXPECT_EQ(ring->GetComponent<SpriteRenderer>()->GetColour().a, 0);

    StepUpToTheBell();
    ASSERT_TRUE(
        StepUntil([&] { return ring->GetComponent<SpriteRenderer>()->GetColour().a > 0; }, 1))
        << "the strike rings out round the bell";
    // Pressed means squashed below three quarters of the resting height: a rest of 1 must fall
    // under 0.75.
    EXPECT_LT(bell->GetLocalScale().y, rest.y * 0.75f);
    StepSeconds(0.15f);
    EXPECT_GT(ring->GetComponent<SpriteRenderer>()->GetColour().a, 0.5f);
    EXPECT_GT(ring->GetLocalScale().x, 1);
    SaveScreenshot("call-bell-pressed");
    StepSeconds(1);
    EXPECT_LT(bell->GetLocalScale().y, rest.y * 0.75f) << "it stays down while the player stays";
    EXPECT_EQ(ring->GetComponent<SpriteRenderer>()->GetColour().a, 0) << "one ring a press";

    // Four units off is out of the zone, which lets the bell spring back. Leaving must not ring it
    // again.
    Find("Player")->SetPosition(bell->GetPosition() + Vec3(0, 0, -4));
    StepSeconds(1);
    EXPECT_THAT(bell->GetLocalScale(), IsNear(rest, 0.01f));
    EXPECT_EQ(ring->GetComponent<SpriteRenderer>()->GetColour().a, 0);
}

using ShooterGate = StageTest;

TEST_F(ShooterGate, KicksUpDustAsItSwingsOpen)
{
    OpenStage(0, 3);
    TapWhenShown("#NoThanks");
    // Builds the path from the gate's name, so "#GateA" becomes "#GateA/Dust". The object must
    // exist, which is asserted before the first call.
    const auto dust = [](std::string_view gate) {
        return Scenes::FindObject(std::string(gate) + "/Dust")->GetComponent<ParticleSystem>();
    };
    const auto isOpening = [] {
        return Get<AnimatorHelper>("#GateA")->GetCurrentStateName() == "SciFi-Door-Open";
    };
    ASSERT_TRUE(StepUntil([] { return bool(Marksman::FindTarget()); }));
    ASSERT_TRUE(Scenes::FindObject("#GateA/Dust") && Scenes::FindObject("#GateB/Dust"));
    EXPECT_FALSE(dust("#GateA")->IsPlaying()) << "a closed gate raises none";

    ASSERT_TRUE(StepUntil(
        [&] {
            // Shoots whoever is the target until the gate begins to open, then holds fire so that
            // the next gate stays shut.
            if (const Ref<Enemy> enemy = Marksman::FindTarget(); enemy && !isOpening()) {
                Marksman::ShootDown(enemy);
            }
            return isOpening();
        },
        30));
    // The short limit ties the dust to the start of the swing; a puff that came late would fail.
    ASSERT_TRUE(StepUntil([&] { return dust("#GateA")->GetParticleCount() > 0; }, 0.2f));
    StepSeconds(0.15f);
    SaveScreenshot("shooter-gate-dust");
    EXPECT_FALSE(dust("#GateB")->IsPlaying()) << "the next gate is still shut";
    StepSeconds(1);
    EXPECT_FALSE(dust("#GateA")->IsPlaying()) << "one puff an opening";
}

} // namespace
