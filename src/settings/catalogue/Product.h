#pragma once

#include "settings/documents/ServerObjectDocument.h"

namespace VXServer {

/// Something that the catalogue sells for soft currency.
struct Product : ServerObjectDocument {
    struct Cost : ServerObjectBase {
        int value = 0;
        std::string relatedObjectType;
        std::string relatedCode; ///< The currency to pay in.
        std::string id;

        FIELDS(value, relatedObjectType, relatedCode, id);

    protected:
        void AddMappings(ServerObjectMappings& keys) override;
    };

    /// Something that buying the product grants.
    struct SideEffect : ServerObjectBase {
        int quantity = 0;
        std::string relatedObjectType; ///< "currency"; anything else grants inventory items.
        std::string relatedCode;
        std::string relatedObjectID;

        FIELDS(quantity, relatedObjectType, relatedCode, relatedObjectID);

    protected:
        void AddMappings(ServerObjectMappings& keys) override;
    };

    struct ExtraData : ServerObjectBase {
        std::string costUrl;
        bool costFacebookShare = false;
        bool costFacebookInvite = false;
        bool costFacebookLike = false;
        bool costTwitterFollow = false;
        int costChallengeCount = 0;
        int costPointCount = 0;
        int costStarCount = 0;
        int rewardVideoRequirement = 0;
        int levelUnlockRequirement = 0;

        FIELDS(costUrl, costFacebookShare, costFacebookInvite, costFacebookLike, costTwitterFollow,
            costChallengeCount, costPointCount, costStarCount, rewardVideoRequirement,
            levelUnlockRequirement);

    protected:
        void AddMappings(ServerObjectMappings& keys) override;
    };

    struct Descriptions : ServerObjectBase {
        std::string description1;
        std::string description2;
        std::string description3;
        std::string description4;
        std::string bannerText1;
        std::string bannerText2;
        std::string rosetteText1;
        std::string rosetteText2;

        FIELDS(description1, description2, description3, description4, bannerText1, bannerText2,
            rosetteText1, rosetteText2);

    protected:
        void AddMappings(ServerObjectMappings& keys) override;
    };

    std::string clientID;
    bool consumable = false;
    bool active = false;
    std::string code;
    std::string name; ///< Also describes a purchase in the ledger.
    std::string imageUrl;
    std::string currencyCode;
    std::string description;
    std::string description2;
    std::string description3;
    std::string localizedPrice;
    std::string category; ///< The `objectID` of its `ProductCategory`.
    std::string subcategory;
    std::string productType;
    int order = 0; ///< In the shop's list, ascending.
    std::vector<Cost> costs; ///< Every one is paid.
    std::vector<SideEffect> sideEffects;
    std::optional<ExtraData> extraData;
    std::optional<Descriptions> descriptions;
    bool showInShop = false;

    DERIVED_FIELDS(ServerObjectDocument, clientID, consumable, active, code, name, imageUrl,
        currencyCode, description, description2, description3, localizedPrice, category,
        subcategory, productType, order, costs, sideEffects, extraData, descriptions, showInShop);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

struct ProductCategory : ServerObjectDocument {
    std::string name;
    std::string code;

    DERIVED_FIELDS(ServerObjectDocument, name, code);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

namespace ProductExtensions {

/// -1 where there is no such cost.
int GetCostAtIndex(const Product& product, int costIndex);
int GetCost(const Product& product);
/// Empty where there is no such cost.
std::string GetCostCurrencyAtIndex(const Product& product, int costIndex);
std::string GetCostCurrency(const Product& product);

/// The code of every side effect, those of currencies included.
std::vector<std::string> GetInventoryItemCodes(const Product& product);
/// How much of that currency the product grants.
int GetCurrencyQuantity(const Product& product, std::string_view currencyCode);

} // namespace ProductExtensions

} // namespace VXServer
