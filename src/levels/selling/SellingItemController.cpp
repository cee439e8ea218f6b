/*
 * Passes an item's data and price on to its stats panel; without data the panel keeps what it
 * showed.
 */
#include "levels/selling/SellingItemController.h"

#include "presentation/selling/SellingStatsPanel.h"

void SellingItemController::ProcessData()
{
    ItemController::ProcessData();
    if (Data()) {
        m_statsPanel->Setup(*Data());
    }
}

void SellingItemController::ConfigPanel(bool isCorrect, int price)
{
    m_isCorrect = isCorrect;
    m_price = price;
    m_statsPanel->SetPrice(price);
}
