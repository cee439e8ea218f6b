/*
 * Players put themselves in the manager's list and set one shared flag when their points change;
 * LateUpdate then sorts the list and sends RankingChanged once, however many changes the frame
 * brought. Until that sort, SortedPlayers and GetPosition still answer by the old order.
 */
#include "framework/ranking/RankingManager.h"

namespace VXGameplay {

void RankedPlayer::Awake()
{
    RankingManager::Instance()->RegisterElement(this);
}

void RankedPlayer::OnDestroy()
{
    // The manager may be destroyed before the player when a scene closes, and then there is no
    // list to leave.
    if (RankingManager::Exist()) {
        RankingManager::Instance()->DeregisterElement(this);
    }
}

void RankedPlayer::Init(const std::string& name, bool isPlayer)
{
    m_name = name;
    m_isPlayer = isPlayer;
    m_points = 0;
    RankingManager::ScoreChanged();
}

void RankedPlayer::AddPoints(int points)
{
    m_points = Maths::SaturatingAdd(m_points, points);
    RankingManager::ScoreChanged();
}

void RankedPlayer::SetPoints(int points)
{
    m_points = points;
    RankingManager::ScoreChanged();
}

int RankedPlayer::GetPosition() const
{
    if (!RankingManager::Exist()) {
        return -1;
    }
    const auto& ranking = RankingManager::Instance()->SortedPlayers();
    const auto found =
        std::ranges::find_if(ranking, [this](const auto& each) { return each.Get() == this; });
    return found == ranking.end() ? -1 : static_cast<int>(found - ranking.begin());
}

void RankingManager::RegisterElement(Ref<RankedPlayer> player)
{
    if (player && std::ranges::find(m_ranking, player) == m_ranking.end()) {
        m_ranking.push_back(player);
        m_scoreChanged = true;
    }
}

void RankingManager::DeregisterElement(Ref<RankedPlayer> player)
{
    // Erasing keeps the others in order, so no new sort is needed.
    std::erase(m_ranking, player);
}

void RankingManager::ScoreChanged()
{
    if (Exist()) {
        Instance()->m_scoreChanged = true;
    }
}

void RankingManager::LateUpdate()
{
    // Cleared before the event goes out, so that a score changed by a handler is sorted in the
    // next time.
    if (!std::exchange(m_scoreChanged, false)) {
        return;
    }
    // The comparison dereferences both players, so empty references have to go first.
    std::erase(m_ranking, nullptr);
    // A strict order, so that equal players come out the same in every run.
    std::ranges::stable_sort(m_ranking, [](const Ref<RankedPlayer>& x, const Ref<RankedPlayer>& y) {
        if (x->Points() != y->Points()) {
            return x->Points() > y->Points();
        }
        if (x->IsPlayer() != y->IsPlayer()) {
            return x->IsPlayer();
        }
        return x->GetName() > y->GetName();
    });
    RankingChanged.Send();
}

} // namespace VXGameplay
