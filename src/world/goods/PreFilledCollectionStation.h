#pragma once

#include "world/stacks/StackableBank.h"
#include "world/stations/Station.h"

class Collider;

struct PreFilledCurrencyData {
    VXArcadeIdle::Currency currency;
    int64_t preFillAmount = 0;

    FIELDS(currency, preFillAmount);
};

/// A pile that is full at every start and gives all it has to the first who steps on it: the money
/// that lies ready in a new area.
class PreFilledCollectionStation : public VXArcadeIdle::Station {
public:
    void Start() override;

    /// Replaces what the pile holds. One that is gone for good stays empty.
    void PrefillWithCurrency(std::vector<PreFilledCurrencyData> preFilledCurrencyData);
    void TransferAllTheCurrencyPossible(Ref<VXArcadeIdle::StationInteractor> interactor);
    void ToggleActiveState(bool isActive);

private:
    void StartInteraction(Ref<VXArcadeIdle::StationInteractor> interactor) override;
    bool WasCollected() const;

    Ref<VXArcadeIdle::StackableBank> m_collectionStack;
    /// Not the stack itself, whose notes are still in the air when this is hidden.
    Ref<SceneObject> m_stackVisuals;
    Ref<Collider> m_interactionCollider;
    std::vector<PreFilledCurrencyData> m_preFilledCurrencies;
    /// Once collected, it is gone in every later run too.
    bool m_destroyOnCollect = false;

    COMPONENT(PreFilledCollectionStation, VXArcadeIdle::Station, m_collectionStack, m_stackVisuals,
        m_interactionCollider, m_preFilledCurrencies, m_destroyOnCollect);
};
