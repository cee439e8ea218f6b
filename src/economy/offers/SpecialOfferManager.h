#pragma once

#include "economy/catalogue/Catalogue.h"
#include "engine/scene/Template.h"
#include "settings/catalogue/ProductSpecialOffer.h"

#include <map>

class Texture;

namespace VXZindle {

class SpecialOfferPopup;

/// Shows the first of the catalogue's offers whose place, triggers, repeat limit and cool-downs
/// allow it. There are no offers while the device is offline.
class SpecialOfferManager : public Tracked {
public:
    using Offer = VXServer::ProductSpecialOffer;

    void Initialise(Template<SpecialOfferPopup> offerTemplate, std::string imageBaseAddress);
    /// Starts to fetch their pictures. An offer that has one is not valid until it has arrived.
    void SetSpecialOffers(Documents<Offer> offers);

    Document<Offer> FindValidSpecialOfferAtLocation(const std::string& location) const;
    bool TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup);

private:
    void LoadImage(const Offer& offer);
    /// Why the offer cannot be shown there now; empty when it can.
    std::string FindObstacle(const Offer& offer, const std::string& location) const;

    Documents<Offer> m_specialOffers;
    /// By the offer's id.
    std::map<std::string, AssetRef<Texture>> m_specialOfferTextures;
    Template<SpecialOfferPopup> m_offerTemplate;
    std::string m_imageBaseAddress;
};

} // namespace VXZindle
