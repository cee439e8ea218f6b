#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/facade/Vexmoor.h"
#include "core/scenes/SceneReference.h"
#include "engine/render/Sprite.h"
#include "settings/tuning/GameplaySettings.h"

#include <vector>

namespace VXGameplay {

/// A rival in a tournament, as the save data keeps it. A game derives its own record, with more
/// fields of its own.
struct TournamentCompetitorBase {
    std::string m_competitorName;
    /// -1 for none.
    int m_tournamentBadgeID = -1;

    const std::string& GetName() const { return m_competitorName; }
    int GetBadgeID() const { return m_tournamentBadgeID; }

    FIELDS(m_competitorName, m_tournamentBadgeID);
};

/// Runs elimination tournaments from the remote settings' list: each has rounds, from 1 to its
/// last, and a field of rivals that the save data keeps. Winning the last round moves on to the
/// next tournament, and after the last one back to the settings' loop index; failing a round
/// draws a fresh field of the same size. A game derives its own manager, which names the rivals
/// and may keep more about them; `T` is then its competitor record.
///
/// Indexes that come from the settings or the save data are brought into range: a list without
/// tournaments has no current one.
class TournamentManagerBase : public BaseBehaviour {
public:
    static constexpr const char* TOURNAMENT_AREA_KEY = "TOURNAMENT_AREA_KEY";
    static constexpr const char* INDEX_KEY = "CURRENT_TOURNAMENT_INDEX";
    static constexpr const char* HIGHEST_BEATEN_KEY = "HIGHEST_BEATEN_TOURNAMENT_INDEX";
    static constexpr const char* TITLE_KEY = "CURRENT_TOURNAMENT_TITLE";
    static constexpr const char* ELIMINATION_KEY = "CURRENT_TOURNAMENT_ELIMINATION_AMOUNT";
    static constexpr const char* ROUND_KEY = "CURRENT_TOURNAMENT_CURRENT_ROUND";
    static constexpr const char* FINAL_ROUND_KEY = "CURRENT_TOURNAMENT_FINAL_ROUND";
    static constexpr const char* COMPETITORS_KEY = "CURRENT_TOURNAMENT_COMPETITORS";

    static inline Ref<TournamentManagerBase> Instance;

    void Awake() override;
    void OnDestroy() override;

    bool IsActive() const { return m_isActive; }
    /// Starts the current tournament afresh, unless one is under way and not `forceOverwrite`.
    void PopulateNewTournamentData(bool forceOverwrite = false);
    /// Answers whether the player has won the whole tournament.
    template <class T = TournamentCompetitorBase>
    bool CheckTournamentComplete(
        bool playerFailed, bool saveData = false, bool generateNewTournament = true)
    {
        if (playerFailed) {
            SetupCompetitors(static_cast<int>(GetCompetitorData<T>().size()));
            return false;
        }
        return FinishRound(saveData, generateNewTournament);
    }
    int GetRandomTournamentBadgeID() const;

    bool HasActiveTournament() const { return GetCompetitorData().size() > 1; }
    template <class T = TournamentCompetitorBase>
    std::vector<T> GetCompetitorData() const
    {
        return Vexmoor::GetList<T>(COMPETITORS_KEY);
    }
    template <class T = TournamentCompetitorBase>
    void RemoveCompetitor(const T& competitor)
    {
        std::vector<T> competitors = GetCompetitorData<T>();
        const auto found = std::ranges::find_if(competitors, [&](const T& each) {
            return each.GetName() == competitor.GetName()
                && each.GetBadgeID() == competitor.GetBadgeID();
        });
        if (found != competitors.end()) {
            competitors.erase(found);
            Vexmoor::SetList(COMPETITORS_KEY, competitors);
        }
    }
    int GetEliminationAmount() const { return Vexmoor::GetInt(ELIMINATION_KEY, 0); }
    int GetCurrentRound() const { return Vexmoor::GetInt(ROUND_KEY, 1); }
    int GetFinalRound() const { return Vexmoor::GetInt(FINAL_ROUND_KEY, 1); }
    bool IsFinalRound() const { return GetCurrentRound() == GetFinalRound(); }

    /// None for -1 and for any index that has no badge.
    AssetRef<Sprite> GetTournamentBadgeSprite(int index) const;
    AssetRef<Sprite> GetPlayersCurrentBadge() const
    {
        return GetTournamentBadgeSprite(Vexmoor::GetInt(HIGHEST_BEATEN_KEY, -1));
    }
    AssetRef<Sprite> GetCurrentTournamentSprite() const
    {
        return GetTournamentBadgeSprite(Vexmoor::GetInt(INDEX_KEY, 0));
    }
    /// Empty without tournaments.
    std::string GetCurrentTournamentClientID() const;

    template <class T>
    Ref<T> GetResultsArea() const
    {
        return m_resultsAreaComponent.As<T>();
    }
    template <class T>
    void SetResultsArea(Ref<T> component)
    {
        m_resultsAreaComponent = component;
    }
    void LoadTournamentArea(Callback callback = {});
    void UnloadTournamentArea(Callback callback = {});

protected:
    /// Draws a field of `competitorCount` rivals, and saves it.
    virtual void SetupCompetitors(int competitorCount);
    /// The display name of a computer-controlled rival: the next from the source of names, or its
    /// number without one.
    virtual std::string GetRandomCompetitorName(int number) const;

public:
    /// The game's store of opponents' names, which offers itself when the program starts, so that
    /// the toolkit need not know where it lies.
    using NameSource = std::string (*)();
    static void SetNameSource(NameSource source);

private:
    void CacheSettings();
    bool FinishRound(bool saveData, bool generateNewTournament);
    /// `index` brought into the list: past either end, the loop index. -1 without tournaments.
    int InRange(int index) const;

    VXCore::SceneReference m_resultsAreaScene;
    float m_competitorBadgePercentage = 0.5f;
    std::vector<AssetRef<Sprite>> m_tournamentBadges;
    Ref<SceneObject> m_resultsArea;
    std::vector<VXZindle::Tournament> m_tournaments;
    int m_loopIndex = 0;
    Ref<Component> m_resultsAreaComponent;
    bool m_isActive = false;

    COMPONENT(TournamentManagerBase, BaseBehaviour, m_resultsAreaScene, m_competitorBadgePercentage,
        m_tournamentBadges, m_resultsArea);
};

} // namespace VXGameplay
