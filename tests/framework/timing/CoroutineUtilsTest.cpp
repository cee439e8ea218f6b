/*
 * Checks easing curves and the routines built on them. The curves are compared with fixed numbers,
 * first as plain functions and then as what GetEase returns for a kind or an authored curve. The
 * routines run on a host behaviour with frames of a fixed length, so a result is mostly the number
 * of frames Play counted or the list of values a callback received.
 */
#include "framework/timing/CoroutineUtils.h"

#include "core/behaviour/BaseBehaviour.h"
#include "support/EngineTest.h"

using namespace CoroutineUtils;
using testing::ElementsAre;

namespace {

TEST(Easing, EachCurveGivesItsKnownValues)
{
    using namespace VXEase;
    // As an example, the Expo pair at 0.5 is 2^-5 = 0.03125 going in and 1 - 0.03125 = 0.96875
    // going out.
    const std::tuple<Easing::Function, float, float> cases[] {
        { EaseOutExpo, 0.5f, 0.96875f },
        { EaseInExpo, 0.5f, 0.03125f },
        { EaseOutBounce, 0.25f, 0.47265625f },
        { EaseOutBounce, 0.5f, 0.765625f },
        { EaseOutBounce, 0.75f, 0.97265625f },
        { EaseOutBack, 0.5f, 1.0876975f },
        { EaseInBack, 0.5f, -0.0876975f },
        { EaseInOutBack, 0.25f, -0.0996818f },
        { EaseInOutBack, 0.5f, 0.5f },
        { EaseOutElastic, 0.5f, 1.015625f },
        { EaseInElastic, 0.5f, -0.015625f },
        { EaseInOutElastic, 0.4f, -0.1174616f },
        { EaseOutCirc, 0.5f, 0.8660254f },
        { EaseInOutSine, 0.25f, 0.1464466f },
        { EaseInOutCubic, 0.75f, 0.9375f },
        // No clamping, and every in-and-out curve takes its second half from 0.5 on.
        { EaseInQuad, 2, 4 },
        { Linear, -1, -1 },
        { EaseInOutQuad, 0.5f, 0.5f },
        { EaseInOutQuint, 0.5f, 0.5f },
    };
    for (const auto& [curve, x, expected] : cases) {
        EXPECT_NEAR(curve(x), expected, 1e-6f) << x;
    }
    // The curves that test their ends hit them exactly.
    for (const Easing::Function curve : { EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInElastic,
             EaseOutElastic, EaseInOutElastic }) {
        // The bare power formula would give 2^-10 at 0 instead of 0, so the ends are compared
        // without a tolerance.
        EXPECT_EQ(curve(0), 0);
        EXPECT_EQ(curve(1), 1);
    }
    EXPECT_TRUE(std::isnan(EaseInCirc(2)));
}

TEST(Easing, AKindOrAnAuthoredCurveBecomesAFunction)
{
    using namespace VXEase;
    // 31 is the value of NONE, and 32 and -1 lie beyond the listed curves; they give x back
    // unchanged, as 0 does.
    for (const int kind : { 0, 31, 32, -1 }) {
        EXPECT_EQ(GetEase(static_cast<Type>(kind))(0.3f), 0.3f) << kind;
    }
    EXPECT_EQ(GetEase(Type::OUT_BOUNCE)(0.25f), EaseOutBounce(0.25f));
    EXPECT_EQ(GetEase(Type::IN_OUT_ELASTIC)(0.4f), EaseInOutElastic(0.4f));

    Curve curve;
    // The function refers to this curve instead of copying it, so the curve has to outlive it.
    const EaseFunction authored = GetEase(curve);
    EXPECT_EQ(authored(0.3f), 0.3f) << "a curve without keys is linear";
    curve = Curve::Linear(0, 2, 1, 4);
    EXPECT_EQ(authored(0.5f), 3) << "the function reads the curve as it is now";
}

TEST(Easing, EachKindIsItsOwnCurveOnBothHalves)
{
    using namespace VXEase;
    // Worked out apart, in double precision: before the middle and after it.
    // clang-format off
    const std::tuple<Type, float, float> cases[] {
        { Type::IN_SINE, 0.1089935f, 0.690983f },
        { Type::OUT_SINE, 0.4539905f, 0.9510565f },
        { Type::IN_OUT_SINE, 0.2061074f, 0.9045085f },
        { Type::IN_BACK, -0.08019954f, 0.2941978f },
        { Type::OUT_BACK, 0.9071323f, 1.046451f },
        { Type::IN_OUT_BACK, -0.07883348f, 1.092556f },
        { Type::IN_QUAD, 0.09f, 0.64f },
        { Type::OUT_QUAD, 0.51f, 0.96f },
        { Type::IN_OUT_QUAD, 0.18f, 0.92f },
        { Type::IN_CUBIC, 0.027f, 0.512f },
        { Type::OUT_CUBIC, 0.657f, 0.992f },
        { Type::IN_OUT_CUBIC, 0.108f, 0.968f },
        { Type::IN_QUART, 0.0081f, 0.4096f },
        { Type::OUT_QUART, 0.7599f, 0.9984f },
        { Type::IN_OUT_QUART, 0.0648f, 0.9872f },
        { Type::IN_QUINT, 0.00243f, 0.32768f },
        { Type::OUT_QUINT, 0.83193f, 0.99968f },
        { Type::IN_OUT_QUINT, 0.03888f, 0.99488f },
        { Type::IN_EXPO, 0.0078125f, 0.25f },
        { Type::OUT_EXPO, 0.875f, 0.9960938f },
        { Type::IN_OUT_EXPO, 0.03125f, 0.9921875f },
        { Type::IN_CIRC, 0.0460608f, 0.4f },
        { Type::OUT_CIRC, 0.7141428f, 0.9797959f },
        { Type::IN_OUT_CIRC, 0.1f, 0.9582576f },
        { Type::IN_ELASTIC, -0.00390625f, -0.125f },
        { Type::OUT_ELASTIC, 0.875f, 1.001953f },
        { Type::IN_OUT_ELASTIC, 0.02393889f, 1.003906f },
        { Type::IN_BOUNCE, 0.069375f, 0.6975f },
        { Type::OUT_BOUNCE, 0.680625f, 0.94f },
        { Type::IN_OUT_BOUNCE, 0.045f, 0.88625f },
    };
    // clang-format on
    ASSERT_EQ(std::size(cases), static_cast<size_t>(Type::NONE) - 1);
    for (const auto& [kind, early, late] : cases) {
        SCOPED_TRACE(EnumName(kind));
        const EaseFunction ease = GetEase(kind);
        // One sample on each side of 0.5 covers both branches of an in-and-out curve: IN_OUT_QUAD
        // gives 2 * 0.3 * 0.3 = 0.18 here and 1 - 0.4 * 0.4 / 2 = 0.92 at 0.8.
        EXPECT_NEAR(ease(0.3f), early, 2e-6f);
        EXPECT_NEAR(ease(0.8f), late, 2e-6f);
    }
}

/// Frames of 1/16 s, so that sums of time are exact.
class Interpolation : public EngineTest {
protected:
    static constexpr float FRAME = 0.0625f;

