#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "levels/data/ShopItemData.h"

class AnimatorHelper;
class LayoutGroup;
class Text;

/// One row of a stats panel: the name of a stat, and its stars.
class StatItem : public BaseBehaviour {
public:
    void Setup(StatType statType, int value);

private:
    Ref<Text> m_statNameText;
    Ref<LayoutGroup> m_starsGroup;

    COMPONENT(StatItem, BaseBehaviour, m_statNameText, m_starsGroup);
};

/// The card of an item on the selling shelves. It opens while the item is in focus, and gives way
/// for good to a mark once the customer has turned the item down.
class SellingStatsPanel : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_SHOW = "Show";
    static constexpr std::string_view ANIM_HIDE = "Hide";

    void Start() override;

    /// Rows beyond the item's stats keep what they show.
    void Setup(const ShopItemData& item);
    void SetPrice(int price);
    void SetVisible(bool isVisible);
    /// There is no way back: false does nothing.
    void SetRejected(bool isRejected);

private:
    Ref<Text> m_nameText;
    Ref<Text> m_priceText;
    Ref<AnimatorHelper> m_statsPanelAnimator;
    Ref<AnimatorHelper> m_rejectedPanelAnimator;

    bool m_statsPanelVisible = false;
    bool m_rejected = false;

    COMPONENT(SellingStatsPanel, BaseBehaviour, m_nameText, m_priceText, m_statsPanelAnimator,
        m_rejectedPanelAnimator);
};
