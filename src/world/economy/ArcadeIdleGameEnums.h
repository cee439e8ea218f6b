#pragma once

namespace ArcadeIdleGameEnums {

/// The stages of the shop's tutorial. `NONE` always counts as complete.
enum class FtueStage { INITIAL_CUSTOMERS, MINIGAME_CUSTOMER, NONE };

enum class PurchaseType { RACK, VENDING_MACHINE, NEW_AREA };

enum class UpgradeType {
    BUY_ASSISTANT_1,
    BUY_ASSISTANT_2,
    BUY_ASSISTANT_3,
    BUY_CASHIER_1,
    ASSISTANCE_CAPACITY,
    ASSISTANCE_SPEED,
    PLAYER_CARRY_CAPACITY,
    PRODUCTION_SPEED,
    VENDING_MACHINE_STOCK,
    VENDING_MACHINE_SPEED,
    CUSTOMER_CAPACITY,
    CUSTOMER_SPEED,
    VIP_POPULARITY,
    COUNT,
};

} // namespace ArcadeIdleGameEnums