    /// Answers how many frames passed before the routine ended.
    int Play(Routine routine)
    {
        m_engine.RunFrame(FRAME);
        int frames = 0;
        // The handle turns false when the routine has ended. An answer of 0 means that it ended
        // inside StartRoutine, before another frame ran.
        for (const RoutineHandle handle = m_host->StartRoutine(std::move(routine)); handle;
            ++frames) {
            m_engine.RunFrame(FRAME);
        }
        return frames;
    }

    std::vector<float> ValuesOver(float duration, Options<float> options = {})
    {
        std::vector<float> values;
        Play(LerpFloat(0, 10, duration, [&](float value) { values.push_back(value); }, options));
        return values;
    }

    Ref<SceneObject> m_object = SceneObject::Create("Object");
    Ref<BaseBehaviour> m_host = m_object->AddComponent<BaseBehaviour>();
};

TEST_F(Interpolation, TheFirstValueHoldsAFrameAndTheLastIsTheEnd)
{
    // Each frame adds 10 / 2.5 = 4, and the step that would reach 12 gives the end value instead.
    EXPECT_THAT(ValuesOver(2.5f * FRAME), ElementsAre(4, 8, 10));
    // The second step lands exactly on the duration, and the end value still follows as a call of
    // its own.
    EXPECT_THAT(ValuesOver(2 * FRAME), ElementsAre(5, 10, 10));
    // A duration of zero goes straight to the end value, and a negative one produces no value at
    // all.
    EXPECT_THAT(ValuesOver(0, { .clamp = false }), ElementsAre(10));
    EXPECT_THAT(ValuesOver(-1), ElementsAre());
    Time::SetScale(0);
    EXPECT_THAT(ValuesOver(FRAME, { .unscaledTime = true }), ElementsAre(10, 10));
}

TEST_F(Interpolation, OnlyAnUnclampedCurveOvershootsAndAMoveStillEndsOnTarget)
{
    // OUT_BACK rises above 1 before it settles, to about 1.088 at half time, and clamping cuts
    // that to the end value.
    EXPECT_EQ(std::ranges::max(ValuesOver(1, { .ease = Ease::OUT_BACK })), 10);
    EXPECT_GT(std::ranges::max(ValuesOver(1, { .ease = Ease::OUT_BACK, .clamp = false })), 10.5f);

    Vec3 atFinish;
    const auto finished = [&] { atFinish = m_object->GetPosition(); };
    EXPECT_EQ(Play(MoveTo(m_object, {}, { 1, 2, 3 }, 2.5f * FRAME,
                  { .finishedCallback = finished, .clamp = false })),
        3);
    EXPECT_EQ(atFinish, Vec3(1, 2, 3));
}

TEST_F(Interpolation, ARotationStaysFiniteWhereItsCurveHasNoValue)
{
    // The steps stand at 0.4 and 0.8 of the duration and a third would be at 1.2, where IN_CIRC
    // takes the root of a negative number. The check reads the object's rotation at each reported
    // value.
    const auto check = [this](Vec3) { EXPECT_TRUE(Maths::IsFinite(m_object->GetRotation())); };
    EXPECT_EQ(Play(RotateTo(m_object, { 0, 90, 0 }, 2.5f * FRAME,
                  { .ease = Ease::IN_CIRC, .onValueChanged = check, .clamp = false })),
        3);
    EXPECT_THAT(m_object->GetForward(), IsNear(Maths::RIGHT, 1e-5f));
    // Eight frames are half a second, so the 2 is not a duration in seconds, which would take 32
    // frames.
    EXPECT_EQ(Play(Rotate(m_object, {}, 2)), 8);
    EXPECT_THAT(m_object->GetForward(), IsNear(Maths::FORWARD, 1e-5f));
}

TEST_F(Interpolation, WaitsCountFromTheirStart)
{
    EXPECT_EQ(Play(WaitFrames(0, {})), 0);
    EXPECT_EQ(Play(WaitFrames(3, {})), 3);
    // A Delay of 0 still takes one frame, while WaitFrames(0) ends at once. One second is 16
    // frames, as the frame Play runs before the start is not counted.
    EXPECT_EQ(Play(Delay(0, {})), 1);
    EXPECT_EQ(Play(Delay(1, {})), 16);
}

} // namespace
