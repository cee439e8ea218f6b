#pragma once

#include "settings/tuning/UpgradeSettings.h"

// Any of these values can come from outside: check a list's length before indexing it, and a
// number before dividing by it.

namespace VXZindle {

/// The needle that multiplies a level's earnings.
struct EarningsQTESettings : SettingsSection<EarningsQTESettings> {
    std::vector<int> mults; ///< One for each segment of the dial.
    int64_t collectButtonDelay = 0; ///< Milliseconds.
    std::string adLocation;
    float needleSpeed = 0; ///< Sweeps a second.

    FIELDS(mults, collectButtonDelay, adLocation, needleSpeed);
};

/// The capacity and each tip are the base plus the player's level times the modifier.
struct TipJarSettings : SettingsSection<TipJarSettings> {
    bool rvTipJarOn = false;
    Cash<int> maxMoneyBase = 0;
    Cash<int> maxMoneyLevelModifier = 0;
    Cash<int> moneyEarnedBase = 0;
    Cash<int> moneyEarnedLevelModifier = 0;

    FIELDS(
        rvTipJarOn, maxMoneyBase, maxMoneyLevelModifier, moneyEarnedBase, moneyEarnedLevelModifier);
};

struct ShootingSettings : SettingsSection<ShootingSettings> {
    Count rapidFirePopUpEveryX = 0; ///< In shooting minigames.
    bool rapidFireButtonOnOff = false;

    FIELDS(rapidFirePopUpEveryX, rapidFireButtonOnOff);
};

struct VipSettings : SettingsSection<VipSettings> {
    Count vipEveryX = 0; ///< In levels; 0 for never.
    bool isFirstRV = false; ///< Even the first VIP asks for a video.
    std::vector<std::string> vipOrder;

    FIELDS(vipEveryX, isFirstRV, vipOrder);
};

struct SellingSettings : SettingsSection<SellingSettings> {
    bool gameSkinShopOn = false;
    Price<int> skinBasePrice = 0;
    Multiplier skinPriceMultiplier = 0; ///< The share of the base price that each skin bought adds.

    FIELDS(gameSkinShopOn, skinBasePrice, skinPriceMultiplier);
};

/// A level's weapon costs `earningsModifier` times the racks bought times `baseEarnings`.
struct EconomySettings : SettingsSection<EconomySettings> {
    Cash<int> startingCash = 0;
    Price<int> baseEarnings = 0;
    Multiplier earningsModifier = 0;

    FIELDS(startingCash, baseEarnings, earningsModifier);
};

struct AmmoVendingMachineSettings : SettingsSection<AmmoVendingMachineSettings> {
    int vendingMachineProductionAmount = 0;
    int vendingMachineTime = 0;

    FIELDS(vendingMachineProductionAmount, vendingMachineTime);
};

struct ArcadeIdleStationSettings : SettingsSection<ArcadeIdleStationSettings> {
    AmmoVendingMachineSettings ammoVendingMachineSettings;

    FIELDS(ammoVendingMachineSettings);
};

struct ArcadeIdleAreaData : SettingsSection<ArcadeIdleAreaData> {
    Price<int64_t> unlockAreaPrice = 0;
    std::vector<Price<int64_t>> rackPrices;
    Cash<int64_t> unlockedMoneyPile = 0; ///< Lies ready when the area opens.
    std::vector<Price<int64_t>> vendingMachinePrices;

    FIELDS(unlockAreaPrice, rackPrices, unlockedMoneyPile, vendingMachinePrices);
};

struct ArcadeIdleAreaSettings : SettingsSection<ArcadeIdleAreaSettings> {
    std::vector<ArcadeIdleAreaData> arcadeIdleAreaDatas; ///< An area with no entry stays hidden.
    int64_t moneyCaseCooldown = 5000; ///< Milliseconds.
    Cash<int64_t> moneyCaseBaseValue = 1000;
    Cash<int64_t> moneyCaseMaxValue = 10000;
    Multiplier moneyCaseMultiplier = 0.5f; ///< The share of the base value that each station adds.

