/*
 * Checks loading and unloading of scenarios made of two small scene files, and the level lists
 * that go with them. Load requests a scenario, runs one frame and answers where the roots stood at
 * the moment of the callback, so a test can compare the placing of several keys on the same
 * handler. The last two tests load no scene and use the list types directly.
 */
#include "framework/scenes/SceneHandler.h"

#include "framework/scenes/SceneLists.h"
#include "framework/scenes/SceneRoot.h"
#include "support/EngineTest.h"

using namespace VXGameplay;

namespace {

class Scenarios : public EngineTest {
protected:
    Scenarios()
    {
        for (const char* file : { "Scenes/First.json", "Scenes/Second.json" }) {
            WriteAsset(file, R"({ "objects": [{ "components": { "SceneRoot":
                { "startPosition": [0, 0, -5], "endPosition": [0, 0, 15] } } }] })");
        }
    }

    /// Where along Z the scenario's roots stood when its callback ran.
    std::vector<float> Load(const std::string& key, bool resetPosition, bool keepSamePos)
    {
        // The callback fills this local by reference, so it has to run within the Step below,
        // before the function returns.
        std::vector<float> places;
        const auto look = [&] {
            for (const Ref<SceneRoot>& root : m_handler->GetAllRootsForScenario(key)) {
                places.push_back(root->GetObject()->GetPosition().z);
            }
        };
        m_handler->LoadScenario(
            key, std::vector<std::string> { "First", "Second" }, look, resetPosition, keepSamePos);
        Step();
        return places;
    }

    Ref<SceneHandler> m_handler = SceneHandler::Instance();
};

TEST_F(Scenarios, RootsChainEndToStartAndAreInPlaceForTheCallback)
{
    // A root reaches from 5 before its position to 15 beyond it: the first stands at 5 to start at
    // 0 and ends at 20, so the second stands at 25. Its end at 40 puts the next scenario at 45.
    EXPECT_THAT(Load("a", false, false), testing::ElementsAre(5, 25));
    EXPECT_THAT(Load("b", false, false), testing::ElementsAre(45, 65));
    EXPECT_THAT(Load("c", false, true), testing::ElementsAre(45, 65));
    EXPECT_THAT(Load("d", true, false), testing::ElementsAre(5, 25));
}

TEST_F(Scenarios, UnloadingForgetsTheKeyAndAlwaysCallsBack)
{
    Load("a", false, false);
    int calls = 0;
    m_handler->UnloadScenario("a", [&] { ++calls; });
    m_handler->UnloadScenario("unknown", [&] { ++calls; });
    m_handler->UnloadAll([&] { ++calls; });
    // The callbacks do not run inside the calls; the next frame brings all three, the one for the
    // unknown key too.
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(Scenes::Find("First") || Scenes::FindComponent<SceneRoot>());
    EXPECT_TRUE(m_handler->GetAllRootsForScenario("a").empty());
    EXPECT_EQ(m_log.TakeErrors("has no scene root"), 1);
}

TEST_F(Scenarios, LevelsPastTheEndLoopOverTheLastOnes)
{
    EXPECT_EQ(LoopedLevel(9, 10, 3), 9);
    // With 10 levels and a loop of 3, indexes from 10 on cycle through 7, 8 and 9: 12 gives 9 and
    // 13 gives 7. A loop of 0, or one longer than the list, covers the whole list, so 7 in a list
    // of 5 gives 2.
    EXPECT_EQ(LoopedLevel(12, 10, 3), 9);
    EXPECT_EQ(LoopedLevel(13, 10, 3), 7);
    EXPECT_EQ(LoopedLevel(7, 5, 0), 2);
    EXPECT_EQ(LoopedLevel(5, 5, 99), 0);
    EXPECT_FALSE(LoopedLevel(-1, 5, 0) || MultiSceneListData().GetSceneData(0, 0).m_customData);
    EXPECT_EQ(m_log.TakeErrors("There is no level"), 2);
}

TEST_F(Scenarios, ALevelsOwnDataIsHandedOutOnlyAsItsOwnType)
{
    SimpleSceneData level;
    EXPECT_FALSE(level.GetCustomData<StageDifficultyData>());
    level.m_customData = std::make_shared<StageDifficultyData>();
    EXPECT_TRUE(level.GetCustomData<StageDifficultyData>());
    EXPECT_TRUE(level.GetCustomData<ConfigAsset>());
    EXPECT_FALSE(level.GetCustomData<SimpleSceneListData>());
}

} // namespace
