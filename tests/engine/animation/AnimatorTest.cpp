/*
 * Checks the animator from single tracks up to the controllers used for people. The first tests
 * build a lamp with a child bulb from JSON and read the animated values off the bulb; the later
 * ones put real controllers on the player's model and look at its bones. Play() only asks for a
 * state, and the next Advance() or Step() enters it and writes its values. Times given to Play()
 * are fractions of the state's length, while Advance() takes seconds.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace {

// Gives the tracks fields to drive and the events methods to call. Only what COMPONENT and METHODS
// list can be reached from JSON, so notes is left to the tests.
class Bulb : public Component {
public:
    void Note(int number) { notes.push_back(number); }
    // Destroys the lamp as well, and with it the animator that is firing the event.
    void Burst() { GetObject()->GetRoot()->DestroyImmediately(); }

    Colour colour;
    float watts = 40;
    std::vector<int> notes;

    COMPONENT(Bulb, Component, colour, watts);
    METHODS(Note, Burst);
};

class AnimatorTest : public EngineTest {
protected:
    void Load(std::string_view controller)
    {
        // The bulb's own height of 5 and scale of 2 are there to show which tracks build on the
        // object's own values.
        LoadObjects(fmt::format(R"([{{
            "name": "Lamp",
            "components": {{ "Animator": {{ "controller": {} }} }},
            "children": [{{ "name": "Bulb", "position": [0, 5, 0], "scale": 2,
                            "components": {{ "Bulb": {{}} }} }}]
        }}])",
            controller));
        m_animator = Get<Animator>("Lamp");
        m_bulb = Get<Bulb>("Lamp/Bulb");
        m_object = m_bulb->GetObject();
    }

    void Pose(std::string_view state, float time)
    {
        m_animator->Play(state, 0, time);
        // Advancing by zero applies the pose without moving its time.
        m_animator->Advance(0);
    }

    Ref<Animator> m_animator;
    Ref<Bulb> m_bulb;
    Ref<SceneObject> m_object;
};

TEST_F(AnimatorTest, DrivesEveryKindOfPropertyAndGivesItBack)
{
    Load(R"({ "states": { "Idle": {}, "Show": { "tracks": {
        "Bulb:offset": [[0, [0, 0]], [2, [8, 0], "IN_QUAD"]],
        "Bulb:rotation": [[0, [0, 0, 0]], [2, [0, 540, 0]]],
        "Bulb:scale": [[0, 0], [2, 1]],
        "Bulb:colour": "#FF0000",
        "Bulb:alpha": [[0, 1], [2, 0]],
        "Bulb:Bulb.watts": [[0, 0], [2, 100]],
        "Bulb:active": [[0, true], [1.5, false]] } } } })");
    // Half of two seconds. The offset is 8 * 0.5 * 0.5 = 2 on top of the bulb's place, and the
    // scale 0.5 * 2 = 1. Half of 540 degrees is 270, which faces left; a shortest turn to the end
    // pose would pass through 90 and face right.
    Pose("Show", 0.5f);
    EXPECT_THAT(m_object->GetLocalPosition(), IsNear(Vec3(2, 5, 0), 1e-4f));
    EXPECT_THAT(m_object->GetForward(), IsNear(-Maths::RIGHT, 1e-4f));
    EXPECT_EQ(m_object->GetLocalScale(), Vec3(1));
    EXPECT_EQ(m_bulb->colour, (Colour { 1, 0, 0, 0.5f }));
    EXPECT_EQ(m_bulb->watts, 50);
    EXPECT_TRUE(m_object->IsActive());
    // Exactly 1.5 seconds, the time of the second key: a bool switches at its key and is not
    // blended.
    Pose("Show", 0.75f);
    EXPECT_FALSE(m_object->IsActive());

    // As a layout would: the offset goes on from the new place.
    m_object->SetLocalPosition(m_object->GetLocalPosition() + Maths::UP);
    Pose("Show", 1);
    Pose("Idle", 0);
    // The offset is taken away again, but the step up made in the meantime stays.
    EXPECT_THAT(m_object->GetLocalPosition(), IsNear(Vec3(0, 6, 0), 1e-4f));
    EXPECT_EQ(m_bulb->colour, Colour());
    EXPECT_TRUE(m_object->IsActive());
    // Idle has no track for watts, so the animator must leave the new value alone.
    m_bulb->watts = 7;
    Step();
    EXPECT_EQ(m_bulb->watts, 7);
}

TEST_F(AnimatorTest, TimeRunsPastTheEndStandsAndGoesBack)
{
    Load(R"({ "states": {
        "Once": { "tracks": { "Bulb:Bulb.watts": [[0, 0], [2, 100]] } },
        "Loop": { "loop": true, "tracks": { "Bulb:Bulb.watts": [[0, 0], [2, 100]] } } } })");
    m_animator->Play("Once");
    EXPECT_EQ(m_animator->GetCurrentState().hash, -1);
    StepSeconds(3);
    // Time runs on past the end, 3 / 2 = 1.5, while the value stays at the last key.
    EXPECT_NEAR(m_animator->GetCurrentState().normalisedTime, 1.5, 0.02);
    EXPECT_EQ(m_bulb->watts, 100);

    // One second is half of the loop. From 0.25, speed 2 reaches 1.25 and wraps to 0.25, and speed
    // -1 reaches -0.25 and wraps to 0.75.
    for (const auto [speed, watts] : { std::pair(0.f, 25.f), { 1, 75 }, { 2, 25 }, { -1, 75 } }) {
        m_animator->SetSpeed(speed);
        m_animator->Play("Loop", 0, 0.25f);
        m_animator->Advance(1);
        EXPECT_EQ(m_bulb->watts, watts) << speed;
    }
    m_animator->Play("Missing");
    EXPECT_EQ(m_log.TakeErrors("no state \"Missing\""), 1);
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeMakesNoJump)
{
    Load(R"({ "defaultState": "Off", "states": {
        "Off": { "length": 2, "tracks": { "Bulb:Bulb.watts": 0 } },
        "On": { "length": 4, "tracks": { "Bulb:Bulb.watts": 100 } } } })");
    // The fade is a fraction of the new state's length: 0.5 * 4 is two seconds, so one second
    // brings 50. The next fade takes 0.5 * 2 = 1 second and starts from the 50 on show, so half of
    // it gives 25.
    m_animator->CrossFade("On", 0.5f);
    m_animator->Advance(1);
    EXPECT_TRUE(m_animator->GetCurrentState().IsName("On"));
    EXPECT_EQ(m_bulb->watts, 50);
    m_animator->CrossFade("Off", 0.5f);
    m_animator->Advance(0.5f);
    EXPECT_EQ(m_bulb->watts, 25);
}

TEST_F(AnimatorTest, TransitionsWaitForTheirEndAndTheirParameter)
{
    Load(R"({ "parameters": { "go": 0 }, "defaultState": "Wait", "states": {
        "Wait": { "length": 9, "transitions": [{ "to": "Work", "when": "go", "atEnd": false }] },
        "Work": { "length": 1, "next": "Wait" } } })");
    // With atEnd false, Wait is left at once instead of after 9 seconds. The trigger is used up by
    // this, or Wait would go straight back to Work at the end.
    m_animator->SetTrigger("go");
    StepSeconds(0.9f);
    EXPECT_TRUE(m_animator->GetCurrentState().IsName("Work"));
    StepSeconds(0.5f);
    EXPECT_TRUE(m_animator->GetCurrentState().IsName("Wait"));
}

TEST_F(AnimatorTest, EventsFireOnceEachTimeThroughAndMayDestroyTheAnimator)
{
    Load(R"({ "states": {
        "Loop": { "loop": true, "length": 1, "events": [
            { "time": 0, "target": "Bulb", "call": "Note", "with": 1 },
            { "time": 0.5, "target": "Bulb", "call": "Note", "with": 2 } ] },
        "End": { "events": [
            { "target": "Bulb", "call": "Burst" },
            { "target": "Bulb", "call": "Note", "with": 3 } ] } } })");
    m_animator->Play("Loop");
    for (int i = 0; i < 9; ++i) {
        m_animator->Advance(0.25f);
    }
    // Nine quarters make 2.25 seconds, which pass time 0 three times and the half twice.
    EXPECT_THAT(m_bulb->notes, testing::ElementsAre(1, 2, 1, 2, 1));
    // Burst destroys the animator while a further event is still due.
    m_animator->Play("End");
    Step(2);
    EXPECT_FALSE(m_animator);
}

TEST_F(AnimatorTest, MistakesInAControllerAreContentErrors)
{
    const std::pair<std::string_view, std::string_view> cases[] {
        { R"({ "next": "B" })", "no state \"B\"" },
        { R"({ "speedParameter": "x" })", "no parameter \"x\"" },
        { R"({ "tracks": { "size": 1 } })", "unknown property" },
        { R"({ "tracks": { "scale": [[1, 0], [0, 1]] } })", "order of time" },
        { R"({ "tracks": { "Shade:scale": 1 } })", "at \"Shade\"" },
        { R"({ "tracks": { "alpha": 1 } })", "no ALPHA" },
        { R"({ "events": [{ "call": "Hum" }] })", "no method \"Hum\"" },
    };
    int number = 0;
    for (const auto& [state, complaint] : cases) {
        // A path for each case, so that none can meet a prefab loaded for an earlier one.
        const std::string path = fmt::format("Prefabs/Bad{}", ++number);
        WriteAsset(path + ".json",
            R"({ "components": { "Animator": { "controller": { "states": { "A": )"
                + std::string(state) + "} } } } }");
        EXPECT_THAT([&] { Template<>(path).Instantiate(); },
            testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

Ref<Animator> MakePerson(std::string_view controller)
{
    const auto animator =
        Template<>("Models/People/Player").Instantiate()->AddComponent<Animator>();
    animator->SetController(Assets::Load<AnimatorController>(controller));
    return animator;
}

TEST_F(AnimatorTest, EveryControllerForPeopleFitsTheirSkeleton)
{
    for (const std::string& file : Assets::ListFiles("Animation/People")) {
        // Assets are loaded by path without the extension.
        EXPECT_NO_THROW(MakePerson(file.substr(0, file.rfind('.')))->CheckContent()) << file;
    }
}

TEST_F(AnimatorTest, AnArmLayerMovesOnlyItsArmAndByItsWeight)
{
    const Ref<Animator> player = MakePerson("Animation/People/Player");
    const auto rotationsAt = [player](float weight) {
        player->SetLayerWeight(1, weight);
        player->Play("Walk", 0, 0.25f);
        // At speed 0 the walk stays at the same point, so only the layer's weight can change the
        // arms.
        player->SetSpeed(0);
        player->Advance(1);
        return std::pair(player->GetObject()->Find("#upperArmR")->GetLocalRotation(),
            player->GetObject()->Find("#upperArmL")->GetLocalRotation());
    };
    const auto [freeRight, freeLeft] = rotationsAt(0);
    const auto [heldRight, heldLeft] = rotationsAt(1);
    const float lift = Maths::Angle(freeRight, heldRight);
    EXPECT_GT(lift, 10);
    EXPECT_EQ(freeLeft, heldLeft);
    EXPECT_NEAR(Maths::Angle(freeRight, rotationsAt(0.5f).first), lift / 2, 0.5);
}

TEST_F(AnimatorTest, TheShooterRaisesTheGunAndLowersItBackIntoARun)
{
    const Ref<Animator> shooter = MakePerson("Animation/People/Shooter");
    shooter->SetFloat("Direction", 1);
    shooter->Play("Aim");
    StepSeconds(1);
    const Ref<SceneObject> hand = shooter->GetObject()->Find("#HandPointR");
    EXPECT_THAT(hand->GetPosition(), IsNear(Vec3(0.34f, 0.95f, 0.48f), 0.03f));
    EXPECT_THAT(hand->GetForward(), IsNear(Maths::FORWARD, 0.03f));

    shooter->SetFloat("Direction", -1);
    // Starts at the end of Aim and runs backwards. The state gives way to Idle once it is back at
    // its start, between 0.2 and 0.4 seconds later.
    shooter->Play("Aim", 0, 1);
    StepSeconds(0.2f);
    EXPECT_TRUE(shooter->GetCurrentState().IsName("Aim"));
    StepSeconds(0.2f);
    EXPECT_TRUE(shooter->GetCurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, AnOverridingControllerKeepsTheOtherStatesOfItsBase)
{
    const Ref<Animator> enemy = MakePerson("Animation/People/EnemyGunner");
    Step();
    const Ref<SceneObject> hand = enemy->GetObject()->Find("#HandPointR");
    const Vec3 armed = hand->GetPosition();
    // Swaps the controller on a live animator; the next step has to show the new pose.
    enemy->SetController(Assets::Load<AnimatorController>("Animation/People/EnemyBrawler"));
    Step();
    EXPECT_GT(glm::distance(hand->GetPosition(), armed), 0.02f);
    EXPECT_TRUE(enemy->HasState("Death"));
}

} // namespace
