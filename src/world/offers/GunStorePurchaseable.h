#pragma once

#include "core/behaviour/BaseBehaviour.h"

/// Shows a thing as for sale, and as bought once a price spot calls `OnPurchase`.
class GunStorePurchaseable : public BaseBehaviour {
public:
    void Awake() override { m_stationVisuals->SetActive(false); }

    /// Also for a purchase of an earlier run.
    void OnPurchase();

private:
    Ref<SceneObject> m_stationVisuals;
    Ref<SceneObject> m_purchaseVisuals;

    COMPONENT(GunStorePurchaseable, BaseBehaviour, m_stationVisuals, m_purchaseVisuals);
    METHODS(OnPurchase);
};
