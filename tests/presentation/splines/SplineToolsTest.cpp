/*
 * Tests the tools that work along a spline path: populators that line it with copies of templates,
 * a follower that takes a cart over a bridge onto it, and a mixer whose band changes shape. The
 * populator tests build a lane from JSON, change the path or the fields, update, and compare the
 * copies in list order. The follower tests wait for the callback that marks the end of the bridge.
 * After moving a point, the tests call the path's Refresh before they check what depends on it.
 */
#include "presentation/splines/SplineFollower.h"
#include "presentation/splines/SplinePopulator.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

#include <fmt/core.h>

namespace {

/// Opens the populator's protected fields to the test, as an editor would edit them.
class PopulatorProbe : public SplinePopulatorBase {
public:
    using SplinePopulatorBase::m_spacing;
    using SplinePopulatorBase::m_splineSeparation;
};

// Open has to run first in each test, since it fills m_lane, which the other helpers dereference.
class SplineTools : public EngineTest {
protected:
    /// A straight path of `length` along +Z, a metre up, over ground that ends at z 2.
    void Open(float length, std::string_view populator = "SplinePopulatorBase")
    {
        // The text is a format string, so its JSON braces are doubled; the two single pairs take
        // the populator's component name and the z of point B. The ground is one high around y
        // -0.5 and ten deep around z -3, so its top lies at y 0 and it reaches from z -8 to 2.
        LoadObjects(fmt::format(R"([
            {{ "name": "Ground", "layer": "Ground", "position": [0, -0.5, -3], "scale": [10, 1, 10],
                "components": {{ "BoxCollider": {{}} }} }},
            {{ "name": "Lane", "components": {{ "{}": {{
                "populatedSpline": "Path", "populateRoot": "Copies", "spacing": 1,
                "splineSeparation": 2, "groundCollisionLayer": ["Ground"],
                "startTemplates": ["Prefabs/Tools/TealPost"], "endTemplates": ["Prefabs/Tools/TealPost"],
                "middleTemplates": ["Prefabs/Tools/CoralPost"] }} }}, "children": [
                {{ "name": "Copies" }},
                {{ "name": "Path", "position": [0, 1, 0], "components": {{ "SplinePath": {{}} }},
                    "children": [
                    {{ "name": "A", "components": {{ "SplinePoint": {{}} }} }},
                    {{ "name": "B", "position": [0, 0, {}], "components": {{ "SplinePoint": {{}} }} }}
                ] }} ] }}
        ])",
            populator, length));
        m_lane = Get<SplinePopulatorBase>("Lane");
    }

    std::vector<Vec3> Places() const
    {
        // The order is that of the list: the start, the end, then the middle copies along the
        // path, the one at negative x first in each pair.
        std::vector<Vec3> places;
        for (const Ref<SceneObject>& copy : m_lane->GetInstances()) {
            places.push_back(copy->GetPosition());
        }
        return places;
    }

    PopulatorProbe& Probe() const { return static_cast<PopulatorProbe&>(*m_lane); }

    Ref<SplinePopulatorBase> m_lane;
};

