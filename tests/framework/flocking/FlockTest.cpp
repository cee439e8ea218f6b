/*
 * Checks how agents are pulled towards their lead and pushed away by their mates, with a fresh
 * lead at the origin for each test.
 */
#include "framework/flocking/FlockAgent.h"
#include "framework/flocking/FlockLead.h"
#include "support/EngineTest.h"

using namespace VXGameplay;

namespace {

class Flock : public EngineTest {
protected:
    Flock()
    {
        LoadObjects(
            R"([{ "name": "Lead", "components": { "FlockLead": { "maxVelocity": 30 } } }])");
    }

    static Ref<FlockAgent> JoinAt(Vec3 position)
    {
        const auto agent = SceneObject::Create("Agent")->AddComponent<FlockAgent>();
        agent->GetObject()->SetPosition(position);
        agent->SetFlockLead(Get<FlockLead>("Lead"));
        return agent;
    }
};

TEST_F(Flock, ThePullGrowsWithDistanceAlongTheGroundUpToTheSpeedLimit)
{
    // No pull at 2 units, 23.4 at 5, and at 50 the lead's maxVelocity of 30 caps it. The height of
    // 7 must add nothing to the velocity. Each agent is destroyed before the next joins, so no
    // mate pushes it.
    for (const auto& [distance, speed] : { std::pair(2.0f, 0.0f), { 5, 23.4f }, { 50, 30 } }) {
        const auto agent = JoinAt({ distance, 7, 0 });
        Step();
        EXPECT_THAT(agent->GetLastKnownVelocity(), IsNear(Vec3(-speed, 0, 0), 1e-3f));
        agent->GetObject()->DestroyImmediately();
    }
    EXPECT_EQ(Get<FlockLead>("Lead")->SizeOfFlock(), 0);
}

TEST_F(Flock, OnlyMatesThatAreNearButApartPush)
{
    const auto agent = JoinAt({});
    const auto twin = JoinAt({});
    const auto near = JoinAt({ 1, 0, 0 });
    JoinAt({ 0, 0, 15 });
    const auto lead = Get<FlockLead>("Lead");
    // The twin on the same spot and the mate 15 units off add nothing, so the whole push comes
    // from the one at x = 1.
    EXPECT_THAT(lead->CumulativeRepulsiveForce(agent), IsNear(Vec3(-1.5f, 0, 0), 1e-5f));
    // Agent and twin are equally far from this one, and the first to join wins.
    EXPECT_EQ(lead->GetClosestAgent(near), agent);
    EXPECT_EQ(lead->GetClosestAgentThatCanDoSomething(
                  agent, [&](auto mate) { return mate != twin; }, 2),
        near);
}

} // namespace
