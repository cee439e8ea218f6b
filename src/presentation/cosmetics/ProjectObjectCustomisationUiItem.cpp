/*
 * Prices a skin by how many have been bought, shows that price and handles the press.
 * CalculatePrice feeds both the label and the charge, so the player pays the figure on the button.
 * A press leads to one of three paths: equip an unlocked skin, offer a video, or buy.
 */
#include "presentation/cosmetics/ProjectObjectCustomisationUiItem.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/localisation/MoneyText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "settings/tuning/ZindleGameSettings.h"

using VXCore::Zuvadiri;
using VXGameplay::ObjectCustomisationManager;

int ProjectObjectCustomisationUiItem::CalculatePrice()
{
    // The first price above 0 is kept; until then each call works it out again. With a base of
    // 100, a multiplier of 0.5 and 3 skins bought, it is 100 + 0.5 * 3 * 100 = 250.
    if (m_calculatedPrice <= 0) {
        const auto& settings = Vexmoor::GetGameSettings()->brassholtSettings.sellingSettings;
        const auto base = static_cast<float>(settings.skinBasePrice);
        const auto bought = static_cast<float>(Vexmoor::GetInt(SKINS_BOUGHT_KEY, 0));
        m_calculatedPrice =
            Maths::Saturate<int>(base + settings.skinPriceMultiplier * bought * base);
    }
    return m_calculatedPrice;
}

void ProjectObjectCustomisationUiItem::UpdateButton()
{
    const int price = CalculatePrice();
    const bool isVideo = m_customisationItemData->isRewardVideo;
    // The framework judges by the record's price, and reports it to analytics.
    m_customisationItemData->price = isVideo ? 0 : price;
    ObjectCustomisationUIItem::UpdateButton();

    // An unlocked skin keeps the look that the base class gave it. A locked video skin can be
    // pressed whatever the balance, while one for sale needs enough money.
    if (!ObjectCustomisationManager::Instance()->HasUnlocked(m_clientId)) {
        const bool isAffordable = Zuvadiri::GameCore()->Bank().BaseBank()->CanAfford(price);
        const std::string_view forSale = isAffordable ? "HighlightedAvailable" : "CantAfford";
        m_animator->Play(isVideo ? "RVLocked" : forSale);
        m_button->SetInteractable(isAffordable || isVideo);
    }
    m_price->SetText(Vexmoor::GetLocalisedText(m_priceFormat, { VXCore::MoneyText(price) }));
}

void ProjectObjectCustomisationUiItem::OnButtonPressed()
{
    const Ref<ObjectCustomisationManager> manager = ObjectCustomisationManager::Instance();
    if (manager->HasUnlocked(m_clientId)) {
        ShowVFX();
        manager->ToggleEquipped(m_customisationItemData);
    } else if (m_customisationItemData->isRewardVideo) {
        // The video's outcome is not known yet, so the button is not refreshed here.
        OfferVideo();
        return;
    } else {
        Buy();
    }
    UpdateButton();
}

void ProjectObjectCustomisationUiItem::Buy()
{
    // Payment comes first: if the bank refuses, no skin is unlocked and the count that raises
    // later prices stays as it was.
    if (!Zuvadiri::GameCore()->Bank().BaseBank()->Purchase(CalculatePrice())) {
        return;
    }
    Vexmoor::PlayOneShotSFX(Zuvadiri::Audio()->AudioSoundList().gunSkinPurchased);
    ShowVFX();
    Vexmoor::IncrementAndSetInt(SKINS_BOUGHT_KEY);
    m_animator->Play("Purchase");
    ObjectCustomisationManager::Instance()->PurchaseCustomisation(m_customisationItemData, true);
}
