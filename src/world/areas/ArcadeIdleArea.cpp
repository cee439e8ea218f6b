/*
 * Opens and shuts the parts of one shop area and shows its price spot, while the controller keeps
 * whether the area is open. Awake collects the price spots, the controller's Awake hands out the
 * index, and its Start sets prices and picks EnableArea, DisableArea or ForceHide. A purchase runs
 * the other way: OnPurchased calls the controller, which saves the flag, opens the area and
 * refreshes every spot. Indices must be set before IsUnlocked or CanPurchase is asked, since open
 * areas are looked up by index.
 */
#include "world/areas/ArcadeIdleArea.h"

#include "core/animation/AnimatorHelper.h"
#include "engine/physics/Collider.h"
#include "world/areas/ArcadeIdleAreaController.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/goods/PreFilledCollectionStation.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"

#include <algorithm>

using VXArcadeIdle::PurchasableStation;

namespace {

// Works only once the controller's Awake has registered it with the manager.
Ref<ArcadeIdleAreaController> Controller()
{
    return ArcadeIdleManager::Instance()->GetArcadeIdleAreaController();
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects) {
        object->SetActive(active);
    }
}

// Keeps one entry for each object, in the same order, since SetPrices pairs stations and prices by
// position.
std::vector<Ref<PurchasableStation>> FindStations(const std::vector<Ref<SceneObject>>& objects)
{
    std::vector<Ref<PurchasableStation>> stations;
    stations.reserve(objects.size());
    for (const Ref<SceneObject>& object : objects) {
        stations.push_back(object->GetComponentInChildren<PurchasableStation>());
    }
    return stations;
}

void SetPrices(const std::vector<Ref<PurchasableStation>>& stations,
    const std::vector<ArcadeIdleArea::Costs>& prices)
{
    // With prices 100 and 250 and four stations, the stations get 100, 250, 250 and 250. The test
    // for an empty list also keeps `prices.size() - 1` from wrapping round to a huge index.
    for (size_t i = 0; i < stations.size() && !prices.empty(); ++i) {
        stations[i]->SetOverrideCost(prices[std::min(i, prices.size() - 1)]);
    }
}

} // namespace

void ArcadeIdleAreaPurchasable::OnPurchased()
{
    // The purchase is saved early in this call, so its refresh of all spots already counts the
    // area as open.
    Controller()->TryPurchaseArea(m_areaIndex);
    GetObject()->SetActive(false);
}

void ArcadeIdleArea::Awake()
{
    m_gunRackPurchaseStations = FindStations(m_orderedGunRacks);
    m_vendingMachinePurchaseStations = FindStations(m_orderedVendingMachines);
    if (m_arcadeIdleAreaPurchasable) {
        m_areaPurchasableStation =
            m_arcadeIdleAreaPurchasable->GetComponentInChildren<PurchasableStation>();
    }
}

// Throws for the first rack or vending machine without a price spot, as SetPrices calls each
// station without testing it.
void ArcadeIdleArea::CheckContent() const
{
    for (const Objects* forSale : { &m_orderedGunRacks, &m_orderedVendingMachines }) {
        for (const Ref<SceneObject>& object : *forSale) {
            if (!object->GetComponentInChildren<PurchasableStation>(Inactive::INCLUDE)) {
                throw ContentError(object->GetName() + " is for sale, but has no price spot");
            }
        }
    }
}

void ArcadeIdleArea::Config(int areaIndex)
{
    m_areaIndex = areaIndex;
    if (m_arcadeIdleAreaPurchasable) {
        m_arcadeIdleAreaPurchasable->Configure(areaIndex);
    }
}

bool ArcadeIdleArea::IsUnlocked() const
{
    return Controller()->IsAreaUnlocked(m_areaIndex);
}

bool ArcadeIdleArea::CanPurchase() const
{
    // Without a list the area cannot be bought at all, while an empty list asks only for the
    // tutorial stage, as `all_of` holds for no elements. The list is tested first because it is
    // dereferenced last.
    return m_requiredUnlockBeforeICanUnlock
        && ArcadeIdleFTUEManager::Instance()->IsFTUEStageComplete(m_requiredFTUEUnlock)
        && std::ranges::all_of(*m_requiredUnlockBeforeICanUnlock,
            [](Ref<ArcadeIdleArea> area) { return area->IsUnlocked(); });
}

