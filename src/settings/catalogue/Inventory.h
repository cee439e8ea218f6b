/*
 * Declares the records for what a player holds and for the items that can be held, with one helper
 * that reads a balance. Items point to their category, group and rarity by `objectID`, while
 * balances are looked up by item code, so the two kinds of identifier must not be mixed. A
 * consumption operation carries the transactions that list the quantities before and after. Each
 * record names its members twice: in `DERIVED_FIELDS` here and by server key in `AddMappings`.
 */
#pragma once

#include "settings/catalogue/Currency.h"

namespace VXServer {

/// The inventory of the legacy cache.
struct Inventory : ServerObjectDocument {
    std::string playerID;
    std::map<std::string, int> balances; ///< By item code.

    DERIVED_FIELDS(ServerObjectDocument, playerID, balances);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

struct InventoryItem : ServerObjectDocument {
    std::string name;
    std::string description;
    bool consumable = false;
    std::string categoryID; ///< The `objectID` of its `InventoryCategory`.
    std::string groupId; ///< Likewise, of its `InventoryGroup`.
    std::string imageURL;
    std::string code; ///< What the ledger and side effects call it.
    std::string clientID;
    // Stored as given; `GetInventoryItemBalance` does not limit its result to it.
    int maxQuantity = 0;
    // `PurchaseRule` comes from the currency header, which is why that is included above.
    std::vector<PurchaseRule> purchaseRules;
    std::string itemRarityID; ///< The `objectID` of its `ItemRarity`.

    DERIVED_FIELDS(ServerObjectDocument, name, description, consumable, categoryID, groupId,
        imageURL, code, clientID, maxQuantity, purchaseRules, itemRarityID);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

struct InventoryGroup : ServerObjectDocument {
    std::string name;
    std::string description;
    bool consumable = false;
    std::string code;
    std::string imageURL;

    DERIVED_FIELDS(ServerObjectDocument, name, description, consumable, code, imageURL);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

struct InventoryCategory : ServerObjectDocument {
    std::string name;
    std::string code;

    DERIVED_FIELDS(ServerObjectDocument, name, code);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

struct ItemRarity : ServerObjectDocument {
    std::string name;
    std::string description;
    std::string code;
    // A float, so fractions such as 0.25 keep their value, whereas `payback` holds whole numbers
    // only.
    float weight = 0;
    int payback = 0;

    DERIVED_FIELDS(ServerObjectDocument, name, description, code, weight, payback);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

struct InventoryTransaction : ServerObjectDocument {
    std::string itemCode;
    // Both quantities are totals and not differences: an original of 5 and a new one of 3 mean a
    // change of -2.
    int newQuantity = 0;
    int originalQuantity = 0;

    DERIVED_FIELDS(ServerObjectDocument, itemCode, newQuantity, originalQuantity);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

struct InventoryConsumptionOperation : ServerObjectDocument {
    std::string itemCode;
    int consumeCount = 0;
    // Starts false, so an operation whose response lacks this flag does not pass for a success.
    bool consumptionSuccessful = false;
    std::vector<InventoryTransaction> transactions;

    DERIVED_FIELDS(
        ServerObjectDocument, itemCode, consumeCount, consumptionSuccessful, transactions);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

namespace InventoryExtensions {

/// 0 for a code that has no entry.
int GetInventoryItemBalance(const Inventory& inventory, const std::string& code);

} // namespace InventoryExtensions

} // namespace VXServer
