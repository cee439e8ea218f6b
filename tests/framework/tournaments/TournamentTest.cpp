/*
 * Plays tournaments through the manager with settings scripted as remote config. Start puts the
 * values in place, starts the game and loads the manager object, and only then takes Instance. A
 * test then fills a tournament with PopulateNewTournamentData and moves it on with
 * CheckTournamentComplete, whose first argument says whether the round was failed. The current
 * index and the highest tournament beaten are saved values, which some tests read or write
 * directly.
 */
#include "framework/tournaments/TournamentManagerBase.h"
#include "platform/local/LocalPlatform.h"
#include "support/GameTest.h"

#include <set>

using namespace VXGameplay;
using Manager = TournamentManagerBase;

namespace {

class Tournaments : public GameTest {
protected:
    /// Three tournaments of two rounds, 8, 6 and 4 players strong.
    void Start(int loopIndex = 2, std::string_view tournaments = "")
    {
        Launch();
        // The values go in between Launch and StartGame, so the game starts with them. Doubled
        // braces are literal ones for fmt, while the tournaments text is pasted in as it is.
        platform::LocalPlatform::Get().RemoteConfig().scriptedValues = fmt::format(
            R"({{ "ZindleGameSettings": {{ "gameplaySettings": {{ "tournamentSettings": {{
                "tournamentIsActive": true, "tournamentResetIndex": {}, "tournaments": [{}] }} }} }} }})",
            loopIndex,
            tournaments.empty()
                ? R"({ "tournamentClientID": "cup", "playerStartAmount": 8, "numberOfRounds": 2 },
                { "tournamentClientID": "shield", "playerStartAmount": 6, "numberOfRounds": 2 },
                { "tournamentClientID": "crown", "playerStartAmount": 4, "numberOfRounds": 2 })"
                : tournaments);
        StartGame();
        LoadObjects(
            R"([{ "name": "Tournaments", "components": { "TournamentManagerBase": {} } }])");
        m_manager = Manager::Instance;
    }

    /// Plays rounds until the current tournament is won, and answers the last result.
    bool WinTournament() const
    {
        bool hasWon = false;
        // Ten rounds are the limit, so a tournament that never ends gives false instead of hanging
        // the test.
        for (int round = 0; round < 10 && !hasWon; ++round) {
            hasWon = m_manager->CheckTournamentComplete(false);
        }
        return hasWon;
    }

    Ref<Manager> m_manager;
};

TEST_F(Tournaments, AFreshInstallStartsTheFirstAndWinningMovesOnThenLoops)
{
    Start();
    ASSERT_TRUE(m_manager->IsActive());
    m_manager->PopulateNewTournamentData();
    EXPECT_EQ(m_manager->GetCurrentTournamentClientID(), "cup");
    EXPECT_EQ(m_manager->GetCompetitorData().size(), 8u);
    // Rivals take the names of the game's computer opponents, each its own.
    std::set<std::string> names;
    for (const TournamentCompetitorBase& rival : m_manager->GetCompetitorData()) {
        EXPECT_FALSE(rival.GetName().starts_with("#")) << rival.GetName();
        names.insert(rival.GetName());
    }
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(m_manager->GetCurrentRound(), 1);
    EXPECT_TRUE(m_manager->HasActiveTournament());

    // A failed round draws a fresh field of the same size.
    m_manager->RemoveCompetitor(m_manager->GetCompetitorData()[3]);
    EXPECT_FALSE(m_manager->CheckTournamentComplete(true));
    // One of the eight was taken out before, so the same size means 7 and not the starting amount.
    EXPECT_EQ(m_manager->GetCompetitorData().size(), 7u);
    EXPECT_EQ(m_manager->GetCurrentRound(), 1);

    EXPECT_FALSE(m_manager->CheckTournamentComplete(false));
    EXPECT_TRUE(m_manager->IsFinalRound());
    EXPECT_TRUE(m_manager->CheckTournamentComplete(false));
    // Winning the second of two rounds moves on at once: shield is current and already has its 6
    // competitors.
    EXPECT_EQ(m_manager->GetCurrentTournamentClientID(), "shield");
    EXPECT_EQ(m_manager->GetCompetitorData().size(), 6u);
    EXPECT_TRUE(WinTournament());
    EXPECT_TRUE(WinTournament());
    // The two wins were shield and crown. After the last tournament the index goes to the reset
    // index, 2, which is crown again.
    EXPECT_EQ(m_manager->GetCurrentTournamentClientID(), "crown");
    EXPECT_EQ(Vexmoor::GetInt(Manager::HIGHEST_BEATEN_KEY, -1), 2);
}

TEST_F(Tournaments, IndexesFromOutsideAreBroughtIntoTheList)
{
    Start(7);
    Vexmoor::SetInt(Manager::INDEX_KEY, 99);
    EXPECT_EQ(m_manager->GetCurrentTournamentClientID(), "crown");
    m_manager->PopulateNewTournamentData();
    // After populating, the saved index itself is corrected: 99 has become 2, the last of three.
    EXPECT_EQ(Vexmoor::GetInt(Manager::INDEX_KEY, 0), 2);
    Vexmoor::SetInt(Manager::INDEX_KEY, -5);
    EXPECT_EQ(m_manager->GetCurrentTournamentClientID(), "crown");
    EXPECT_FALSE(m_manager->GetCurrentTournamentSprite());
    EXPECT_FALSE(m_manager->GetPlayersCurrentBadge());
}

TEST_F(Tournaments, NoRoundsOrNoTournamentsMakeNoEndlessOne)
{
    Start(0, R"({ "tournamentClientID": "cup", "playerStartAmount": -3, "numberOfRounds": 0 })");
    m_manager->PopulateNewTournamentData();
    EXPECT_FALSE(m_manager->HasActiveTournament());
    // Zero rounds must still lead to a win within the ten tries.
    EXPECT_TRUE(WinTournament());
}

TEST_F(Tournaments, AnEmptyListHasNoCurrentTournament)
{
    // A single space is not empty, so Start does not fall back on its default list and the
    // settings hold an empty one.
    Start(3, " ");
    m_manager->PopulateNewTournamentData();
    EXPECT_EQ(m_log.TakeErrors("list no tournaments"), 1);
    EXPECT_EQ(m_manager->GetCurrentTournamentClientID(), "");
    EXPECT_FALSE(m_manager->CheckTournamentComplete(false, true));
    EXPECT_EQ(m_manager->GetCurrentRound(), 1);
}

TEST_F(Tournaments, NothingStartsWhileTheyAreOffOrOneIsUnderWay)
{
    Start();
    m_manager->PopulateNewTournamentData();
    m_manager->CheckTournamentComplete(false);
    m_manager->CheckTournamentComplete(false);
    // The second win ended cup and started shield, so this call meets a running tournament and
    // logs the error.
    m_manager->PopulateNewTournamentData();
    EXPECT_EQ(m_log.TakeErrors("overwrite the tournament data"), 1);
    m_manager->PopulateNewTournamentData(true);
    EXPECT_EQ(m_manager->GetCurrentRound(), 1);
}

} // namespace
