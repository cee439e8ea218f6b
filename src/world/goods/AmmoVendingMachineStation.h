#pragma once

#include "world/stations/CollectionStation.h"
#include "world/stations/ProductionStation.h"

/// A machine that adds ammunition to its stock whether anybody is there or not. How often and how
/// much are upgrades.
class AmmoVendingMachineStation : public VXArcadeIdle::ProducingStation {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    float GetProductionTime() const override { return m_productionTimeSec; }
    /// Reads the speed upgrade: seconds per production.
    void CalculateProductionTime();
    /// Reads the stock upgrade: goods per production.
    void CalculateProductionAmount();
    void UpgradeUpgraded(const std::string& upgradeID);
    /// Adds a production's worth to the stock, whatever the factor.
    void Produce(int factor = 1);

private:
    void TryToProduce() override { Produce(); }
    void OnCollectionFinished(const VXArcadeIdle::Currency& currencyData);

    /// Its bank is the machine's output.
    Ref<VXArcadeIdle::CollectionStation> m_collectionStation;
    /// Where the goods fly from; optional.
    Ref<SceneObject> m_worker;
    float m_productionTimeSec = 0;
    int m_productionAmount = 0;

    COMPONENT(
        AmmoVendingMachineStation, VXArcadeIdle::ProducingStation, m_collectionStation, m_worker);
};