TEST_F(SplineTools, APathIsLinedInPairsAndCopiesAreReusedInOrder)
{
    // With a spacing of 1, a length of 3.5 has room for middle places at 1, 2 and 3. Two copies at
    // each and the two ends make 8.
    Open(3.5f);
    m_lane->UpdatePopulation(false);
    using testing::Pointwise;
    const auto near = testing::Truly([](const std::tuple<Vec3, Vec3>& pair) {
        return glm::distance(std::get<0>(pair), std::get<1>(pair)) < 1e-3f;
    });
    // Start and end on the path; pairs at 1, 2 and 3, dropped to the ground while it lasts.
    EXPECT_THAT(Places(),
        Pointwise(near,
            std::vector<Vec3> { { 0, 0, 0 }, { 0, 1, 3.5f }, { -2, 0, 1 }, { 2, 0, 1 },
                { -2, 0, 2 }, { 2, 0, 2 }, { -2, 1, 3 }, { 2, 1, 3 } }));
    EXPECT_EQ(Scenes::FindObject("Lane/Copies")->GetChildCount(), 8);
    const Ref<SceneObject> firstPair = m_lane->GetInstances()[2];
    // The two of a pair face opposite ways along the path: the one at x -2 looks back, the one at
    // x 2 ahead.
    EXPECT_THAT(firstPair->GetForward(), IsNear(Vec3(0, 0, -1), 1e-4f));
    EXPECT_THAT(m_lane->GetInstances()[3]->GetForward(), IsNear(Vec3(0, 0, 1), 1e-4f));

    // Shorter: the surplus goes and the rest keep their places in the list.
    Scenes::FindObject("Lane/Path/B")->SetLocalPosition({ 0, 0, 1.5f });
    Scenes::FindObject("Lane/Path")->GetComponent<SplinePath>()->Refresh();
    m_lane->UpdatePopulation(false);
    ASSERT_EQ(m_lane->GetInstances().size(), 4U);
    EXPECT_EQ(m_lane->GetInstances()[2], firstPair);
    // The list has shrunk at once, but the children are counted only after a frame, when the
    // removed copies have left their parent.
    Step();
    EXPECT_EQ(Scenes::FindObject("Lane/Copies")->GetChildCount(), 4);

    // Without a separation, a middle place gets one copy on the path itself instead of a pair, so
    // the ends and the place at 1 make 3.
    Probe().m_splineSeparation = 0;
    m_lane->UpdatePopulation(true);
    EXPECT_THAT(
        Places(), Pointwise(near, std::vector<Vec3> { { 0, 0, 0 }, { 0, 0, 1.5f }, { 0, 0, 1 } }));
}

TEST_F(SplineTools, NoSpacingListsOrPathCostAnythingButTheEnds)
{
    Open(3.5f);
    // No step of these sizes leads along the path. NaN needs a case of its own, because every
    // ordered comparison with it is false and a test for zero or less lets it through.
    for (const float spacing : { 0.0f, -1.0f, std::nanf("") }) {
        Probe().m_spacing = spacing;
        m_lane->UpdatePopulation(true);
        EXPECT_EQ(m_lane->GetInstances().size(), 2U) << spacing;
    }
    // A path of no length still places its ends, where it is.
    Probe().m_spacing = 1;
    Scenes::FindObject("Lane/Path/B")->SetLocalPosition({});
    Scenes::FindObject("Lane/Path")->GetComponent<SplinePath>()->Refresh();
    m_lane->UpdatePopulation(true);
    ASSERT_EQ(m_lane->GetInstances().size(), 2U);
    for (const Vec3& place : Places()) {
        EXPECT_THAT(place, IsNear(Vec3(0, 0, 0), 1e-4f));
    }
    const auto bare = SceneObject::Create("Bare")->AddComponent<SplinePopulatorBase>();
    bare->UpdatePopulation(true);
    EXPECT_TRUE(bare->GetInstances().empty());
    m_lane->DestroyAllInstances();
    EXPECT_TRUE(m_lane->GetInstances().empty());
}

TEST_F(SplineTools, ThePopulatorRebuildsWheneverItsPathIsRefreshed)
{
    Open(3.5f, "SplinePopulator");
    // No update is called here: Refresh alone has to bring the 8 copies about.
    Scenes::FindObject("Lane/Path")->GetComponent<SplinePath>()->Refresh();
    // One post of a template on each side; those beyond the ground stay at the path's height.
    EXPECT_EQ(m_lane->GetInstances().size(), 8U);
    EXPECT_NEAR(m_lane->GetInstances().back()->GetPosition().y, 1, 1e-4f);
    EXPECT_NEAR(m_lane->GetInstances()[2]->GetPosition().y, 0, 1e-4f);
}

