#pragma once

#include "core/seams/MarketInterface.h"
#include "economy/bank/BankManager.h"
#include "economy/bank/ZindleBank.h"
#include "economy/inventory/InventoryItemManager.h"
#include "economy/ledger/MutationHistoryManager.h"
#include "economy/market/ProductManager.h"
#include "economy/offers/SpecialOfferManager.h"

namespace VXZindle {

/// The project's economy. It owns the ledger and the managers of the catalogue, and supplies the
/// bank of a project that keeps its money in the ledger. The game reaches it through
/// `Zuvadiri::ZindleMarket()`.
class ZindleMarketManager : public VXCore::MarketInterface, public VXCore::IMarket {
public:
    Ref<VXCore::IMarket> GetMarketServer() override { return this; }
    Ref<VXGameCore::BaseBank> GetServerBank() override { return &m_serverBank; }
    void Initialise(Ref<MarketInterface> marketInterface) override;
    void DoOnApplicationPause(bool /*isPaused*/) override { }

    VXMarket::ProductManager& Products() { return m_productManager; }
    const BankManager& Bank() const { return m_bankManager; }
    const InventoryItemManager& Inventory() const { return m_inventoryItemManager; }
    SpecialOfferManager& Offers() { return m_specialOfferManager; }
    const Template<SpecialOfferPopup>& OfferTemplate() const { return m_offerTemplate; }
    const std::string& ImageBaseAddress() const { return m_imageBaseAddress; }

    /// Never below 0, though the ledger's sum may be.
    int GetBalanceForCurrency(const std::string& currencyCode) const;
    /// Costs are totalled for each currency; one with no currency does not count. A product that
    /// costs nothing cannot be afforded.
    bool CanAffordProduct(const VXServer::Product& product) const;
    void DoCurrencyTransaction(
        const std::string& currencyCode, int64_t amount, const OptionalText& description);
    void DoInventoryTransaction(const Document<VXServer::InventoryItem>& inventoryItem, int count);

    /// By client id. An unknown one is logged, and neither callback is called.
    void BuyProduct(
        const std::string& productID, const Callback& onSuccess, const Callback& onFailed);
    OptionalText GetLocalisedPriceWithProductClientID(std::string_view productCode) const;

private:
    Template<SpecialOfferPopup> m_offerTemplate;
    /// Goes before the `imageURL` of each offer.
    std::string m_imageBaseAddress;

    VXMarket::ProductManager m_productManager;
    BankManager m_bankManager;
    InventoryItemManager m_inventoryItemManager;
    MutationHistoryManager m_mutationHistoryManager;
    SpecialOfferManager m_specialOfferManager;
    ZindleBank m_serverBank;

    COMPONENT(ZindleMarketManager, MarketInterface, m_offerTemplate, m_imageBaseAddress);
};

} // namespace VXZindle
