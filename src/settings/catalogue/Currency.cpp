/*
 * Binds the keys of server responses to the members of purchase rules, currencies and balances.
 */
#include "settings/catalogue/Currency.h"

#include "settings/documents/ServerObjectMappings.h"

namespace VXServer {

// Omits the base call that the two methods below make, so the header's keys are not bound for a
// rule and only these three are.
void PurchaseRule::AddMappings(ServerObjectMappings& keys)
{
    keys.AddMapping("product_code", productCode);
    keys.AddMapping("multiplier", multiplier);
    keys.AddMapping("quantity", quantity);
}

void Currency::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("purchase_rules", purchaseRules);
    keys.AddMapping("name", name);
    keys.AddMapping("plural", plural);
    keys.AddMapping("code", code);
    keys.AddMapping("gifted_at_registration", giftedAtRegistration);
    keys.AddMapping("image_url", imageUrl);
}

void Bank::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("balances", balances);
}

} // namespace VXServer
