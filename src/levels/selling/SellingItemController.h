#pragma once

#include "levels/items/ItemController.h"

class SellingStatsPanel;

/// An item on the selling shelves, with the panel that tells its name, price and stats.
class SellingItemController : public ItemController {
public:
    void ProcessData() override;
    void ConfigPanel(bool isCorrect, int price);

    /// Whether it is what the customer wishes for.
    bool IsCorrect() const { return m_isCorrect; }
    int Price() const { return m_price; }
    Ref<SellingStatsPanel> StatsPanel() const { return m_statsPanel; }

private:
    Ref<SellingStatsPanel> m_statsPanel;

    bool m_isCorrect = false;
    int m_price = 0;

    COMPONENT(SellingItemController, ItemController, m_statsPanel);
};
