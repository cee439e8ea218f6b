/*
 * Checks that a figure's animations follow one another as asked, and that objects turn to face the
 * main camera. Both parts build small scenes from JSON and step the engine, since an animator
 * state or a rotation is read after the components have had a frame to update.
 */
#include "levels/characters/Character.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace {

class TalkingFigure : public EngineTest {
protected:
    TalkingFigure()
    {
        LoadObjects(R"([{ "name": "Figure", "template": "Prefabs/Customers/Pirate",
            "components": { "Character": { "animatorHelper": "." } } }])");
        m_figure = Get<Character>("Figure");
    }

    /// What the figure's animator plays.
    static std::string State()
    {
        // An empty result means that the animator plays none of the listed states, so a wait on
        // State() simply goes on.
        const AnimatorStateInfo state = Get<Animator>("Figure/Model")->GetCurrentState();
        for (const char* name : { "Talking_01", "Talking_02", "Cheering", "Idle_01", "Idle_02" }) {
            if (state.IsName(name)) {
                return name;
            }
        }
        return "";
    }

    Ref<Character> m_figure;
};

TEST_F(TalkingFigure, TalksOnceOrOnUntilStopped)
{
    m_figure->PlayTalkingAnimation();
    Step(2);
    EXPECT_THAT(State(), testing::AnyOf("Talking_01", "Talking_02"));
    EXPECT_TRUE(StepUntil([] { return State() == "Idle_01" || State() == "Idle_02"; }, 10))
        << "one line, then at rest";

    int finished = 0;
    // The last argument asks for talking to go on after the cheer. The callback is counted to show
    // that the cheer reports its end once, before or as the talking starts.
    m_figure->PlayAnimation(Character::ANIM_CHEERING, [&] { ++finished; }, true);
    Step(2);
    EXPECT_EQ(State(), "Cheering");
    ASSERT_TRUE(StepUntil([] { return State() == "Talking_01"; }, 10)) << "and back to talking";
    EXPECT_EQ(finished, 1);
    StepSeconds(6);
    EXPECT_THAT(State(), testing::AnyOf("Talking_01", "Talking_02")) << "for as long as wanted";
    m_figure->StopLoopingAnimation();
    EXPECT_TRUE(StepUntil([] { return State() == "Idle_01" || State() == "Idle_02"; }, 10));
}

using CameraFacing = EngineTest;

TEST_F(CameraFacing, TurnsItsObjectToTheMainCameraAlongTheAxesItKeeps)
{
    LoadObjects(R"([
        { "name": "Eye", "tag": "MainCamera", "position": [0, 6, -8], "components": { "Camera": {} } },
        { "name": "Free", "position": [4, 0, 0], "components": { "FaceCamera": {} } },
        { "name": "Upright", "position": [4, 0, 0],
            "components": { "FaceCamera": { "dirMultiplier": [1, 0, 1] } } },
        { "name": "Away", "position": [4, 0, 0],
            "components": { "FaceCamera": { "dirMultiplier": [1, 0, 1], "inverse": true } } }
    ])");
    const Ref<SceneObject> eye = Scenes::FindObject("Eye");
    for (const Vec3& place : { Vec3(0, 6, -8), Vec3(-5, 2, 3) }) {
        eye->SetPosition(place);
        Step();
        // All three objects stand at (4, 0, 0), so one direction serves them. For the first place
        // it is (-4, 6, -8); without its height that gives (-4, 0, -8), or about (-0.447, 0,
        // -0.894) at length 1. The second place shows that they follow a camera that moves.
        const Vec3 toEye = place - Vec3(4, 0, 0);
        const Vec3 level = glm::normalize(Vec3(toEye.x, 0, toEye.z));
        EXPECT_THAT(Scenes::FindObject("Free")->GetForward(), IsNear(glm::normalize(toEye), 1e-4f));
        EXPECT_THAT(Scenes::FindObject("Upright")->GetForward(), IsNear(level, 1e-4f));
        EXPECT_THAT(Scenes::FindObject("Upright")->GetUp(), IsNear(Vec3(0, 1, 0), 1e-4f));
        EXPECT_THAT(Scenes::FindObject("Away")->GetForward(), IsNear(-level, 1e-4f));
    }
}

} // namespace
