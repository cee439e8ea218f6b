/*
 * Shows payment progress on a station, reading it again every frame in SetVisual, and keeps a cell
 * for each unpaid cost where a cell template is set. A cell that is paid up reports through its
 * callback and destroys its object, and the progress widget then drops it from its list. When the
 * station's costs change, the cells are all destroyed and built again. The project variant lays
 * the cells out again after they are made or updated.
 */
#include "world/widgets/PurchaseProgressWidgets.h"

#include "core/localisation/MoneyText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VXArcadeIdle {

void PurchaseableCurrencyRemainingWidget::Configure(
    int64_t amount, Currency currencyData, CompleteCallback requirementCompleteCallback)
{
    m_currencyRequired = amount;
    m_currencyData = std::move(currencyData);
    m_requirementCompleteCallback = std::move(requirementCompleteCallback);
    m_currencyRemaining->SetText(VXCore::MoneyText(amount));
    // Read from the member, as the parameter has been moved from.
    m_icon->SetSprite(m_currencyData->icon);
}

void PurchaseableCurrencyRemainingWidget::UpdateCurrencyRemaining(int64_t amountPaid)
{
    // The clamp keeps the remainder between 0 and the price: for a price of 100, paying 30 leaves
    // 70 and paying 130 leaves 0.
    const int64_t remaining = m_currencyRequired - Maths::Clamp(amountPaid, 0, m_currencyRequired);
    m_currencyRemaining->SetText(VXCore::MoneyText(remaining));
    if (remaining <= 0) {
        // The owner is told before the object is destroyed, so that it can let go of the cell.
        CallIfSet(m_requirementCompleteCallback, this);
        GetObject()->Destroy();
    }
}

void WorldPurchaseProgressWidget::Awake()
{
    CreateVisualCurrencyCells();
    m_purchasableStation->CostUpdated.Subscribe(this, &WorldPurchaseProgressWidget::CostUpdated);
}

void WorldPurchaseProgressWidget::OnDestroy()
{
    if (m_purchasableStation) {
        m_purchasableStation->CostUpdated.UnsubscribeAll(this);
    }
}

void WorldPurchaseProgressWidget::SetVisual()
{
    const float progress = Maths::Clamp01(m_purchasableStation->GetPurchaseProgress());
    if (m_scaleObject) {
        m_scaleObject->SetLocalScale({ 1, progress, 1 });
    }
    if (m_fillObject) {
        m_fillObject->SetFillAmount(progress);
    }
    UpdateRemainingCurrencies();
}

void WorldPurchaseProgressWidget::CreateVisualCurrencyCells()
{
    if (!m_purchaseableCurrencyRemainingWidget) {
        return;
    }
    for (const Cost& cost : m_purchasableStation->GetStationCosts()) {
        const Ref<Cell> cell = m_purchaseableCurrencyRemainingWidget.Instantiate(GetObject());
        cell->Configure(cost.requiredAmount, cost.currency,
            Bind(this, &WorldPurchaseProgressWidget::CurrencyRequirementMet));
        m_currencyRemainingWidgets.push_back(cell);
    }
}

void WorldPurchaseProgressWidget::RefreshVisualCurrencyCells()
{
    // exchange empties the member first, so CreateVisualCurrencyCells fills a list with no
    // destroyed cells in it.
    for (const Ref<Cell>& cell : std::exchange(m_currencyRemainingWidgets, {})) {
        cell->GetObject()->DestroyImmediately();
    }
    CreateVisualCurrencyCells();
}

void WorldPurchaseProgressWidget::UpdateRemainingCurrencies()
{
    // A paid cell calls CurrencyRequirementMet from inside this loop, so it is only noted there
    // and erased below; erasing it at once would invalidate the iteration.
    for (const Ref<Cell>& cell : m_currencyRemainingWidgets) {
        cell->UpdateCurrencyRemaining(
            m_purchasableStation->GetPurchaseProgressForCurrency(cell->GetCurrencyData()));
    }
    for (const Ref<Cell>& cell : std::exchange(m_completedCurrencyWidgets, {})) {
        std::erase(m_currencyRemainingWidgets, cell);
    }
}

} // namespace VXArcadeIdle

void ProjectPurchaseProgressWidget::CreateVisualCurrencyCells()
{
    Super::CreateVisualCurrencyCells();
    ArrangeCells();
}

void ProjectPurchaseProgressWidget::UpdateRemainingCurrencies()
{
    Super::UpdateRemainingCurrencies();
    ArrangeCells();
}

void ProjectPurchaseProgressWidget::ArrangeCells()
{
    // With a spacing of 0.25 and three cells the heights are 0.5, 0 and -0.5, which centres the
    // column on m_spawnPosition. A single cell sits at 0.
    float height = m_spaceBetweenCurrencyCells * static_cast<float>(std::ssize(GetCells()) - 1);
    for (const Ref<Cell>& cell : GetCells()) {
        cell->GetObject()->SetLocalPosition(m_spawnPosition + Maths::UP * height);
        height -= 2 * m_spaceBetweenCurrencyCells;
    }
}
