/*
 * Moves the player through a list of elimination tournaments and keeps the progress in the save
 * data. The list is copied from the game settings on `Awake` and again whenever they are updated.
 * `PopulateNewTournamentData` writes the title, rounds and rivals of one tournament; `FinishRound`
 * then raises the round or, on the last one, the tournament index. `InRange` stands between a
 * stored index and the list, which may have become shorter since the index was saved.
 */
#include "framework/tournaments/TournamentManagerBase.h"

#include "core/logging/Debugger.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "framework/scenes/SceneHandler.h"
#include "settings/remote/GameSettingsEvents.h"
#include "settings/tuning/ZindleGameSettings.h"

namespace VXGameplay {

using VXGameSettings::GameSettingsEvents;

void TournamentManagerBase::Awake()
{
    Instance = this;
    GetObject()->SurviveSceneLoads();
    GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &TournamentManagerBase::CacheSettings);
    CacheSettings();
}

void TournamentManagerBase::OnDestroy()
{
    GameSettingsEvents::GameSettingsUpdated.Unsubscribe(
        this, &TournamentManagerBase::CacheSettings);
}

void TournamentManagerBase::CacheSettings()
{
    // Without settings the earlier copies stay. The list is copied, so it does not depend on how
    // long the settings object lives.
    if (const auto* settings = Vexmoor::GetGameSettings()) {
        const VXZindle::TournamentSettings& tournaments =
            settings->gameplaySettings.tournamentSettings;
        m_isActive = tournaments.tournamentIsActive;
        m_loopIndex = tournaments.tournamentResetIndex;
        m_tournaments = tournaments.tournaments;
    }
}

int TournamentManagerBase::InRange(int index) const
{
    const int count = static_cast<int>(m_tournaments.size());
    if (count == 0) {
        return -1;
    }
    if (index >= 0 && index < count) {
        return index;
    }
    // With 5 tournaments and a loop index of 2, winning index 4 asks for 5 and gets 2. The loop
    // index is clamped as well, because it comes from the settings.
    return Maths::Clamp(m_loopIndex, 0, count - 1);
}

void TournamentManagerBase::PopulateNewTournamentData(bool forceOverwrite)
{
    if (!m_isActive) {
        Debugger::Error("TournamentManager.PopulateNewTournamentData() is being called when "
                        "tournaments are not active. Check game settings!");
        return;
    }
    // Round and final round both default to 1, so a save that has never held a tournament counts
    // as being on its last round and passes.
    if (!IsFinalRound() && !forceOverwrite) {
        Debugger::Error("TournamentManager.PopulateNewTournamentData() is being called when with "
                        "an active tournament. Doing this will overwrite the tournament data.");
        return;
    }
    const int saved = Vexmoor::GetInt(INDEX_KEY, 0);
    const int index = InRange(saved);
    if (index < 0) {
        Debugger::Error("TournamentManager: the game settings list no tournaments");
        return;
    }
    // Writes the corrected index back, so that `FinishRound` and the badge lookup, which read the
    // key directly, see the same tournament.
    if (index != saved) {
        Vexmoor::SetInt(INDEX_KEY, index);
    }
    const VXZindle::Tournament& tournament = m_tournaments[index];
    Vexmoor::SetString(TITLE_KEY, tournament.tournamentClientID);
    Vexmoor::SetInt(ROUND_KEY, 1);
    // A tournament has at least the one round, or it could never be won.
    Vexmoor::SetInt(FINAL_ROUND_KEY, std::max(tournament.numberOfRounds, 1));
    Vexmoor::SetInt(ELIMINATION_KEY, tournament.playersEliminatedPerRound);
    SetupCompetitors(tournament.playerStartAmount);
    Vexmoor::Save();
}

// A count of 0 or less still writes a list, an empty one, which replaces the earlier rivals.
void TournamentManagerBase::SetupCompetitors(int competitorCount)
{
    std::vector<TournamentCompetitorBase> competitors;
    for (int number = 0; number < std::max(competitorCount, 0); ++number) {
        competitors.push_back({ GetRandomCompetitorName(number), GetRandomTournamentBadgeID() });
    }
    Vexmoor::SetList(COMPETITORS_KEY, competitors);
}

namespace {

/// Set during static initialisation, so it is constant-initialised itself.
TournamentManagerBase::NameSource s_nameSource = nullptr;

} // namespace

void TournamentManagerBase::SetNameSource(NameSource source)
{
    s_nameSource = source;
}

std::string TournamentManagerBase::GetRandomCompetitorName(int number) const
{
    return s_nameSource ? s_nameSource() : fmt::format("#{}", number + 1);
}

int TournamentManagerBase::GetRandomTournamentBadgeID() const
{
    // A draw below `m_competitorBadgePercentage` means no badge, so raising that field makes
    // badges rarer.
    if (Random::Value() < m_competitorBadgePercentage || m_tournamentBadges.empty()) {
        return -1;
    }
    return Random::Range(0, static_cast<int>(m_tournamentBadges.size()));
}

bool TournamentManagerBase::FinishRound(bool saveData, bool generateNewTournament)
{
    bool hasWon = false;
    if (m_tournaments.empty()) {
        // There is nothing to win.
    } else if (IsFinalRound()) {
        const int index = Vexmoor::GetInt(INDEX_KEY, 0);
        // This mark only rises: after beating index 4 and looping back to 2, a win at 2 leaves it
        // at 4.
        if (Vexmoor::GetInt(HIGHEST_BEATEN_KEY, -1) < index) {
            Vexmoor::SetInt(HIGHEST_BEATEN_KEY, index);
        }
        // Must be stored before the populate call, which reads this key. That call needs no
        // overwrite, as the round still equals the final one. If `generateNewTournament` is off,
        // the round stays there, and the caller has to populate before the next round is finished,
        // or it counts as another win.
        Vexmoor::SetInt(INDEX_KEY, std::max(InRange(Maths::SaturatingAdd(index, 1)), 0));
        if (generateNewTournament) {
            PopulateNewTournamentData(false);
        }
        hasWon = true;
    } else {
        Vexmoor::SetInt(ROUND_KEY, Maths::SaturatingAdd(GetCurrentRound(), 1));
    }
    if (saveData) {
        Vexmoor::Save();
    }
    return hasWon;
}

AssetRef<Sprite> TournamentManagerBase::GetTournamentBadgeSprite(int index) const
{
    return index >= 0 && index < std::ssize(m_tournamentBadges) ? m_tournamentBadges[index]
                                                                : nullptr;
}

std::string TournamentManagerBase::GetCurrentTournamentClientID() const
{
    // Brought into range for this answer only; the saved index is left as it is.
    const int index = InRange(Vexmoor::GetInt(INDEX_KEY, 0));
    return index < 0 ? std::string() : m_tournaments[index].tournamentClientID;
}

void TournamentManagerBase::LoadTournamentArea(Callback callback)
{
    SceneHandler::Instance()->LoadScenario(
        TOURNAMENT_AREA_KEY, m_resultsAreaScene.GetName(), std::move(callback));
}

void TournamentManagerBase::UnloadTournamentArea(Callback callback)
{
    SceneHandler::Instance()->UnloadScenario(TOURNAMENT_AREA_KEY, std::move(callback));
}

} // namespace VXGameplay
