/*
 * Gives each upgrade one string constant, which callers pass to the upgrade manager for a value
 * and compare with the id that an upgrade event carries.
 */
#pragma once

#include <array>

/// The ids of the shop's upgrades. Levels are saved under them, so their spelling must stay.
namespace ProjectUpgrades {

inline constexpr char UPGRADE_ASSISTANT_PURCHASE_1[] = "upgrade_assistant_purchase_1";
inline constexpr char UPGRADE_ASSISTANT_PURCHASE_2[] = "upgrade_assistant_purchase_2";
inline constexpr char UPGRADE_ASSISTANT_PURCHASE_3[] = "upgrade_assistant_purchase_3";
inline constexpr char UPGRADE_CASHIER_PURCHASE_1[] = "upgrade_cashier_purchase_1";
// This value and the next are not spelt like their constants' names, so refer to the constant and
// never retype the string.
inline constexpr char UPGRADE_ASSISTANT_SPEED[] = "upgrade_assitant_speed";
inline constexpr char UPGRADE_ASSISTANT_CAPACITY[] = "upgrade_assitant_capacity";
inline constexpr char UPGRADE_PRODUCTION_SPEED[] = "upgrade_production_speed";
inline constexpr char UPGRADE_PLAYER_CARRY_CAPACITY[] = "upgrade_player_carry_capacity";
inline constexpr char VENDING_MACHINE_SPEED[] = "vending_machine_speed";
inline constexpr char VENDING_MACHINE_STOCK[] = "vending_machine_stock";
inline constexpr char CUSTOMER_SPEED[] = "customer_speed";
inline constexpr char CUSTOMER_CAPACITY[] = "customer_capacity";
inline constexpr char VIP_POPULARITY[] = "vip_popularity";

// The size is part of the type: a fourth id needs the 3 raised to 4. Entries are plain pointers,
// so compare them as text, not with ==.
inline constexpr std::array<const char*, 3> s_assistantPurchaseUpgradeIDs {
    UPGRADE_ASSISTANT_PURCHASE_1, UPGRADE_ASSISTANT_PURCHASE_2, UPGRADE_ASSISTANT_PURCHASE_3
};
inline constexpr std::array<const char*, 1> s_cashierPurchaseUpgradeIDs {
    UPGRADE_CASHIER_PURCHASE_1
};

} // namespace ProjectUpgrades
