#pragma once

#include "economy/catalogue/Catalogue.h"
#include "economy/market/MarketEvents.h"
#include "engine/base/Ref.h"
#include "settings/catalogue/Product.h"

#include <functional>

namespace VXZindle {
class InventoryItemManager;
class SpecialOfferManager;
} // namespace VXZindle

namespace VXMarket {

/// The products of the catalogue, and their purchase for soft currency from the ledger.
class ProductManager : public Tracked {
public:
    using Product = VXZindle::Document<VXServer::Product>;

    using PurchaseResult = VXZindle::PurchaseResult;
    using Finished = VXZindle::PurchaseFinished;

    /// Also hands the catalogue's offers to their manager.
    void Initialise(Ref<VXZindle::InventoryItemManager> inventoryItemManager,
        Ref<VXZindle::SpecialOfferManager> specialOfferManager,
        const VXZindle::Catalogue& catalogue);

    /// Delivers, then charges, then calls back, all inside this call. There is no callback for no
    /// product, nor for a purchase asked for in the middle of another.
    void BuyProduct(const Product& product, const Finished& finishedCallback);
    /// Ends the purchase under way, and calls its callback back unless the result is `NONE`.
    void FinishedPurchaseRoutine(PurchaseResult result = PurchaseResult::NONE);

    bool HasProducts() const { return !m_zindleProducts.empty(); }
    Product GetProductWithClientID(std::string_view clientID) const;
    Product GetProductWithCode(std::string_view code) const;
    /// Those that show in the shop, by their order.
    std::vector<Product> GetAllShopProducts(bool includeInactive = true) const;
    /// The same, of the category with that code.
    std::vector<Product> GetAllShopProducts(
        const std::string& category, bool includeInactive) const;

private:
    /// Reads the products and their categories, and hands the offers to their manager.
    void GetProductsFromBake(
        const VXZindle::Catalogue& catalogue, VXZindle::SpecialOfferManager& specialOfferManager);
    static void Pay(const VXServer::Product& product);

    std::vector<Product> m_zindleProducts;
    VXZindle::Documents<VXServer::ProductCategory> m_productCategories;
    /// The product being bought; none when idle.
    Product m_purchaseInProgress;
    Finished m_finishedCallback;
    Ref<VXZindle::InventoryItemManager> m_inventoryItemManager;
};

} // namespace VXMarket
