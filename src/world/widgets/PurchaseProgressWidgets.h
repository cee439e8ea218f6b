#pragma once

#include "world/stations/PurchasableStation.h"

class Image;
class SpriteRenderer;
class Text;

namespace VXArcadeIdle {

/// One line of a price: a currency's icon, and what is still owed of it. It destroys itself when
/// that is nothing.
class PurchaseableCurrencyRemainingWidget : public BaseBehaviour {
public:
    using CompleteCallback = std::function<void(Ref<PurchaseableCurrencyRemainingWidget>)>;

    virtual void Configure(
        int64_t amount, Currency currencyData, CompleteCallback requirementCompleteCallback);
    virtual void UpdateCurrencyRemaining(int64_t amountPaid);
    const Currency& GetCurrencyData() const { return m_currencyData; }

private:
    Ref<Text> m_currencyRemaining;
    Ref<SpriteRenderer> m_icon;

    Currency m_currencyData;
    CompleteCallback m_requirementCompleteCallback;
    int64_t m_currencyRequired = 0;

    COMPONENT(PurchaseableCurrencyRemainingWidget, BaseBehaviour, m_currencyRemaining, m_icon);
};

/// Shows how far a price spot is paid: by a bar, by a fill, and by a cell for each cost. All three
/// are optional.
class WorldPurchaseProgressWidget : public BaseBehaviour {
public:
    using Cell = PurchaseableCurrencyRemainingWidget;

    void Awake() override;
    void Start() override { SetVisual(); }
    void Update() override { SetVisual(); }
    void OnDestroy() override;

    void SetVisual();

protected:
    virtual void CreateVisualCurrencyCells();
    virtual void RefreshVisualCurrencyCells();
    virtual void UpdateRemainingCurrencies();

    /// Of the costs that are not covered yet, in their order.
    const std::vector<Ref<Cell>>& GetCells() const { return m_currencyRemainingWidgets; }

private:
    void CostUpdated(const std::vector<Cost>& /*newCost*/) { RefreshVisualCurrencyCells(); }
    void CurrencyRequirementMet(Ref<Cell> widget) { m_completedCurrencyWidgets.push_back(widget); }

    Ref<PurchasableStation> m_purchasableStation;
    /// Grows along its Y.
    Ref<SceneObject> m_scaleObject;
    Ref<Image> m_fillObject;
    Template<Cell> m_purchaseableCurrencyRemainingWidget;

    std::vector<Ref<Cell>> m_currencyRemainingWidgets;
    std::vector<Ref<Cell>> m_completedCurrencyWidgets;

    COMPONENT(WorldPurchaseProgressWidget, BaseBehaviour, m_purchasableStation, m_scaleObject,
        m_fillObject, m_purchaseableCurrencyRemainingWidget);
};

} // namespace VXArcadeIdle

/// Sets the cells in a centred column, the first cost on top.
class ProjectPurchaseProgressWidget : public VXArcadeIdle::WorldPurchaseProgressWidget {
private:
    void CreateVisualCurrencyCells() override;
    void UpdateRemainingCurrencies() override;
    void ArrangeCells();

    /// Half the distance from one to the next.
    float m_spaceBetweenCurrencyCells = 0.25f;
    Vec3 m_spawnPosition;

    COMPONENT(ProjectPurchaseProgressWidget, VXArcadeIdle::WorldPurchaseProgressWidget,
        m_spaceBetweenCurrencyCells, m_spawnPosition);
};
