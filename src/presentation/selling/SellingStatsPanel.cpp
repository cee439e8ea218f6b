/*
 * Fills an item's card and plays the clips that switch between its stats and its rejected mark.
 * Setup() pairs the rows found below the panel with the item's stats by index. Two flags remember
 * what was last asked for, so that a repeated call does not restart a clip.
 */
#include "presentation/selling/SellingStatsPanel.h"

#include "core/animation/AnimatorHelper.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "presentation/selling/StarIconUI.h"
#include "presentation/text/LocalisationUtils.h"

void StatItem::Setup(StatType statType, int value)
{
    m_statNameText->SetText(LocalisationUtils::GetLocalisedStatName(statType));
    StarIconUI::ShowScore(m_starsGroup->GetComponentsInChildren<StarIconUI>(), value);
}

void SellingStatsPanel::Start()
{
    m_statsPanelAnimator->Play(ANIM_HIDE);
    m_rejectedPanelAnimator->Play(ANIM_HIDE);
}

void SellingStatsPanel::Setup(const ShopItemData& item)
{
    m_nameText->SetText(item.localisedName());
    const std::vector<Ref<StatItem>> rows = GetComponentsInChildren<StatItem>();
    // The shorter list sets the end: with 4 rows and 3 stats, only rows 0 to 2 are set.
    for (size_t i = 0; i < std::min(rows.size(), item.stats.size()); ++i) {
        rows[i]->Setup(item.stats[i].statType, item.stats[i].value);
    }
}

void SellingStatsPanel::SetPrice(int price)
{
    m_priceText->SetText(LocalisationUtils::GetLocalisedItemPrice(price));
}

void SellingStatsPanel::SetVisible(bool isVisible)
{
    // Once rejected, the panel returns before the exchange, so focus can no longer reopen the
    // stats.
    if (m_rejected || std::exchange(m_statsPanelVisible, isVisible) == isVisible) {
        return;
    }
    m_statsPanelAnimator->Play(isVisible ? ANIM_SHOW : ANIM_HIDE);
}

void SellingStatsPanel::SetRejected(bool isRejected)
{
    if (!isRejected || std::exchange(m_rejected, true)) {
        return;
    }
    m_statsPanelAnimator->Play(ANIM_HIDE);
    m_rejectedPanelAnimator->Play(ANIM_SHOW);
}