    FIELDS(arcadeIdleAreaDatas, moneyCaseCooldown, moneyCaseBaseValue, moneyCaseMaxValue,
        moneyCaseMultiplier);
};

struct ArcadeIdleCustomerSettings : SettingsSection<ArcadeIdleCustomerSettings> {
    int64_t timeBetweenMinigameCustomers = 0; ///< Milliseconds.
    std::array<int64_t, 2> timeBetweenShoppingCustomers {}; ///< Least and most milliseconds.
    int baseCustomers = 0;
    int baseRacks = 0;
    float customerMultiplier = 0; ///< More customers for each rack above `baseRacks`.
    bool announceCustomers = false;
    bool rvCallCustomerEnabled = false;
    Cash<int> arcadeVIPCustomerMoneyDrop = 0;
    Count arcadeVIPCustomerRacks = 0; ///< Browsed before the VIP rack.
    Count maxSaleVIPs = 5;

    FIELDS(timeBetweenMinigameCustomers, timeBetweenShoppingCustomers, baseCustomers, baseRacks,
        customerMultiplier, announceCustomers, rvCallCustomerEnabled, arcadeVIPCustomerMoneyDrop,
        arcadeVIPCustomerRacks, maxSaleVIPs);
};

struct ArcadeIdleSaleSettings : SettingsSection<ArcadeIdleSaleSettings> {
    int rvSaleCooldown = 0; ///< Milliseconds.
    int rvSaleTimer = 0; ///< Milliseconds.

    FIELDS(rvSaleCooldown, rvSaleTimer);
};

struct ArcadeIdleShopSettings : SettingsSection<ArcadeIdleShopSettings> {
    std::vector<UpgradeSettings> assistantPurchaseSettings; ///< One for each hire.
    std::vector<UpgradeSettings> cashierPurchaseSettings;
    UpgradeSettings assistantSpeedSettings;
    UpgradeSettings assistantCapacitySettings;
    UpgradeSettings playerCapacitySettings;
    UpgradeSettings productionSpeedSettings;
    UpgradeSettings vendingMachineSpeedSettings;
    UpgradeSettings vendingMachineStockSettings;
    UpgradeSettings customerCapacitySettings;
    UpgradeSettings customerSpeedSettings;
    UpgradeSettings vipPopularitySettings;
    Percentage<float> discountPercentage = 0;

    FIELDS(assistantPurchaseSettings, cashierPurchaseSettings, assistantSpeedSettings,
        assistantCapacitySettings, playerCapacitySettings, productionSpeedSettings,
        vendingMachineSpeedSettings, vendingMachineStockSettings, customerCapacitySettings,
        customerSpeedSettings, vipPopularitySettings, discountPercentage);
};

/// The tuning of the shop and the levels, one record for each feature.
struct BrassholtSettings : SettingsSection<BrassholtSettings> {
    EarningsQTESettings earningsQTESettings;
    TipJarSettings tipJarSettings;
    ShootingSettings shootingSettings;
    VipSettings vipSettings;
    SellingSettings sellingSettings;
    EconomySettings economySettings;
    ArcadeIdleStationSettings arcadeIdleStationSettings;
    ArcadeIdleAreaSettings arcadeIdleAreaSettings;
    ArcadeIdleShopSettings arcadeIdleShopSettings;
    ArcadeIdleCustomerSettings arcadeIdleCustomerSettings;
    ArcadeIdleSaleSettings arcadeIdleSaleSettings;
    bool buyAndSellSeparate = false; ///< Buying and selling are separate visits to the levels.
    bool minigameFirst = false; ///< A new game starts in a level, not in the shop.

    FIELDS(earningsQTESettings, tipJarSettings, shootingSettings, vipSettings, sellingSettings,
        economySettings, arcadeIdleStationSettings, arcadeIdleAreaSettings, arcadeIdleShopSettings,
        arcadeIdleCustomerSettings, arcadeIdleSaleSettings, buyAndSellSeparate, minigameFirst);
};

} // namespace VXZindle
