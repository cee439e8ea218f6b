#pragma once

#include "world/offers/OfferZone.h"

/// Offers the next level at once, while its customer has not come yet.
class CallCustomerTrigger : public OfferZone {
public:
    void OnTriggerEnter(Ref<Collider> other) override;

    COMPONENT(CallCustomerTrigger, OfferZone);
};
