/*
 * Checks how two level sources turn a level and a stage index into scenes under each order type,
 * one from lists in a component and the other from catalogue files. Each test writes its assets
 * before it boots, then switches a single source between order types, so the same data is read in
 * several ways.
 */
#include "levels/order/LevelDataLocal.h"
#include "levels/order/LevelDataZindle.h"
#include "support/GameTest.h"

#include <fmt/core.h>

using testing::ElementsAre;
using VXGameplay::OrderType;

namespace {

using LevelSources = GameTest;

TEST_F(LevelSources, TheLocalListsAreReadByOrderType)
{
    for (const char* scene : { "A", "B", "C", "Gap", "End" }) {
        WriteAsset(fmt::format("Scenes/{}.json", scene), R"({ "objects": [] })");
    }
    Boot();
    LoadObjects(R"([{ "name": "Order", "components": { "LevelDataLocal": {
        "loopedLevelBuffer": 2,
        "simpleList": { "levels": [{ "scene": "A" }, { "scene": "B" }, { "scene": "C" }] },
        "multiList": { "inbetweenScene": "Gap", "finalScene": "End",
            "levels": [{ "scenes": ["A", "B", "C"] }] } } } }])");
    const auto source = Get<LevelDataLocal>("Order");

    source->SetOrder(OrderType::LEVELS);
    // Past the three listed levels only the last two repeat: level 3 is B, 4 is C, 5 is B and 6 is
    // C.
    EXPECT_THAT(source->GetScenesInternal(3, 0), ElementsAre("B"));
    EXPECT_EQ(source->GetUniqueIdInternal(6, 0), "C");

    source->SetOrder(OrderType::LEVELS_WITH_STAGES);
    // The multi list has a single level, so the buffer of 2 comes down to 1 and level 5 falls back
    // on that level's three scenes.
    EXPECT_EQ(source->LoopedLevelBuffer(), 1);
    EXPECT_EQ(source->GetLevelSizeInternal(5), 3);
    EXPECT_THAT(source->GetScenesInternal(0, 1), ElementsAre("B", "End"));

    source->SetOrder(OrderType::LEVELS_WITH_CHUNKS);
    // A chunked level plays all its scenes in one stage, with the gap scene between them and the
    // final scene once at the end.
    EXPECT_THAT(source->GetScenesInternal(0, 0), ElementsAre("A", "Gap", "B", "Gap", "C", "End"));

    source->SetOrder(OrderType::OVERRIDE);
    EXPECT_THAT(source->GetScenesInternal(0, 0), ElementsAre());
    EXPECT_FALSE(source->GetSeverLevelData(0, 0));
    EXPECT_EQ(m_log.TakeErrors("unsupported order type"), 1);
}

TEST_F(LevelSources, TheRemoteCatalogueIsBuiltByOrderTypeAndFiltered)
{
    // The extra fields go in right behind the client ID, so they must bring their own leading
    // comma.
    const auto write = [this](std::string_view id, std::string_view fields) {
        WriteAsset(fmt::format("FirebaseConfigs/Levels/{}.json", id),
            fmt::format(R"({{ "type": "VXFirebase::Level", "clientID": "{}"{} }})", id, fields));
    };
    write("a", "");
    write("b", R"(, "levelType": "End_Stage")");
    write("c", R"(, "stageIDs": ["x", "y"])");
    WriteAsset("FirebaseConfigs/Levels/LevelOrder.json",
        R"({ "type": "VXFirebase::LevelOrder", "orderedLevelIDs": ["a", "b", "c"] })");
    Boot();
    LevelDataZindle source;
    source.SetStartEndChunk("start", "");

    source.SetOrder(OrderType::LEVELS_WITH_CHUNKS);
    // The End_Stage entry b closes the level that a began, and c stands alone with its own stages,
    // so three entries make two levels. The empty end chunk adds no scene.
    ASSERT_EQ(source.GetLevelCount(), 2);
    EXPECT_THAT(source.GetScenesInternal(0, 0), ElementsAre("start", "a", "b"));
    EXPECT_THAT(source.GetScenesInternal(1, 0), ElementsAre("start", "x", "y"));

    source.SetOrder(OrderType::LEVELS_WITH_STAGES);
    source.ApplyStageFilter([](const std::string& id) { return id != "x"; });
    EXPECT_THAT(source.GetScenesInternal(2, 0), ElementsAre("start", "y"));

    source.SetOrder(OrderType::LEVELS);
    source.ApplyDataFilter([](const std::string& id) { return id == "c"; });
    // Only c passes the filter, so level 4 wraps round to it, and the unique ID carries the
    // wrapped index 0.
    EXPECT_EQ(source.GetSeverLevelData(4, 0)->clientID, "c");
    EXPECT_EQ(source.GetUniqueIdInternal(4, 0), "l0s0");
}

} // namespace
