/*
 * Binds server keys to the members of the inventory records and looks up item balances. Each
 * `AddMappings` first calls the base, which adds the header's keys, and then adds its own. The key
 * strings are the contract with the server, so a member can be renamed freely but a key cannot.
 */
#include "settings/catalogue/Inventory.h"

#include "core/logging/Debugger.h"
#include "settings/documents/ServerObjectMappings.h"

#include <fmt/core.h>

namespace VXServer {

void Inventory::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("balances", balances);
    keys.AddMapping("player_id", playerID);
}

void InventoryItem::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("name", name);
    keys.AddMapping("description", description);
    keys.AddMapping("consumable", consumable);
    keys.AddMapping("client_id", clientID);
    // Key and member differ in name here and in the next line; the member holds an `objectID`, not
    // a code.
    keys.AddMapping("item_category_id", categoryID);
    keys.AddMapping("inventory_group_id", groupId);
    keys.AddMapping("image_url", imageURL);
    keys.AddMapping("code", code);
    keys.AddMapping("purchase_rules", purchaseRules);
    keys.AddMapping("max_quantity", maxQuantity);
    keys.AddMapping("item_rarity_id", itemRarityID);
}

void InventoryGroup::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("name", name);
    keys.AddMapping("description", description);
    keys.AddMapping("code", code);
    keys.AddMapping("image_url", imageURL);
}

void InventoryCategory::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("name", name);
    keys.AddMapping("code", code);
}

void ItemRarity::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("name", name);
    keys.AddMapping("description", description);
    keys.AddMapping("code", code);
    keys.AddMapping("weight", weight);
    keys.AddMapping("payback", payback);
}

void InventoryTransaction::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    // The server says `resource_code` where the other record below says `item_code`, though both
    // members are called `itemCode`.
    keys.AddMapping("resource_code", itemCode);
    keys.AddMapping("new_quantity", newQuantity);
    keys.AddMapping("original_quantity", originalQuantity);
}

void InventoryConsumptionOperation::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("item_code", itemCode);
    keys.AddMapping("consume", consumeCount);
    keys.AddMapping("consumption_successful", consumptionSuccessful);
    // A list of nested records, each of which is described by `InventoryTransaction::AddMappings`.
    keys.AddMapping("transactions", transactions);
}

// Reads the map without changing it. With balances of gem 3, asking for "gem" gives 3 and asking
// for "key" gives 0, so a caller cannot tell a missing entry from one that is used up.
int InventoryExtensions::GetInventoryItemBalance(
    const Inventory& inventory, const std::string& code)
{
    constexpr auto SYSTEM = SharedSystems::MARKET;

    Debugger::Log("GetInventoryItemBalance code: " + code, SYSTEM);
    // `find` is needed because the map is const, and `operator[]` would have to insert an entry
    // for an unknown code.
    const auto entry = inventory.balances.find(code);
    const int balance = entry == inventory.balances.end() ? 0 : entry->second;
    Debugger::Log(fmt::format("GetInventoryItemBalance verified balance: {}", balance), SYSTEM);
    return balance;
}

} // namespace VXServer
