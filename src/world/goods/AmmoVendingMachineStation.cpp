/*
 * Keeps two upgrade values at hand, the seconds per production and the goods per production, so
 * that producing needs no lookup. Both are read at the start and again when an upgrade event names
 * their id. Production delivers to the stock, and a finished collection from that stock may show
 * an interstitial.
 */
#include "world/goods/AmmoVendingMachineStation.h"

#include "ads/game/AdLocations.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Log.h"
#include "framework/upgrades/UpgradeManager.h"
#include "world/economy/ProjectUpgrades.h"

using VXGameplay::UpgradeManager;

void AmmoVendingMachineStation::Awake()
{
    Super::Awake();
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &AmmoVendingMachineStation::UpgradeUpgraded);
    m_collectionStation->OnCollection.Subscribe(
        this, &AmmoVendingMachineStation::OnCollectionFinished);
}

void AmmoVendingMachineStation::OnDestroy()
{
    UpgradeManager::UpgradeUpgraded.UnsubscribeAll(this);
    // The collection station can be gone before this object when a scene is torn down, so it is
    // checked first.
    if (m_collectionStation) {
        m_collectionStation->OnCollection.UnsubscribeAll(this);
    }
}

void AmmoVendingMachineStation::Start()
{
    CalculateProductionTime();
    CalculateProductionAmount();
}

void AmmoVendingMachineStation::CalculateProductionTime()
{
    // The upgrade holds milliseconds: 2000 becomes 2 seconds.
    m_productionTimeSec =
        UpgradeManager::Instance()->GetValue(ProjectUpgrades::VENDING_MACHINE_SPEED) / 1000;
}

void AmmoVendingMachineStation::CalculateProductionAmount()
{
    m_productionAmount = Maths::RoundToInt(
        UpgradeManager::Instance()->GetValue(ProjectUpgrades::VENDING_MACHINE_STOCK));
}

// The event arrives for upgrades of every kind; ids other than these two change nothing here.
void AmmoVendingMachineStation::UpgradeUpgraded(const std::string& upgradeID)
{
    if (upgradeID == ProjectUpgrades::VENDING_MACHINE_SPEED) {
        CalculateProductionTime();
    } else if (upgradeID == ProjectUpgrades::VENDING_MACHINE_STOCK) {
        CalculateProductionAmount();
    }
}

void AmmoVendingMachineStation::Produce(int /*factor*/)
{
    Deliver(GetProductionStationData().productionRequirements[0].producedCurrency,
        m_productionAmount, m_worker);
}

void AmmoVendingMachineStation::OnCollectionFinished(const VXArcadeIdle::Currency& /*currencyData*/)
{
    // A collection that finishes with nobody at this station shows no interstitial.
    if (InUse()) {
        Log::Info("Collected from the Vending Machine");
        Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_COLLECT_VENDING);
    }
}
