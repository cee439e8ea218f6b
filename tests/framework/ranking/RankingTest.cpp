/*
 * Checks the ranking through whole frames of a running game: players are created as scene objects,
 * a Step lets the changes take effect, and then either the manager's sorted list or the texts of a
 * loaded board are read. Join supplies the players of every test, Order reads the list, and TextAt
 * reads a board that has to be named Board. Nothing is compared before the first Step.
 */
#include "engine/ui/Text.h"
#include "framework/ranking/RankingManager.h"
#include "framework/ranking/RankingWidgets.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

using namespace VXGameplay;
using testing::ElementsAre;

namespace {

class Ranking : public GameTest {
protected:
    Ranking() { StartGame(); }

    static Ref<RankedPlayer> Join(const std::string& name, int points, bool isPlayer = false)
    {
        const auto player = SceneObject::Create(name)->AddComponent<RankedPlayer>();
        player->Init(name, isPlayer);
        player->SetPoints(points);
        return player;
    }

    static std::vector<std::string> Order()
    {
        std::vector<std::string> names;
        for (const Ref<RankedPlayer>& player : RankingManager::Instance()->SortedPlayers()) {
            names.push_back(player->GetName());
        }
        return names;
    }

    static std::string TextAt(const std::string& path)
    {
        return Scenes::FindObject("Board")->Find(path)->GetComponent<Text>()->GetText();
    }
};

TEST_F(Ranking, TiesGoToTheLocalPlayerAndThenToTheLaterName)
{
    int changes = 0;
    Tracked listener;
    RankingManager::RankingChanged.Subscribe(&listener, [&] { ++changes; });
    Join("Bea", 10);
    Join("Cid", 10);
    const auto me = Join("Ann", 10, true);
    Join("Dot", 30);
    Step();
    EXPECT_THAT(Order(), ElementsAre("Dot", "Ann", "Cid", "Bea"));
    // Positions count from zero, so Ann behind Dot is at 1. The four joins fell into one frame and
    // raised the event once.
    EXPECT_EQ(me->GetPosition(), 1);
    EXPECT_EQ(changes, 1);

    // Losing Dot moves Ann from 1 to 0, yet the count stays at 1: those who remain keep their
    // order.
    Scenes::FindObject("Dot")->DestroyImmediately();
    Step();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(me->GetPosition(), 0);
    // With 9 points Ann has no tie left to win and drops behind both tens, which is a new order.
    me->AddPoints(-1);
    Step();
    EXPECT_THAT(Order(), ElementsAre("Cid", "Bea", "Ann"));
    EXPECT_EQ(changes, 2);
}

TEST_F(Ranking, TheBoardShowsTheTopAndTheLocalPlayerBelowIt)
{
    for (const auto& [name, points] :
        { std::pair("Mira", 90), { "Tomas", 70 }, { "Yuki", 40 }, { "Omar", 20 } }) {
        Join(name, points);
    }
    const auto me = Join("You", 10, true);
    LoadObjects(R"([{ "name": "Board", "components": { "Canvas": {},
        "RealTimeRankingWidget": { "elements": ["First", "Second", "Third"], "extraElement": "Extra" } },
        "children": [
            { "name": "First", "template": "Prefabs/Widgets/RankingRow", "with": { "position": [0, 300] } },
            { "name": "Second", "template": "Prefabs/Widgets/RankingRow", "with": { "position": [0, 150] } },
            { "name": "Third", "template": "Prefabs/Widgets/RankingRow", "with": { "position": [0, 0] } },
            { "name": "Extra", "template": "Prefabs/Widgets/RankingRow", "with": { "position": [0, -200] } }] }])");
    Step();
    EXPECT_EQ(TextAt("First/Name"), "Mira");
    EXPECT_EQ(TextAt("First/Points"), "90pts");
    // With 10 points You is fifth, outside the three listed rows, so the extra row carries it; the
    // shown place counts from one.
    EXPECT_EQ(TextAt("Extra/Medal/Place"), "5");
    EXPECT_EQ(TextAt("Extra/Name"), "You");
    SaveScreenshot("ranking");

    // 80 falls between 90 and 70, so the local player gets a regular row and the extra one is
    // switched off.
    me->SetPoints(80);
    Step();
    EXPECT_EQ(TextAt("Second/Name"), "You");
    EXPECT_FALSE(Scenes::FindObject("Board")->Find("Extra")->IsActive());
}

TEST_F(Ranking, AStillBoardListsEveryPlayerOnce)
{
    Join("Mira", 5);
    Join("You", 7, true);
    Step();
    // Rows starts with no children, so the two found later come from the widget, which is loaded
    // when the ranking is already settled.
    LoadObjects(R"([{ "name": "Board", "components": { "Canvas": {},
        "RankingWidget": { "cellModel": "Prefabs/Widgets/RankingRow", "layout": "Rows" } },
        "children": [{ "name": "Rows", "components": { "LayoutGroup": { "spacing": 20 } } }] }])");
    Step();
    const auto rows = Scenes::FindObject("Board")->Find("Rows")->GetChildren();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Find("Name")->GetComponent<Text>()->GetText(), "You");
    EXPECT_EQ(rows[1]->Find("Medal/Place")->GetComponent<Text>()->GetText(), "2");
}

} // namespace
