#pragma once

#include "settings/documents/ServerObjectDocument.h"

namespace VXServer {

/// It has the header's fields, but a response carries none of them.
struct PurchaseRule : ServerObjectDocument {
    std::string productCode;
    int multiplier = 0;
    int quantity = 0;

    DERIVED_FIELDS(ServerObjectDocument, productCode, multiplier, quantity);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

struct Currency : ServerObjectDocument {
    std::vector<PurchaseRule> purchaseRules;
    std::string name;
    std::string plural;
    std::string code; ///< What balances, costs and side effects call it.
    int giftedAtRegistration = 0;
    std::string imageUrl;

    DERIVED_FIELDS(
        ServerObjectDocument, purchaseRules, name, plural, code, giftedAtRegistration, imageUrl);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

/// The balances of the legacy cache.
struct Bank : ServerObjectDocument {
    std::map<std::string, int> balances; ///< By currency code.

    DERIVED_FIELDS(ServerObjectDocument, balances);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

} // namespace VXServer
