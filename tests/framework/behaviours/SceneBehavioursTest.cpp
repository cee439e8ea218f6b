/*
 * Checks components that a scene file wires up by itself: timed removal, and triggers, collisions
 * and propagated events that call methods by name. Tally and Ledger are the receivers, one
 * counting calls and the other keeping their arguments. The tests move objects and step the engine
 * so that physics notices, then read the receivers on the same object. The last test shows that a
 * bad pairing is refused while loading.
 */
#include "engine/scene/Registration.h"
#include "framework/behaviours/ExecuteOnContact.h"
#include "framework/behaviours/KillMePlease.h"
#include "framework/widgets/SmallWidgets.h"
#include "support/EngineTest.h"

namespace {

/// Counts the calls that a scene makes to it.
struct Tally : Component {
    void Count() { ++count; }
    int count = 0;

    COMPONENT(Tally, Component);
    // Makes Count callable by name from a scene file.
    METHODS(Count);
};

/// Writes down what a scene's events hand it.
struct Ledger : Component {
    // Met and Hit take what a contact event carries, Heard takes a propagated name, and Note takes
    // text written in the scene file. The prefixes show which route a call came by.
    void Met(Ref<Collider> other) { entries.push_back("met " + other->GetObject()->GetName()); }
    void Hit(const Collision& collision)
    {
        entries.push_back("hit " + collision.collider->GetObject()->GetName());
    }
    void Heard(const std::string& name) { entries.push_back("heard " + name); }
    void Note(const std::string& note) { entries.push_back(note); }
    std::vector<std::string> entries;

    COMPONENT(Ledger, Component);
    METHODS(Met, Hit, Heard, Note);
};

class SceneBehaviours : public EngineTest { };

TEST_F(SceneBehaviours, AnObjectMadeAsleepIsKilledOnlyAfterItHasStarted)
{
    LoadObjects(R"([
        { "name": "Early", "components": { "KillMePlease": { "killTime": 0.5 } } },
        { "name": "Late", "active": false, "components": { "KillMePlease": { "onAwake": false, "killTime": 0.5 } } }])");
    // Long enough for both timers of 0.5, yet Late must survive, since it is inactive and its
    // clock has not started.
    StepSeconds(1);
    EXPECT_FALSE(Scenes::FindObject("Early"));
    const Ref<SceneObject> late = Scenes::FindObject("Late");
    // Stops the test here if Late is missing, as the next lines use it.
    ASSERT_TRUE(late);
    late->SetActive(true);
    // 0.4 seconds after waking is too early and 0.6 is past the limit. The Ref itself turns false
    // once the object is destroyed.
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
    // Both shapes are still clear of the gate, which reaches from -1 to 1, so nothing may be
    // reported.
    Step(3);
    EXPECT_TRUE(heard.empty());

    // The ball's edge is at 1.4 - 0.5 = 0.9, inside the gate. Its z of 5 must make no difference
    // to flat shapes.
    Scenes::FindObject("Ball")->SetPosition({ 1.4f, 0, 5 });
    Step(3);
    Scenes::FindObject("Crate")->SetPosition({ 1.4f, 1.4f, 0 });
    Step(3);
    EXPECT_THAT(heard, testing::ElementsAre("Ball", "Crate"));

    // Leaving and coming back is a new entry; so is a shape switched off and on again.
    Scenes::FindObject("Ball")->SetPosition({ 1.6f, 0, 0 });
    // At 1.6 the edge is at 1.1, just outside. This Step is needed for the exit to be seen;
    // without it the ball would seem never to have left.
    Step();
    Scenes::FindObject("Ball")->SetPosition({ 0, 0, 0 });
    Step();
    Scenes::FindObject("Crate")->SetActive(false);
    Step();
    Scenes::FindObject("Crate")->SetActive(true);
    Step();
    // Two first entries, the ball's return and the crate's return.
    EXPECT_EQ(Get<Tally>("Gate")->count, 4);
}

TEST_F(SceneBehaviours, ASolidTriggerRunsItsCallsAsABodyPassesThrough)
{
    // Enter and exit both call Count, so the total goes to 1 on the way in and 2 on the way out.
    // The ball is kinematic, so it moves only where the test puts it.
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

TEST_F(SceneBehaviours, AuthoredCallsAreHandedWhatTheirEventCarries)
{
    // Gate makes two calls for one entry: Met is handed the collider, while Note gets the "in"
    // given by "with" in place of it. Drop starts below the gate and falls to the wall, so it does
    // not appear in the gate's ledger.
    LoadObjects(R"([
        { "name": "Gate", "components": { "Ledger": {}, "BoxCollider": { "isTrigger": true },
            "ExecuteOnTrigger": { "onEnterEvents": [
                { "target": ".", "call": "Met" }, { "target": ".", "call": "Note", "with": "in" }] } } },
        { "name": "Wall", "position": [0, -3, 0], "components": { "Ledger": {}, "BoxCollider": {},
            "ExecuteOnCollision": { "onEnterEvents": [{ "target": ".", "call": "Hit" }] } } },
        { "name": "Ball", "position": [3, 0, 0], "components": {
            "SphereCollider": { "radius": 0.25 }, "Rigidbody": { "isKinematic": true } } },
        { "name": "Drop", "position": [0, -1.5, 0], "components": {
            "SphereCollider": { "radius": 0.25 }, "Rigidbody": {} } },
        { "name": "Clip", "components": { "Ledger": {}, "VXGameCore::EventPropagator": {
            "event": [{ "target": ".", "call": "Heard" }] } } }])");
    Step(2);
    Scenes::FindObject("Ball")->SetPosition({});
    Step(2);
    EXPECT_THAT(Get<Ledger>("Gate")->entries, testing::ElementsAre("met Ball", "in"));
    // Time for Drop to fall onto the wall. It must be noted once, even though it comes to rest
    // there.
    StepSeconds(1.5f);
    EXPECT_THAT(Get<Ledger>("Wall")->entries, testing::ElementsAre("hit Drop"));

    // Propagation calls the method at once, with no Step in between.
    Get<VXGameCore::EventPropagator>("Clip")->PropagateEvent("Footstep");
    EXPECT_THAT(Get<Ledger>("Clip")->entries, testing::ElementsAre("heard Footstep"));
}

TEST_F(SceneBehaviours, AMethodThatOnlyAnEventCanFeedIsRefusedElsewhere)
{
    // Hit needs a Collision, which a trigger event does not carry. The mismatch has to fail on
    // loading rather than when something first enters.
    EXPECT_THROW(
        LoadObjects(
            R"([{ "name": "Gate", "components": { "Ledger": {}, "BoxCollider": { "isTrigger": true },
            "ExecuteOnTrigger2D": { "events": [{ "target": ".", "call": "Hit" }] } } }])"),
        ContentError);
}

} // namespace
