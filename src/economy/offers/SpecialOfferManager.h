#pragma once

#include "economy/catalogue/Catalogue.h"
#include "engine/scene/Template.h"
#include "settings/catalogue/ProductSpecialOffer.h"

#include <map>
#include <string_view>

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

    /// The kinds of trigger, each a measure of the player's use of the game.
    static constexpr std::string_view TRIGGER_TYPE_BOOT_COUNT = "boot_count";
    static constexpr std::string_view TRIGGER_TYPE_SESSION_COUNT = "session_count";
    /// In milliseconds, as are the two below.
    static constexpr std::string_view TRIGGER_TYPE_TIME_SINCE_INSTALL = "time_since_install";
    static constexpr std::string_view TRIGGER_TYPE_TIME_SINCE_LAST_OFFER = "time_since_last_offer";
    static constexpr std::string_view TRIGGER_TYPE_TIME_SINCE_SESSION_START =
        "time_since_session_start";
    static constexpr std::string_view TRIGGER_INTERSTITIALS_WATCHED = "interstitials_watched";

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
