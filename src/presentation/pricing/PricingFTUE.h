#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "world/events/GameplayEvents.h"

/// The first level's hint over the price tag. Its hand goes at the first digit, and the rest of it
/// when the price is confirmed.
class PricingFTUE : public BaseBehaviour {
public:
    void Start() override
    {
        GetObject()->SetActive(false);
        GameplayEvents::ShowFTUE.Subscribe(this, &PricingFTUE::GameplayEventsOnShowFTUE);
        GameplayEvents::HideFTUE.Subscribe(this, &PricingFTUE::GameplayEventsOnHideFtue);
        GameplayEvents::PriceSet.Subscribe(this, &PricingFTUE::GameplayEventsOnPriceSet);
    }

private:
    void GameplayEventsOnShowFTUE() { GetObject()->SetActive(true); }
    void GameplayEventsOnHideFtue() { GetObject()->SetActive(false); }
    void GameplayEventsOnPriceSet(int /*price*/) { m_hand->SetActive(false); }

    Ref<SceneObject> m_hand;

    COMPONENT(PricingFTUE, BaseBehaviour, m_hand);
};
