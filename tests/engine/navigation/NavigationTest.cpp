/*
 * Lets agents walk on a small walled floor and judges them by where they end, how near they come
 * to others and how far they say they still have to go. The scene is loaded by the fixture, agents
 * are spawned as children of the shop, and a remaining distance of zero stands for arrival
 * throughout. Several tests change the scenery, the crowd or the shop itself in mid-walk, and give
 * the surface and the agents a few steps to take that in where they need it.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "support/EngineTest.h"

namespace {

/// A floor that a wall splits along z = 0, with a gate at x = 0 and a gap at x = 9.
class Navigation : public EngineTest {
protected:
    // Along z = 0, West covers x from -10 to -1, the gate -1 to 1 and East 1 to 8, so with the
    // gate shut the only way is between 8 and the floor's edge at 10. Only the layer "Ground" can
    // be walked on, which rules out the top of the tower.
    Navigation()
    {
        LoadObjects(R"([{ "name": "Shop",
            "components": { "NavMeshSurface": { "settings": { "ground": ["Ground"] } } },
            "children": [
                { "name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
                  "components": { "BoxCollider": { "size": [20, 1, 20] } } },
                { "name": "West", "position": [-5.5, 0.25, 0],
                  "components": { "BoxCollider": { "size": [9, 0.5, 0.1] } } },
                { "name": "East", "position": [4.5, 1, 0],
                  "components": { "BoxCollider": { "size": [7, 2, 0.4] } } },
                { "name": "Gate", "position": [0, 1, 0],
                  "components": { "BoxCollider": { "size": [2, 2, 0.4] } } },
                { "name": "Tower", "position": [-7, 1.5, 7],
                  "components": { "BoxCollider": { "size": [3, 3, 3] } } }
            ] }])");
        m_shop = Scenes::FindObject("Shop");
    }

    Ref<NavMeshAgent> Spawn(Vec3 position) const
    {
        // A child of the shop, so switching the shop off takes the agent with it.
        const Ref<SceneObject> object = SceneObject::Create("Agent", m_shop);
        const Ref<NavMeshAgent> agent = object->AddComponent<NavMeshAgent>();
        object->SetPosition(position);
        return agent;
    }

    static bool Arrives(Ref<NavMeshAgent> agent)
    {
        return StepUntil([&] { return agent->GetRemainingDistance() == 0; }, 15);
    }

    Ref<SceneObject> m_shop;
};

TEST_F(Navigation, AnAgentKnowsItsWayAtOnceAndWalksRoundTheWall)
{
    const Ref<NavMeshAgent> agent = Spawn({ 0, 0, -4 });
    ASSERT_TRUE(agent->SetDestination({ 0, 0, 4 }));
    // Asked before any step. Straight through the gate it would be 8; the way out to the gap
    // beyond x = 8 and back is about 19.
    EXPECT_NEAR(agent->GetRemainingDistance(), 19.3f, 0.7f);

    float furthest = 0;
    ASSERT_TRUE(StepUntil([&] {
        furthest = std::max(furthest, agent->GetObject()->GetPosition().x);
        EXPECT_LE(glm::length(agent->GetVelocity()), agent->GetSpeed() + 0.01f);
        return agent->GetRemainingDistance() == 0;
    }));
    // East ends at x = 8, so getting past 8.2 shows that the agent went through the gap and not
    // through the wall.
    EXPECT_GT(furthest, 8.2f);
    EXPECT_THAT(agent->GetObject()->GetPosition(), IsNear(Vec3(0, 0, 4), 0.015f));
    EXPECT_LT(agent->GetObject()->GetForward().x, -0.8f);
}

TEST_F(Navigation, WaysFollowSceneryThatComesAndGoes)
{
    const Ref<NavMeshAgent> agent = Spawn({ 0, 0, -4 });
    // Standing still, the agent's remaining distance can change only because the mesh does.
    agent->SetSpeed(0);
    agent->SetDestination({ 0, 0, 4 });
    m_shop->Find("Gate")->SetActive(false);
    StepSeconds(0.3f);
    EXPECT_NEAR(agent->GetRemainingDistance(), 8, 0.05f);

    m_shop->Find("Gate")->SetActive(true);
    // Doubled, East covers x from -2.5 to 11.5, past the floor's edge, and closes the gap.
    m_shop->Find("East")->SetLocalScale({ 2, 1, 1 });
    // Asked without a step in between, so the path must already take account of the changed wall.
    // A path is still returned, but it ends short of the goal.
    EXPECT_FALSE(
        NavMeshSurface::GetActive()->FindPath({ 0, 0, -4 }, { 0, 0, 4 }).value().isComplete);
    agent->SetSpeed(4);
    StepSeconds(0.3f);
    ASSERT_TRUE(Arrives(agent));
    // The end of an incomplete path counts as arrival: the agent stops in front of the wall's face
    // at z = -0.2, about its own radius away.
    EXPECT_NEAR(agent->GetObject()->GetPosition().z, -0.6f, 0.2f);
}

TEST_F(Navigation, SwitchingTheShopOffAndOnBuildsNothingAndKeepsTheWalk)
{
    const Ref<NavMeshAgent> agent = Spawn({ 0, 0, -4 });
    agent->SetDestination({ 0, 0, 4 });
    // Puts the agent well under way, so that there is a walk to be kept.
    StepSeconds(1);
    const int version = NavMeshSurface::GetActive()->GetMesh().GetVersion();
    m_shop->SetActive(false);
    StepSeconds(1);
    m_shop->SetActive(true);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(agent->GetObject()->GetPosition(), IsNear(Vec3(0, 0, 4), 0.015f));
    // An equal version shows that the mesh was not built again when the shop came back.
    EXPECT_EQ(NavMeshSurface::GetActive()->GetMesh().GetVersion(), version);
}

TEST_F(Navigation, AgentsStepRoundEachOther)
{
    const Ref<NavMeshAgent> left = Spawn({ -6, 0, -5 });
    const Ref<NavMeshAgent> right = Spawn({ 2, 0, -5 });
    const Ref<NavMeshAgent> stander = Spawn({ 5, 0, -5 });
    left->SetDestination({ 8, 0, -5 });
    right->SetDestination({ -8, 0, -5 });
    // Begins above the first distance measured, which is 8, so the minimum comes from the walk.
    float least = 9;
    ASSERT_TRUE(StepUntil([&] {
        // Left meets one agent coming towards it and one standing on its line.
        for (const Ref<NavMeshAgent>& other : { right, stander }) {
            least = std::min(least,
                glm::distance(left->GetObject()->GetPosition(), other->GetObject()->GetPosition()));
        }
        return left->GetRemainingDistance() == 0;
    }));
    EXPECT_GT(least, 0.5f);
    // The one standing is walked round, not pushed aside.
    EXPECT_THAT(stander->GetObject()->GetPosition(), IsNear(Vec3(5, 0, -5), 0.01f));
}

// The smallest distance between any two of the crowd, by comparing each pair once; with fewer than
// two agents it is infinite.
float Closest(const std::vector<Ref<NavMeshAgent>>& crowd)
{
    float closest = INFINITY;
    for (size_t i = 0; i < crowd.size(); ++i) {
        for (size_t j = i + 1; j < crowd.size(); ++j) {
            closest = std::min(closest,
                glm::distance(
                    crowd[i]->GetObject()->GetPosition(), crowd[j]->GetObject()->GetPosition()));
        }
    }
    return closest;
}

// All arrive, none walks into another, and they stand round the goal rather than in one another.
TEST_F(Navigation, ACrowdOfEverySpeedReachesOneGoalStandingApart)
{
    const Vec3 goal(3, 0, 3);
    std::vector<Ref<NavMeshAgent>> crowd;
    for (int i = 0; i < 25; ++i) {
        // Five rows of five, as i / 5 is a whole-number division: x runs from 0 to 4 and z from -2
        // to -6. The goal lies beyond the wall, so all 25 must pass the gap.
        crowd.push_back(Spawn({ i % 5, 0, -2 - i / 5 }));
        // From 2 for the first up to 14 for the last, so fast agents have to get by slow ones.
        crowd.back()->SetSpeed(2 + static_cast<float>(i) / 2);
        crowd.back()->SetDestination(goal);
    }
    ASSERT_TRUE(StepUntil(
        [&] {
            // Only one can stand on the goal; the others report zero as well once they have
            // settled round it.
            return std::ranges::all_of(
                crowd, [](const auto& agent) { return agent->GetRemainingDistance() == 0; });
        },
        15));
    EXPECT_GT(Closest(crowd), 0.6f);
    float nearest = INFINITY;
    for (const Ref<NavMeshAgent>& agent : crowd) {
        const float distance = glm::distance(agent->GetObject()->GetPosition(), goal);
        nearest = std::min(nearest, distance);
        EXPECT_LT(distance, 7.0f);
    }
    EXPECT_LT(nearest, 0.35f) << "one stands on the goal";

    // Once the ones round the goal go, the last walks on to it.
    const Ref<NavMeshAgent> last = crowd.back();
    for (const Ref<NavMeshAgent>& agent : crowd) {
        if (agent != last) {
            agent->GetObject()->Destroy();
        }
    }
    // The last agent's distance is still zero from its first arrival. These steps let the others
    // vanish and the agent set off again, or waiting for zero could end at once.
    Step();
    Step();
    ASSERT_TRUE(Arrives(last));
    EXPECT_THAT(last->GetObject()->GetPosition(), IsNear(goal, 0.015f));
}

// A line as at the till: its places are a step apart. Two who come to the end of the line at once,
// one along it and one from the side, pass those standing in it without walking through them, and
// stand apart at its end.
TEST_F(Navigation, TwoJoiningALineAtOnceStandApartAtItsEnd)
{
    std::vector<Ref<NavMeshAgent>> line;
    for (int i = 0; i < 5; ++i) {
        // The places run from x = -3 to 0.8, and the next one, the end, is at 1.75.
        line.push_back(Spawn({ -3 + 0.95f * static_cast<float>(i), 0, -5 }));
    }
    Step();
    const Vec3 end(-3 + 0.95f * 5, 0, -5);
    const std::vector<Ref<NavMeshAgent>> newcomers { Spawn({ -6, 0, -5 }), Spawn({ 3, 0, -8 }) };
    for (const Ref<NavMeshAgent>& newcomer : newcomers) {
        ASSERT_TRUE(newcomer->SetDestination(end));
    }
    float closest = INFINITY;
    ASSERT_TRUE(StepUntil([&] {
        for (const Ref<NavMeshAgent>& newcomer : newcomers) {
            // Measured with one newcomer at a time, so the distance between the two newcomers does
            // not count here; it is checked after they arrive. The line's own spacing of 0.95 lies
            // above the limit and cannot hide a failure.
            std::vector<Ref<NavMeshAgent>> some = line;
            some.push_back(newcomer);
            closest = std::min(closest, Closest(some));
        }
        return std::ranges::all_of(
            newcomers, [](const auto& agent) { return agent->GetRemainingDistance() == 0; });
    }));
    EXPECT_GT(closest, 0.6f) << "none walks through the line";
    EXPECT_GT(Closest(newcomers), 0.6f);
    // Either of the two may win the place, so the nearer one is taken.
    EXPECT_LT(std::min(glm::distance(newcomers[0]->GetObject()->GetPosition(), end),
                  glm::distance(newcomers[1]->GetObject()->GetPosition(), end)),
        0.015f);
}

TEST_F(Navigation, WarpingStoppingShortAndGoalsOffTheMesh)
{
    const Ref<NavMeshAgent> agent = Spawn({ 0, 0, -4 });
    // The floor ends at x = 10, too far from this goal to stand in for it.
    EXPECT_FALSE(agent->SetDestination({ 50, 0, 0 }));
    // A refused goal must not look like an arrival, so the distance is huge rather than zero.
    EXPECT_GT(agent->GetRemainingDistance(), 1000);

    EXPECT_TRUE(agent->Warp({ -6.5f, 0, 7 }));
    // The tower's near face is at x = -5.5, and the agent is set down beyond it by about its own
    // radius.
    EXPECT_NEAR(agent->GetObject()->GetPosition().x, -5.1f, 0.15f) << "beside the tower, not in it";
    EXPECT_EQ(agent->GetRemainingDistance(), 0);

    agent->SetStoppingDistance(1);
    agent->SetDestination({ 0, 0, 7 });
    StepSeconds(4);
    EXPECT_LE(agent->GetRemainingDistance(), 1);
    // It stops one short of the goal at x = 0, coming from the left.
    EXPECT_NEAR(agent->GetObject()->GetPosition().x, -1, 0.05f);
}

} // namespace

namespace {

// A figure that is moved by hand, standing or walking, is stepped round as an agent is, and the
// agents still arrive.
TEST_F(Navigation, AgentsStepRoundAnObstacleStandingOrWalkingOnTheirWay)
{
    const Ref<SceneObject> figure = SceneObject::Create("Figure", m_shop);
    figure->AddComponent<NavMeshObstacle>();
    // At -2 the figure walks towards the agent, which comes from z = -9.
    for (const float figureSpeed : { 0.0f, -2.0f }) {
        figure->SetPosition({ 0, 0, -4 });
        const Ref<NavMeshAgent> agent = Spawn({ 0.1f, 0, -9 });
        // The agent's line passes 0.1 beside the figure's centre, so without stepping aside it
        // would come far closer than the 0.5 asked for below.
        ASSERT_TRUE(agent->SetDestination({ 0.1f, 0, -1 }));
        float nearest = INFINITY;
        ASSERT_TRUE(StepUntil(
            [&] {
                figure->SetPosition(
                    figure->GetPosition() + Vec3(0, 0, figureSpeed * Time::Delta()));
                nearest = std::min(nearest,
                    glm::distance(agent->GetObject()->GetPosition(), figure->GetPosition()));
                return agent->GetRemainingDistance() == 0;
            },
            15))
            << figureSpeed;
        EXPECT_GT(nearest, 0.5f) << figureSpeed;
        // Clears the agent away, so that the second round starts with the figure alone.
        agent->GetObject()->Destroy();
        Step();
    }
}

} // namespace
