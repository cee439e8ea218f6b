/*
 * Fills ranking rows from the manager's sorted list, either once at the start with a new row for
 * each player, or at each RankingChanged in a fixed set of rows. Both ways hand RankingCell a
 * player and a position counted from 0, and the cell fills in only the parts that it has.
 */
#include "framework/ranking/RankingWidgets.h"

#include "core/facade/Vexmoor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ranking/RankingManager.h"

namespace VXGameplay {

void RankingCell::Init(Ref<RankedPlayer> player, int position)
{
    if (m_nameText) {
        m_nameText->SetText(player->GetName());
    }
    if (m_pointsText) {
        m_pointsText->SetText(Vexmoor::GetLocalisedText(m_pointsFormat, { player->Points() }));
    }
    if (m_colorLocalPlayerDifferent) {
        if (m_background) {
            m_background->SetColour(
                player->IsPlayer() ? m_playeBackgroundrColor : m_otherBackgroundColor);
        }
        if (m_nameText) {
            m_nameText->SetColour(player->IsPlayer() ? m_playerTextColor : m_otherTextColor);
        }
    }
    if (m_positionText) {
        m_positionText->SetText(std::to_string(position + 1));
    }
    if (m_nameText) {
        // The names shrink down the list, but never out of sight. A widget may fill its rows
        // before they wake, so the authored size is taken at the first fill.
        if (m_nameFontSize <= 0) {
            m_nameFontSize = m_nameText->GetFontSize();
        }
        const float shrink =
            static_cast<float>(position) * static_cast<float>(m_fontSizeChangePerPosition);
        // Worked out from the authored size, so filling a row again does not shrink it further.
        // With a size of 40 and a change of 3, position 5 gets 25 and position 20 is held at 1.
        m_nameText->SetFontSize(std::max(m_nameFontSize - shrink, 1.0f));
    }
    if (m_colorWinningPositions && m_icon) {
        const std::array podium { m_firstColor, m_secondColor, m_thirdColor };
        // Positions 0 to 2 index the podium; the range test sends all others, negative ones
        // included, to the normal colour.
        m_icon->SetColour(
            position >= 0 && position < std::ssize(podium) ? podium[position] : m_normalColor);
    }
}

void RankingWidget::Start()
{
    if (!m_cellModel || !m_layout) {
        return;
    }
    // A copy, so that the loop holds even if making a row changes the ranking.
    const std::vector<Ref<RankedPlayer>> players = RankingManager::Instance()->SortedPlayers();
    for (int position = 0; position < std::ssize(players); ++position) {
        if (players[position]) {
            m_cellModel.Instantiate(m_layout)->Init(players[position], position);
        }
    }
}

void RealTimeRankingWidget::Awake()
{
    RankingManager::RankingChanged.Subscribe(this, &RealTimeRankingWidget::UpdateRows);
    // The event tells only of later changes, so the rows are filled now with the order as it
    // stands.
    UpdateRows();
}

void RealTimeRankingWidget::OnDestroy()
{
    // The event is static and outlives this widget.
    RankingManager::RankingChanged.Unsubscribe(this, &RealTimeRankingWidget::UpdateRows);
}

void RealTimeRankingWidget::UpdateRows()
{
    const std::vector<Ref<RankedPlayer>>& players = RankingManager::Instance()->SortedPlayers();
    bool showsLocalPlayer = false;
    for (int row = 0; row < std::ssize(m_elements); ++row) {
        const Ref<RankingCell>& cell = m_elements[row];
        if (!cell) {
            continue;
        }
        // A row past the end of the list is hidden, so it does not keep showing an earlier player.
        const bool hasPlayer = row < std::ssize(players) && players[row];
        cell->GetObject()->SetActive(hasPlayer);
        if (hasPlayer) {
            cell->Init(players[row], row);
            showsLocalPlayer = showsLocalPlayer || players[row]->IsPlayer();
        }
    }
    if (!m_extraElement) {
        return;
    }
    m_extraElement->GetObject()->SetActive(!showsLocalPlayer);
    const auto local = std::ranges::find_if(
        players, [](const Ref<RankedPlayer>& player) { return player && player->IsPlayer(); });
    const auto position = static_cast<int>(local - players.begin());
    // With five rows, a local player at position 7 goes into the extra row, which shows place 8;
    // positions 0 to 4 belong to the regular rows.
    if (!showsLocalPlayer && local != players.end() && position >= std::ssize(m_elements)) {
        m_extraElement->Init(*local, position);
    }
}

} // namespace VXGameplay