void ArcadeIdleArea::EnableArea(bool instant)
{
    RemoveBarrier(instant ? "Hidden" : "Disappear");
    SetOpen(true);
    TogglePurchaseStation(false);
}

void ArcadeIdleArea::DisableArea()
{
    if (m_blockingAreaAnimator) {
        m_blockingAreaAnimator->Play("Idle");
    }
    SetOpen(false);
    // The spot may stay off here; the refresh after another area's purchase shows it once
    // CanPurchase turns true.
    TogglePurchaseStation(true);
}

void ArcadeIdleArea::ForceHide()
{
    // Not cleared again: the area may still count as locked, so a later TryShowPurchaseArea can
    // ask for the spot, and this flag keeps it away.
    m_isWithdrawn = true;
    RemoveBarrier("Hidden");
    SetOpen(false);
    TogglePurchaseStation(false);
}

void ArcadeIdleArea::SetOpen(bool isOpen)
{
    ToggleEnableOnPurchase(isOpen);
    ToggleVendingMachines(isOpen);
    ToggleGunRacks(isOpen);
    TogglePreFilledCashPile(isOpen);
    // The collider goes the opposite way to the rest: it blocks while the racks and machines are
    // off.
    ToggleBlockingCollider(!isOpen);
}

void ArcadeIdleArea::ToggleEnableOnPurchase(bool isEnabled)
{
    SetAllActive(m_enableOnPurchase, isEnabled);
}

void ArcadeIdleArea::ToggleVendingMachines(bool isEnabled)
{
    SetAllActive(m_orderedVendingMachines, isEnabled);
}

void ArcadeIdleArea::ToggleGunRacks(bool isEnabled)
{
    SetAllActive(m_orderedGunRacks, isEnabled);
}

void ArcadeIdleArea::TogglePreFilledCashPile(bool isEnabled)
{
    if (m_preFilledCollectionStation) {
        m_preFilledCollectionStation->GetObject()->SetActive(isEnabled);
    }
}

void ArcadeIdleArea::ToggleBlockingCollider(bool isEnabled)
{
    if (m_blockingCollider) {
        m_blockingCollider->SetEnabled(isEnabled);
    }
}

void ArcadeIdleArea::TogglePurchasableEnvironment(bool isEnabled)
{
    SetAllActive(m_arcadeIdleAreaPurchasableEnvironment, isEnabled);
}

void ArcadeIdleArea::RemoveBarrier(std::string_view animation)
{
    if (m_blockingAreaAnimator) {
        // Only this child goes off, when the animation calls back; the animator's own object is
        // left on.
        const Ref<SceneObject> barrier = m_blockingAreaAnimator->GetObject()->GetChild(0);
        m_blockingAreaAnimator->Play(
            animation, Bind(barrier, [barrier] { barrier->SetActive(false); }));
    }
}

void ArcadeIdleArea::TogglePurchaseStation(bool isEnabled)
{
    const bool canPurchase = CanPurchase();
    // Awake finds this station only through the purchasable, so the test covers the pointer used
    // next as well.
    if (m_areaPurchasableStation) {
        m_arcadeIdleAreaPurchasable->GetObject()->SetActive(
            isEnabled && canPurchase && !m_isWithdrawn);
    }
    // Follows CanPurchase alone, so calls with false, as from EnableArea, refresh these objects
    // too.
    TogglePurchasableEnvironment(!canPurchase);
}

void ArcadeIdleArea::SetRackPrices(const std::vector<Costs>& costsPerRack)
{
    SetPrices(m_gunRackPurchaseStations, costsPerRack);
}

void ArcadeIdleArea::SetVendingMachinePrices(const std::vector<Costs>& costsPerMachine)
{
    SetPrices(m_vendingMachinePurchaseStations, costsPerMachine);
}

void ArcadeIdleArea::SetPurchasePrice(Costs costs)
{
    // An area without a spot ignores its price, so the controller can price all areas alike.
    if (m_areaPurchasableStation) {
        m_areaPurchasableStation->SetOverrideCost(std::move(costs));
    }
}

void ArcadeIdleArea::SetMoneyPileValue(std::vector<PreFilledCurrencyData> contents)
{
    // At the start the pile is filled before the area is opened or shut, so a locked area holds
    // its money already.
    if (m_preFilledCollectionStation) {
        m_preFilledCollectionStation->PrefillWithCurrency(std::move(contents));
    }
}
