#pragma once

#include "economy/catalogue/Catalogue.h"
#include "engine/scene/Template.h"
#include "settings/catalogue/ProductSpecialOffer.h"

#include <map>

class Texture;

namespace VXMarket {
class ProductManager;
} // namespace VXMarket

namespace VXZindle {

class SpecialOfferPopup;
class ZindleMarketManager;

/// Shows the first of the catalogue's offers whose place, triggers, repeat limit and cool-downs
/// allow it. There are no offers while the device is offline.
class SpecialOfferManager : public Tracked {
public:
    using Offer = VXServer::ProductSpecialOffer;

    /// The delegate holds the pop-up's template and the address of the pictures.
    void Initialise(
        Ref<VXMarket::ProductManager> productManager, Ref<ZindleMarketManager> delegate);
    /// Starts to fetch their pictures. An offer that has one is not valid until it has arrived.
    void SetSpecialOffers(Documents<Offer> offers);

    Document<Offer> FindValidSpecialOfferAtLocation(const std::string& location) const;
    bool TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup);
    /// The pop-up's closed callback. Nothing follows its closing.
    void PopupClosed() { }

private:
    void LoadImage(const Offer& offer);
    /// Why the offer cannot be shown there now; empty when it can.
    std::string FindObstacle(const Offer& offer, const std::string& location) const;
    bool IsOwnedForGood(const Offer& offer) const;

    Documents<Offer> m_specialOffers;
    /// By the offer's id.
    std::map<std::string, AssetRef<Texture>> m_specialOfferTextures;
    Ref<VXMarket::ProductManager> m_productManager;
    Ref<ZindleMarketManager> m_delegate;
};

} // namespace VXZindle
