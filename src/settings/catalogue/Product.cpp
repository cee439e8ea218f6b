/*
 * Binds server keys to products with their nested parts, and answers questions about costs and
 * grants. A product's own mapping names its costs, side effects and optional blocks, and each of
 * those nested types supplies its own keys. The helpers work on a const product; the cost helpers
 * share one bounds check, so a bad index gives a fallback value instead of a read outside the
 * vector.
 */
#include "settings/catalogue/Product.h"

#include "settings/documents/ServerObjectMappings.h"

#include <utility>

namespace VXServer {

// The nested types derive from `ServerObjectBase` and not from `ServerObjectDocument`, so there is
// no document header to map first.
void Product::Cost::AddMappings(ServerObjectMappings& keys)
{
    keys.AddMapping("value", value);
    keys.AddMapping("related_object_type", relatedObjectType);
    keys.AddMapping("related_code", relatedCode);
    keys.AddMapping("id", id);
}

void Product::SideEffect::AddMappings(ServerObjectMappings& keys)
{
    keys.AddMapping("quantity", quantity);
    keys.AddMapping("related_object_type", relatedObjectType);
    keys.AddMapping("related_code", relatedCode);
    keys.AddMapping("related_object_id", relatedObjectID);
}

void Product::ExtraData::AddMappings(ServerObjectMappings& keys)
{
    keys.AddMapping("cost_url", costUrl);
    keys.AddMapping("cost_facebook_share", costFacebookShare);
    keys.AddMapping("cost_facebook_invite", costFacebookInvite);
    keys.AddMapping("cost_facebook_like", costFacebookLike);
    keys.AddMapping("cost_twitter_follow", costTwitterFollow);
    keys.AddMapping("cost_challenge_count", costChallengeCount);
    keys.AddMapping("cost_point_count", costPointCount);
    keys.AddMapping("cost_star_count", costStarCount);
    // These two keys are in camel case, like `currencyCode` below, while their neighbours use
    // underscores. They have to stay as the server spells them.
    keys.AddMapping("rewardVideoRequirement", rewardVideoRequirement);
    keys.AddMapping("levelUnlockRequirement", levelUnlockRequirement);
}

void Product::Descriptions::AddMappings(ServerObjectMappings& keys)
{
    keys.AddMapping("description_1", description1);
    keys.AddMapping("description_2", description2);
    keys.AddMapping("description_3", description3);
    keys.AddMapping("description_4", description4);
    keys.AddMapping("banner_text_1", bannerText1);
    keys.AddMapping("banner_text_2", bannerText2);
    keys.AddMapping("rosette_text_1", rosetteText1);
    keys.AddMapping("rosette_text_2", rosetteText2);
}

void Product::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("client_id", clientID);
    keys.AddMapping("consumable", consumable);
    keys.AddMapping("active", active);
    keys.AddMapping("code", code);
    keys.AddMapping("name", name);
    keys.AddMapping("image_url", imageUrl);
    keys.AddMapping("currencyCode", currencyCode);
    keys.AddMapping("description", description);
    // Separate from the key of the same name in `Descriptions`, which sits one level deeper and
    // fills another member.
    keys.AddMapping("description_2", description2);
    keys.AddMapping("description_3", description3);
    keys.AddMapping("category_id", category);
    keys.AddMapping("sub_category", subcategory);
    keys.AddMapping("product_type", productType);
    keys.AddMapping("order", order);
    keys.AddMapping("costs", costs);
    keys.AddMapping("side_effects", sideEffects);
    // This member and `descriptions` are optional, so a product without the block can be told from
    // one whose block holds only defaults.
    keys.AddMapping("extra_data", extraData);
    keys.AddMapping("descriptions", descriptions);
    keys.AddMapping("show_in_shop", showInShop);
}

void ProductCategory::AddMappings(ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("name", name);
    keys.AddMapping("code", code);
}

namespace ProductExtensions {
namespace {

bool HasCost(const Product& product, int costIndex)
{
    // `std::cmp_less` compares by true value, without turning the signed index into a huge
    // unsigned one. By that rule -1 is below any size, so the test for negatives is needed too.
    // With two costs, 0 and 1 pass while -1 and 2 fail.
    return costIndex >= 0 && std::cmp_less(costIndex, product.costs.size());
}

} // namespace

int GetCostAtIndex(const Product& product, int costIndex)
{
    // A cost of 0 is a valid price, so -1 marks the missing one; check for it before doing sums
    // with the result.
    return HasCost(product, costIndex) ? product.costs[costIndex].value : -1;
}

int GetCost(const Product& product)
{
    // Looks at the first cost alone. A product priced at 100 coins and 5 gems gives 100.
    return GetCostAtIndex(product, 0);
}

std::string GetCostCurrencyAtIndex(const Product& product, int costIndex)
{
    // The result is also empty when the cost exists but has no code, so use `GetCostAtIndex` to
    // tell whether there is a cost.
    return HasCost(product, costIndex) ? product.costs[costIndex].relatedCode : "";
}

std::string GetCostCurrency(const Product& product)
{
    return GetCostCurrencyAtIndex(product, 0);
}

std::vector<std::string> GetInventoryItemCodes(const Product& product)
{
    std::vector<std::string> codes;
    codes.reserve(product.sideEffects.size());
    // One code per effect, in the same order and with duplicates kept, so position n in the result
    // belongs to `sideEffects[n]`.
    for (const Product::SideEffect& effect : product.sideEffects) {
        codes.push_back(effect.relatedCode);
    }
    return codes;
}

int GetCurrencyQuantity(const Product& product, std::string_view currencyCode)
{
    // Summed in 64 bits because several grants can exceed an int: two of 2000000000 make
    // 4000000000, which is limited to 2147483647 on return. No matching effect gives 0.
    int64_t quantity = 0;
    for (const Product::SideEffect& effect : product.sideEffects) {
        if (effect.relatedCode == currencyCode) {
            quantity += effect.quantity;
        }
    }
    return Maths::Saturate<int>(quantity);
}

} // namespace ProductExtensions

} // namespace VXServer
