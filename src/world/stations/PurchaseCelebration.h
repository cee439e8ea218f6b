#pragma once

#include "world/stations/PurchasableStation.h"

/// The puff or confetti of a purchase, on the effect's own object. It plays for the payment that
/// completes the purchase, and not when a purchase of an earlier run is restored.
class PurchaseCelebration : public BaseBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPurchased(bool firstTimePurchase);

    Ref<VXArcadeIdle::PurchasableStation> m_purchasableStation;

    COMPONENT(PurchaseCelebration, BaseBehaviour, m_purchasableStation);
};
