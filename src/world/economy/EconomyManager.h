#pragma once

#include "core/behaviour/SceneSingleton.h"

/// Prices the weapons of the levels by the size of the shop.
class EconomyManager : public VXCore::SceneSingleton<EconomyManager> {
public:
    /// The currency id of the player's money.
    static constexpr char CASH[] = "";
    /// The saved count of racks, which is one more than the racks bought.
    static constexpr char RACK_COUNT_KEY[] = "num_stations_purchased";

    /// By the racks that the shop counted in this run, or by those saved when more were: a level
    /// that the game reopens in has not passed through the shop.
    int GetWeaponPriceForLevel() const;
    /// Once in each run for every rack that is owned.
    void RegisterRackPurchased() { ++m_racksPurchased; }

private:
    void Init() override { }

    int m_racksPurchased = 1;

    COMPONENT(EconomyManager, SceneSingleton<EconomyManager>);
};
