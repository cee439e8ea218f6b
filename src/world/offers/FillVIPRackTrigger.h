#pragma once

#include "world/offers/OfferZone.h"

#include <vector>

class AIInterestPoint;
class ParticleSystem;

namespace VXArcadeIdle {
class DepositStation;
class StackableBank;
} // namespace VXArcadeIdle

/// Offers to fill the VIP rack, and keeps VIPs away from it while it is empty.
class FillVIPRackTrigger : public OfferZone {
public:
    void OnTriggerEnter(Ref<Collider> other) override;
    void Update() override;

private:
    void MakeVipGuns();
    void ReStockRack();
    void OpenSpots(bool open);

    Ref<VXArcadeIdle::DepositStation> m_depositStation;
    Ref<VXArcadeIdle::StackableBank> m_stackableBank;
    std::vector<Ref<AIInterestPoint>> m_interestPoints;
    Ref<ParticleSystem> m_refillParticle;

    COMPONENT(FillVIPRackTrigger, OfferZone, m_depositStation, m_stackableBank, m_interestPoints,
        m_refillParticle);
};
