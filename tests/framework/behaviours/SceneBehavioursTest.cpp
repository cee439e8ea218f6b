#include "engine/scene/Registration.h"
#include "framework/behaviours/ExecuteOnContact.h"
#include "framework/behaviours/KillMePlease.h"
#include "support/EngineTest.h"

namespace {

/// Counts the calls that a scene makes to it.
struct Tally : Component {
    void Count() { ++count; }
    int count = 0;

    COMPONENT(Tally, Component);
    METHODS(Count);
};

class SceneBehaviours : public EngineTest { };

TEST_F(SceneBehaviours, AnObjectMadeAsleepIsKilledOnlyAfterItHasStarted)
{
    LoadObjects(R"([
        { "name": "Early", "components": { "KillMePlease": { "killTime": 0.5 } } },
        { "name": "Late", "active": false, "components": { "KillMePlease": { "onAwake": false, "killTime": 0.5 } } }])");
    StepSeconds(1);
    EXPECT_FALSE(Scenes::FindObject("Early"));
    const Ref<SceneObject> late = Scenes::FindObject("Late");
    ASSERT_TRUE(late);
    late->SetActive(true);
    StepSeconds(0.4f);
    EXPECT_TRUE(late);
    StepSeconds(0.2f);
    EXPECT_FALSE(late);
}

TEST_F(SceneBehaviours, AFlatTriggerRunsItsCallsOnceForEachShapeThatEnters)
{
    LoadObjects(R"([
        { "name": "Gate", "components": { "Tally": {}, "BoxCollider2D": { "isTrigger": true, "size": [2, 2] },
            "ExecuteOnTrigger2D": { "events": [{ "target": ".", "call": "Count" }] } } },
        { "name": "Ball", "position": [3, 0, 0], "components": { "CircleCollider2D": { "radius": 0.5 } } },
        { "name": "Crate", "position": [0, 5, 0], "components": { "BoxCollider2D": {} } }])");
    const auto gate = Get<ExecuteOnTrigger2D>("Gate");
    std::vector<std::string> heard;
    gate->TriggerEntered.Subscribe(
        gate.Get(), [&](Ref<Collider2D> other) { heard.push_back(other->GetObject()->GetName()); });
    Step(3);
    EXPECT_TRUE(heard.empty());

    Scenes::FindObject("Ball")->SetPosition({ 1.4f, 0, 5 });
    Step(3);
    Scenes::FindObject("Crate")->SetPosition({ 1.4f, 1.4f, 0 });
    Step(3);
    EXPECT_THAT(heard, testing::ElementsAre("Ball", "Crate"));

    // Leaving and coming back is a new entry; so is a shape switched off and on again.
    Scenes::FindObject("Ball")->SetPosition({ 1.6f, 0, 0 });
    Step();
    Scenes::FindObject("Ball")->SetPosition({ 0, 0, 0 });
    Step();
    Scenes::FindObject("Crate")->SetActive(false);
    Step();
    Scenes::FindObject("Crate")->SetActive(true);
    Step();
    EXPECT_EQ(Get<Tally>("Gate")->count, 4);
}

TEST_F(SceneBehaviours, ASolidTriggerRunsItsCallsAsABodyPassesThrough)
{
    LoadObjects(R"([
        { "name": "Gate", "components": { "Tally": {}, "BoxCollider": { "isTrigger": true },
            "ExecuteOnTrigger": {
                "onEnterEvents": [{ "target": ".", "call": "Count" }],
                "onExitEvents": [{ "target": ".", "call": "Count" }] } } },
        { "name": "Ball", "position": [3, 0, 0], "components": {
            "SphereCollider": { "radius": 0.25 }, "Rigidbody": { "isKinematic": true } } }])");
    Step(2);
    Scenes::FindObject("Ball")->SetPosition({});
    Step(2);
    EXPECT_EQ(Get<Tally>("Gate")->count, 1);
    Scenes::FindObject("Ball")->SetPosition({ 3, 0, 0 });
    Step(2);
    EXPECT_EQ(Get<Tally>("Gate")->count, 2);
}

} // namespace
