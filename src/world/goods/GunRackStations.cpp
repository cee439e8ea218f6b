/*
 * Connects the two sides of a rack to the rest of the shop. The deposit side listens to the rack's
 * bank and, when a holder is free, restarts the visits of those waiting. The collection side
 * enters the rack with the customer generator while enabled, and offers an interstitial when a
 * deposit finishes.
 */
#include "world/goods/GunRackStations.h"

#include "ads/game/AdLocations.h"
#include "core/facade/Vexmoor.h"
#include "world/customers/CustomerGenerator.h"

using namespace VXArcadeIdle;

namespace {

constexpr float DELAY_BEFORE_RACK_UPDATE = 0.2f;

} // namespace

void GunRackDepositStation::OnEnable()
{
    Super::OnEnable();
    m_weaponStackableBank->StackableBankUpdated.Subscribe(
        this, &GunRackDepositStation::OnStackableBankUpdated);
}

void GunRackDepositStation::OnDisable()
{
    if (m_weaponStackableBank) {
        m_weaponStackableBank->StackableBankUpdated.UnsubscribeAll(this);
    }
}

void GunRackDepositStation::OnStackableBankUpdated()
{
    const bool hasRoom =
        m_weaponStackableBank->OccupiedHolderCount() < m_weaponStackableBank->GetMaxVisuals();
    if (InUse() && hasRoom) {
        StartRoutine(UpdateRack());
    }
}

Routine GunRackDepositStation::UpdateRack()
{
    co_await Seconds(DELAY_BEFORE_RACK_UPDATE);
    // Stopping and starting visits changes the station's list, so the loop walks a copy. Someone
    // in the copy may have left by their turn, hence the check.
    for (const Ref<StationInteractor>& interactor : std::vector(GetInteractors())) {
        if (IsInteracting(interactor)) {
            TryToStopInteraction(interactor);
            TryToStartInteraction(interactor);
        }
    }
}

void GunRackCollectionStation::OnEnable()
{
    Super::OnEnable();
    m_depositStation->OnDepositFinished.Subscribe(
        this, &GunRackCollectionStation::OnDepositFinished);
    CustomerGenerator::Instance()->AddRack(this);
}

void GunRackCollectionStation::OnDisable()
{
    if (m_depositStation) {
        m_depositStation->OnDepositFinished.UnsubscribeAll(this);
    }
    // On shutdown the generator may be destroyed first, and then there is no list to leave.
    if (CustomerGenerator::Exist()) {
        CustomerGenerator::Instance()->RemoveRack(this);
    }
}

void GunRackCollectionStation::OnDepositFinished(const Currency& /*currencyData*/)
{
    Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_FILLING_RACK);
}
