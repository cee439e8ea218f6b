/*
 * Binds server keys to a special offer: the products it refers to, its texts, where it may appear
 * and the rules that limit its showing.
 */
#include "settings/catalogue/ProductSpecialOffer.h"

#include "settings/documents/ServerObjectMappings.h"

namespace VXServer {

// Has no base call, since a trigger is a nested part without a document header.
void ProductSpecialOffer::Trigger::AddMappings(ServerObjectMappings& keys)
{
    keys.AddMapping("condition_type", conditionType);
    keys.AddMapping("value", value);
}

void ProductSpecialOffer::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("product_code", productCode);
    keys.AddMapping("old_product_code", oldProductCode);
    keys.AddMapping("category_id", categoryID);
    keys.AddMapping("image_url", imageURL);
    keys.AddMapping("title", title);
    keys.AddMapping("subtitle", subtitle);
    keys.AddMapping("body", body);
    keys.AddMapping("current_pricing_descriptor", currentPricingDescriptor);
    keys.AddMapping("previous_pricing_descriptor", previousPricingDescriptor);
    keys.AddMapping("locations", locations);
    // Each element of the list is mapped by `Trigger::AddMappings` above.
    keys.AddMapping("triggers", triggers);
    keys.AddMapping("repeat_count", repeatCount);
    // Time, sessions and boots have separate keys, so a response can set one cooldown without the
    // others.
    keys.AddMapping("cooldown_timer", cooldownTimer);
    keys.AddMapping("cooldown_sessions", cooldownSessions);
    keys.AddMapping("cooldown_boots", cooldownBoots);
}

} // namespace VXServer
