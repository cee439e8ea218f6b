/*
 * Offers a refill to whoever enters while the rack is below its limit. The reward tops it up and
 * opens the interest points, which Update closes again at a count of zero.
 */
#include "world/offers/FillVIPRackTrigger.h"

#include "engine/render/ParticleSystem.h"
#include "presentation/popups/PopUpWorldSpace.h"
#include "world/customers/AIInterestPoint.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/stacks/StackableBank.h"
#include "world/stations/DepositStation.h"

void FillVIPRackTrigger::OnTriggerEnter(Ref<Collider> /*other*/)
{
    if (!m_stackableBank->ReachedLimit()) {
        MakeOffer(PopUpFillVIPRack::PATH, Bind(this, &FillVIPRackTrigger::MakeVipGuns));
    }
}

void FillVIPRackTrigger::Update()
{
    if (m_stackableBank->GetNumStacked() == 0) {
        OpenSpots(false);
    }
}

void FillVIPRackTrigger::MakeVipGuns()
{
    ReStockRack();
    m_refillParticle->Play();
    // Opened after the restock, since Update closes the spots whenever it finds the rack empty.
    OpenSpots(true);
}

void FillVIPRackTrigger::ReStockRack()
{
    const Ref<VXArcadeIdle::StackableBank> rack = m_depositStation->GetStackableBank();
    // Adds just what is lacking: a limit of 12 with 5 stacked gives 7.
    rack->AddCurrency(ArcadeIdleManager::Instance()->VipCurrencyData(),
        rack->GetStackLimit() - rack->GetNumStacked());
}

void FillVIPRackTrigger::OpenSpots(bool open)
{
    for (const Ref<AIInterestPoint>& point : m_interestPoints) {
        point->GetObject()->SetActive(open);
    }
}
