#pragma once

#include "core/behaviour/SceneSingleton.h"

#include <vector>

namespace VXGameplay {

class RankingManager;

/// A player with a score in the live ranking: it joins the ranking as it wakes and leaves it as it
/// is destroyed.
class RankedPlayer : public BaseBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void Init(const std::string& name, bool isPlayer);
    void ChangeName(const std::string& name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    void AddPoints(int points);
    void SetPoints(int points);
    /// Back to no points, without a new order.
    void Reset() { m_points = 0; }
    /// From 0 at the top; -1 when it is not ranked.
    int GetPosition() const;

    int Points() const { return m_points; }
    bool IsPlayer() const { return m_isPlayer; }

private:
    int m_points = 0;
    std::string m_name;
    bool m_isPlayer = false;

    COMPONENT(RankedPlayer, BaseBehaviour, m_points, m_name, m_isPlayer);
};

/// Keeps the ranked players in order: the most points first; on a tie the local player, then the
/// names from the last in the alphabet; players that tie on all of that keep the order in which
/// they joined. A change of score is sorted in, and told, once a frame after the updates.
class RankingManager : public VXCore::SceneSingleton<RankingManager> {
public:
    static inline Event<> RankingChanged;

    void LateUpdate() override;

    /// Marks a change, unless the player is ranked already.
    void RegisterElement(Ref<RankedPlayer> player);
    /// Tells no one.
    void DeregisterElement(Ref<RankedPlayer> player);
    static void ScoreChanged();
    void Clear() { m_ranking.clear(); }

    const std::vector<Ref<RankedPlayer>>& SortedPlayers() const { return m_ranking; }

private:
    void Init() override { }

    std::vector<Ref<RankedPlayer>> m_ranking;
    bool m_scoreChanged = false;

    COMPONENT(RankingManager, SceneSingleton<RankingManager>);
};

} // namespace VXGameplay
