/*
 * Listens to a station's Purchased event from Awake to OnDestroy, and passes a true flag on to the
 * particle system beside it.
 */
#include "world/stations/PurchaseCelebration.h"

#include "engine/render/ParticleSystem.h"

void PurchaseCelebration::Awake()
{
    m_purchasableStation->Purchased.Subscribe(this, &PurchaseCelebration::OnPurchased);
}

void PurchaseCelebration::OnDestroy()
{
    if (m_purchasableStation) {
        m_purchasableStation->Purchased.UnsubscribeAll(this);
    }
}

void PurchaseCelebration::OnPurchased(bool firstTimePurchase)
{
    if (firstTimePurchase) {
        GetComponent<ParticleSystem>()->Play();
    }
}
