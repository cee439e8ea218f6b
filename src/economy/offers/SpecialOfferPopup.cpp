/*
 * Fills the pop-up's texts and picture from an offer, then sends a press of its button on to the
 * market as a purchase. Initialise must run before the button can be pressed, because the press
 * reads the stored offer for its product code.
 */
#include "economy/offers/SpecialOfferPopup.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/ZindleMarketAccess.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/phone/Reachability.h"

using VXCore::Zuvadiri;
using VXMarket::ProductManager;

namespace VXZindle {

void SpecialOfferPopup::Initialise(
    Document<VXServer::ProductSpecialOffer> offer, AssetRef<Texture> picture)
{
    m_specialOffer = offer;
    CreateSchema();
    m_titleText->SetText(offer->title);
    m_subtitleText->SetText(offer->subtitle);
    m_bodyText->SetText(offer->body);

    const auto market = Zuvadiri::ZindleMarket();
    // Without an earlier product there is no price to compare with, so both texts are hidden. If
    // the code is set but finds no product, they keep what the template holds.
    if (offer->oldProductCode.empty()) {
        m_offerText->GetObject()->SetActive(false);
        m_offerDescriptorText->GetObject()->SetActive(false);
    } else if (const auto oldProduct = market->GetProductWithCode(offer->oldProductCode)) {
        m_offerText->SetText(oldProduct->localizedPrice);
        m_offerDescriptorText->SetText(offer->previousPricingDescriptor);
    }
    if (const auto product = market->GetProductWithCode(offer->productCode)) {
        m_cbaButtonText->SetText(offer->currentPricingDescriptor + " " + product->localizedPrice);
    }
    if (picture) {
        m_mainImage->SetTexture(std::move(picture));
    }
}

void SpecialOfferPopup::OnCTAPressed()
{
    Zuvadiri::Audio()->PlaySFX(Zuvadiri::Audio()->AudioSoundList().ButtonNegative);
    if (const auto schema = GetSchema()) {
        schema->SetCloseType("Purchase");
    }
    if (!platform::Get().Network().IsReachable()) {
        Zuvadiri::Core()->ShowPopUpInfo({});
        return;
    }
    const auto market = Zuvadiri::ZindleMarket();
    // The outcome arrives in ProductPurchased, which closes the pop-up on success alone, so after
    // any other result the player can press again.
    market->BuyProduct(market->GetProductWithCode(m_specialOffer->productCode),
        Bind(this, &SpecialOfferPopup::ProductPurchased));
}

void SpecialOfferPopup::ProductPurchased(
    const ProductManager::Product& /*product*/, ProductManager::PurchaseResult result)
{
    if (result == ProductManager::PurchaseResult::SUCCESS) {
        Close(true);
    }
}

} // namespace VXZindle
