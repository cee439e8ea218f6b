#pragma once

#include "world/stacks/WeaponStackableBank.h"
#include "world/stations/CollectionStation.h"
#include "world/stations/DepositStation.h"

/// The side of a rack where the player and the assistants unload. For those who wait at a full
/// rack, unloading goes on as soon as a customer frees a holder.
class GunRackDepositStation : public VXArcadeIdle::DepositStation {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStackableBankUpdated();
    Routine UpdateRack();

    Ref<WeaponStackableBank> m_weaponStackableBank;

    COMPONENT(GunRackDepositStation, VXArcadeIdle::DepositStation, m_weaponStackableBank);
};

/// The side of a rack from which customers take. While it is enabled, the rack counts toward how
/// many of them come.
class GunRackCollectionStation : public VXArcadeIdle::CollectionStation {
public:
    void OnEnable() override;
    void OnDisable() override;

    const VXArcadeIdle::Currency& StackedCurrency() const { return m_stackedCurrency; }

private:
    void OnDepositFinished(const VXArcadeIdle::Currency& currencyData);

    VXArcadeIdle::Currency m_stackedCurrency;
    Ref<VXArcadeIdle::DepositStation> m_depositStation;

    COMPONENT(GunRackCollectionStation, VXArcadeIdle::CollectionStation, m_stackedCurrency,
        m_depositStation);
};
