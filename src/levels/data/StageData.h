#pragma once

#include "core/scenes/SceneReference.h"
#include "levels/data/CustomerData.h"

/// One stage of a level: the scene of its minigame and, in the four kinds below, who and what
/// appears in it.
class StageData : public ConfigAsset {
public:
    VXCore::SceneReference minigameScene;

    std::string clientID() const { return GetName(); }
    /// None for a stage that has no customer.
    virtual AssetRef<CustomerData> TryGetCustomerData() const { return nullptr; }

    CONFIG(StageData, ConfigAsset, minigameScene);
};

class BuyingStageData : public StageData {
public:
    AssetRef<BuyingCustomerData> customer;

    AssetRef<CustomerData> TryGetCustomerData() const override { return customer; }

    CONFIG(BuyingStageData, StageData, customer);
};

class PricingStageData : public StageData {
    CONFIG(PricingStageData, StageData);
};

class SellingStageData : public StageData {
public:
    std::vector<AssetRef<ShopItemData>> shopItems;
    AssetRef<SellingCustomerData> customerData;
    int maxEarnings = 0;

    AssetRef<CustomerData> TryGetCustomerData() const override { return customerData; }

    CONFIG(SellingStageData, StageData, shopItems, customerData, maxEarnings);
};

class ShootingStageData : public StageData {
public:
    AssetRef<ShootingCustomerData> customerData;
    std::vector<AssetRef<ShootingEnemyData>> enemies;
    std::vector<AssetRef<ShootingEnemyData>> specialEnemies;

    AssetRef<CustomerData> TryGetCustomerData() const override { return customerData; }

    CONFIG(ShootingStageData, StageData, customerData, enemies, specialEnemies);
};
