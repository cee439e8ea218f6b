#include "framework/timing/CoroutineUtils.h"

#include "core/behaviour/BaseBehaviour.h"
#include "support/EngineTest.h"

using namespace CoroutineUtils;
using testing::ElementsAre;

namespace {

TEST(Easing, NamedAndAuthoredCurvesGiveTheirKnownValues)
{
    const std::tuple<VXEase::EaseFunction, float, float> cases[] {
        { Ease::NONE, 0.3f, 0.3f },
        { Curve(), 0.3f, 0.3f },
        { Curve::Linear(0, 2, 1, 4), 0.5f, 3 },
        { Ease::OUT_EXPO, 0.5f, 0.96875f },
        { Ease::OUT_BOUNCE, 0.25f, 0.47265625f },
        { Ease::OUT_BOUNCE, 0.75f, 0.97265625f },
        { Ease::OUT_BACK, 0.5f, 1.0876975f },
        { Ease::IN_OUT_BACK, 0.25f, -0.0996818f },
        { Ease::IN_ELASTIC, 0.5f, -0.015625f },
        { Ease::IN_OUT_ELASTIC, 0.4f, -0.1174616f },
        { Ease::IN_QUAD, 2, 4 },
    };
    for (const auto& [ease, x, expected] : cases) {
        EXPECT_NEAR(ease(x), expected, 1e-5f) << x;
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
    EXPECT_THAT(ValuesOver(2.5f * FRAME), ElementsAre(4, 8, 10));
    EXPECT_THAT(ValuesOver(2 * FRAME), ElementsAre(5, 10, 10));
    EXPECT_THAT(ValuesOver(0, { .clamp = false }), ElementsAre(10));
    EXPECT_THAT(ValuesOver(-1), ElementsAre());
    Time::SetScale(0);
    EXPECT_THAT(ValuesOver(FRAME, { .unscaledTime = true }), ElementsAre(10, 10));
}

TEST_F(Interpolation, OnlyAnUnclampedCurveOvershootsAndAMoveStillEndsOnTarget)
{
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
    const auto check = [this](Vec3) { EXPECT_TRUE(Maths::IsFinite(m_object->GetRotation())); };
    EXPECT_EQ(Play(RotateTo(m_object, { 0, 90, 0 }, 2.5f * FRAME,
                  { .ease = Ease::IN_CIRC, .onValueChanged = check, .clamp = false })),
        3);
    EXPECT_THAT(m_object->GetForward(), IsNear(Maths::RIGHT, 1e-5f));
    EXPECT_EQ(Play(Rotate(m_object, {}, 2)), 8);
    EXPECT_THAT(m_object->GetForward(), IsNear(Maths::FORWARD, 1e-5f));
}

TEST_F(Interpolation, WaitsCountFromTheirStart)
{
    EXPECT_EQ(Play(WaitFrames(0, {})), 0);
    EXPECT_EQ(Play(WaitFrames(3, {})), 3);
    EXPECT_EQ(Play(Delay(0, {})), 1);
    EXPECT_EQ(Play(Delay(1, {})), 16);
}

} // namespace
