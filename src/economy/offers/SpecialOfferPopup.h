#pragma once

#include "core/popups/PopUpBase.h"
#include "economy/market/ProductManager.h"
#include "settings/catalogue/ProductSpecialOffer.h"

class RawImage;
class Text;
class Texture;

namespace VXZindle {

/// Advertises one product, and buys it. It stays open when the player cannot afford it.
class SpecialOfferPopup : public VXCore::PopUpBase {
public:
    /// With no picture, the template's own stays.
    void Initialise(Document<VXServer::ProductSpecialOffer> offer, AssetRef<Texture> picture);
    void OnCTAPressed();

private:
    void ProductPurchased(const VXMarket::ProductManager::Product& product,
        VXMarket::ProductManager::PurchaseResult result);

    Ref<Text> m_titleText;
    Ref<Text> m_subtitleText;
    Ref<Text> m_bodyText;
    /// The earlier price, and the words that go with it.
    Ref<Text> m_offerText;
    Ref<Text> m_offerDescriptorText;
    Ref<Text> m_cbaButtonText;
    Ref<RawImage> m_mainImage;
    Document<VXServer::ProductSpecialOffer> m_specialOffer;

    METHODS(OnCTAPressed);
    COMPONENT(SpecialOfferPopup, PopUpBase, m_titleText, m_subtitleText, m_bodyText, m_offerText,
        m_offerDescriptorText, m_cbaButtonText, m_mainImage);
};

} // namespace VXZindle