class Joining : public EngineTest {
protected:
    void SetUp() override
    {
        LoadObjects(R"([
            { "name": "Rail", "components": { "SplinePath": {} }, "children": [
                { "name": "A", "components": { "SplinePoint": {} } },
                { "name": "B", "position": [0, 0, 10], "components": { "SplinePoint": {} } },
                { "name": "C", "position": [0, 0, 20], "components": { "SplinePoint": {} } } ] },
            { "name": "Cart", "position": [6, 0, 4], "rotation": [0, -90, 0], "components": {
                "SplineController": { "speed": 8 }, "SplineFollower": {} } }
        ])");
        m_rail = Get<SplinePath>("Rail");
        m_follower = Get<SplineFollower>("Cart");
    }

    Ref<SplinePath> m_rail;
    Ref<SplineFollower> m_follower;
};

TEST_F(Joining, ACartBridgesOverToTheNearestPlaceAndGoesOnFromThere)
{
    int switched = 0;
    m_follower->JoinSpline(m_rail, [&] { ++switched; });
    EXPECT_TRUE(m_follower->IsOnBridge());
    EXPECT_TRUE(Scenes::FindObject("- Bridge Spline to [Rail]"));
    ASSERT_TRUE(StepUntil([&] { return switched > 0; }, 5));
    EXPECT_FALSE(Scenes::FindObject("- Bridge Spline to [Rail]"));
    EXPECT_EQ(m_follower->GetController()->GetPath(), m_rail);
    // The rail runs 20 along z and the cart started beside it at z 4, so the nearest place is 4 /
    // 20, or 0.2.
    EXPECT_NEAR(m_follower->GetController()->GetPercent(), 0.2f, 0.01f);
    Step(30);
    EXPECT_GT(m_follower->GetObject()->GetPosition().z, 6);
    EXPECT_NEAR(m_follower->GetObject()->GetPosition().x, 0, 1e-3f);
}

TEST_F(Joining, ASecondJoinReplacesTheBridgeAndItsCallback)
{
    std::string heard;
    m_follower->JoinSpline(m_rail, 0.9f, [&] { heard += "first"; });
    // Few enough steps that the first bridge is still being crossed; had it ended, its callback
    // would already have been heard.
    Step(5);
    m_follower->JoinSpline(m_rail, 0.5f, 0.7f, [&] { heard += "second"; });
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }, 5));
    EXPECT_EQ(heard, "second");
    // The first number of a join is the place on the path to arrive at: the second join's 0.5
    // holds, and the first's 0.9 is dropped with its bridge.
    EXPECT_NEAR(m_follower->GetController()->GetPercent(), 0.5f, 1e-4f);
    m_follower->JoinSpline(nullptr, [&] { heard += "nothing"; });
    Step();
    EXPECT_EQ(heard, "second");
}

using SplineStand = EngineTest;

TEST_F(SplineStand, ThePathIsLinedTheBandBreathesAndTheCartJoinsIt)
{
    OpenScene("ToolSplines");
    Get<SplinePopulator>("Lane")->UpdatePopulation(true);
    const Ref<SplineShapeMixer> band = Get<SplineShapeMixer>("Lane/Band");
    const float firstMix = band->GetMixCurve().GetKeys()[1].value;
    StepSeconds(1.2f);
    EXPECT_NE(band->GetMixCurve().GetKeys()[1].value, firstMix);
    EXPECT_FALSE(band->GetMesh()->GetData().positions.empty());
    StepSeconds(0.8f);
    SaveScreenshot("tools-splines");
    EXPECT_TRUE(StepUntil([] { return !Get<SplineFollower>("Cart")->IsOnBridge(); }));

    // The band follows its path once the path has been changed.
    const float reach = band->GetMesh()->GetBounds().max.z;
    Scenes::FindObject("Lane/Path/E")->SetLocalPosition({ 0.5f, 0, 16 });
    Get<SplinePath>("Lane/Path")->Refresh();
    // The band is given a frame to take up the refreshed path; its far end should then lie 3
    // further along, with a leeway of 0.3.
    Step();
    EXPECT_NEAR(band->GetMesh()->GetBounds().max.z - reach, 3, 0.3f);
}

} // namespace
