#pragma once

#include "core/behaviour/SceneSingleton.h"

/// Prices the weapons of the levels by the size of the shop.
class EconomyManager : public VXCore::SceneSingleton<EconomyManager> {
public:
    /// The currency id of the player's money.
    static constexpr char CASH[] = "";

    int GetWeaponPriceForLevel() const;
    /// Once in each run for every rack that is owned.
    void RegisterRackPurchased() { ++m_racksPurchased; }

private:
    void Init() override { }

    int m_racksPurchased = 1;

    COMPONENT(EconomyManager, SceneSingleton<EconomyManager>);
};
