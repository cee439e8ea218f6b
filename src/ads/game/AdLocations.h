/*
 * Defines the location strings for rewarded videos and interstitials, in separate namespaces so
 * that a call site shows which format it means. The string named in a request is also the one that
 * the ad events carry, so listeners can tell placements apart by it. The constants are inline
 * arrays, so several sources can include the header and share one definition.
 */
#pragma once

/// The game's placements of rewarded videos. The earnings needle takes its own from the tuning.
namespace AdLocations::Reward {

inline constexpr char TIP_JAR_PRESSED[] = "reward_tip_jar";
inline constexpr char VIP_ACCEPTED[] = "reward_vip_customer";
inline constexpr char RAPID_FIRE_PRESSED[] = "reward_rapid_fire";
inline constexpr char CALL_CUSTOMER[] = "reward_call_customer";
inline constexpr char VIP_RACK[] = "reward_vip_rack";
inline constexpr char MONEY_CASE[] = "reward_money_case";
// This value lacks the reward_ prefix that the other rewarded placements have, so a test of the
// prefix would miss it.
inline constexpr char SALE_STATION[] = "sale_station";
inline constexpr char ARCADE_IDLE_SHOP_UPGRADE[] = "reward_upgrade_free";
inline constexpr char ARCADE_IDLE_SHOP_DISSCOUNT_UPGRADE[] = "reward_upgrade_discount";

} // namespace AdLocations::Reward

/// The game's placements of interstitials. Each needs an entry in the core settings' locations.
namespace AdLocations::Ints {

inline constexpr char INTERSTITIAL_AFTER_BUYING[] = "interstitial_after_buying";
inline constexpr char INTERSTITIAL_BEFORE_INSPECTION[] = "interstitial_before_inspection";
inline constexpr char INTERSTITIAL_AFTER_INSPECTION[] = "interstitial_after_inspection";
inline constexpr char INTERSTITIAL_AFTER_PRICING[] = "interstitial_after_pricing";
inline constexpr char INTERSTITIAL_AFTER_SELLING[] = "interstitial_after_selling";
inline constexpr char INTERSTITIAL_AFTER_SHOOTING[] = "interstitial_after_shooting";
inline constexpr char INTERSTITIAL_DURING_SHOOTING[] = "interstitial_during_shooting";
inline constexpr char INTERSTITIAL_AFTER_RESULTS[] = "interstitial_after_results";
inline constexpr char INTERSTITIAL_UNLOCKING_FLOOR[] = "interstitial_unlocking_floor";
inline constexpr char INTERSTITIAL_UNLOCKING_RACK[] = "interstitial_unlocking_rack";
// The value ends in buying_upgrade although the constant says UPGRADE_PURCHASED, so look for the
// string itself in settings or events.
inline constexpr char INTERSTITIAL_UPGRADE_PURCHASED[] = "interstitial_buying_upgrade";
// ArcadeIdleInterstitialHandler asks for this one when a wait ends, not in answer to a press.
inline constexpr char INTERSTITIAL_ARCADE_IDLE[] = "interstitial_arcade_idle";
inline constexpr char INTERSTITIAL_HIRING_ASSISTANT[] = "interstitial_hiring_assistant";
inline constexpr char INTERSTITIAL_COLLECT_VENDING[] = "interstitial_collect_vending";
inline constexpr char INTERSTITIAL_FILLING_RACK[] = "interstitial_filling_rack";

} // namespace AdLocations::Ints
