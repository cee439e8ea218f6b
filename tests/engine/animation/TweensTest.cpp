/*
 * Checks the easing curves as plain numbers, then tweens on real objects as frames go by. The
 * object tests count steps, so their expected values depend on the fixed length of a frame. A
 * tween reports its end through a callback, which may start the next tween.
 */
#include "engine/animation/Tweens.h"

#include "support/EngineTest.h"

namespace {

using TweensTest = EngineTest;

TEST(Ease, CurvesPassThroughTheirKnownPoints)
{
    // The back and elastic curves leave the range from 0 to 1 on purpose, and the bounce points
    // lie on different arcs.
    const std::tuple<Ease, float, float> cases[] {
        { Ease::OUT_SINE, 0.5f, 0.70711f },
        { Ease::OUT_BACK, 0.5f, 1.08770f },
        { Ease::IN_OUT_BACK, 0.25f, -0.09968f },
        { Ease::IN_OUT_CUBIC, 0.75f, 0.9375f },
        { Ease::IN_EXPO, 0.5f, 0.03125f },
        { Ease::OUT_CIRC, 0.2f, 0.6f },
        { Ease::OUT_ELASTIC, 0.1f, 1.25f },
        { Ease::IN_OUT_ELASTIC, 0.4f, -0.11746f },
        { Ease::OUT_BOUNCE, 0.2f, 0.3025f },
        { Ease::OUT_BOUNCE, 0.5f, 0.765625f },
        { Ease::OUT_BOUNCE, 0.95f, 0.98453f },
    };
    for (const auto& [ease, progress, eased] : cases) {
        EXPECT_NEAR(Eased(ease, progress), eased, 1e-4) << EnumName(ease);
    }
}

TEST_F(TweensTest, OverlappingPunchesEachCompleteAndLeaveTheScaleAsItWas)
{
    const Ref<SceneObject> box = SceneObject::Create("Box");
    int completed = 0;
    for (int punch = 0; punch < 2; ++punch) {
        Tweens::PunchScale(box, Vec3(0.5f), 0.3f, 1, 1, [&completed] { ++completed; });
        // Nine steps are half of a punch. The second starts at the first one's peak and still
        // reaches 1.5, not 2; by then the first has completed.
        Step(9);
        EXPECT_THAT(box->GetLocalScale(), IsNear(Vec3(1.5f), 0.01f));
        EXPECT_EQ(completed, punch);
    }
    StepSeconds(1);
    EXPECT_EQ(box->GetLocalScale(), Vec3(1));
    EXPECT_EQ(completed, 2);
}

TEST_F(TweensTest, MovesChainAndEndWithTheirObject)
{
    const Ref<SceneObject> box = SceneObject::Create("Box");
    Tweens::Move(box, { 2, 0, 0 }, 0, Ease::LINEAR,
        [box] { Tweens::Move(box, { 2, 4, 0 }, 1, Ease::LINEAR, [] { ADD_FAILURE(); }); });
    // One step goes to the move of zero length, and the other 30 cover half of the one-second
    // move.
    Step(31);
    EXPECT_THAT(box->GetPosition(), IsNear(Vec3(2, 2, 0), 0.01f));
    box->Destroy();
    StepSeconds(1);
}

} // namespace
