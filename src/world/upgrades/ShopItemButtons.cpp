/*
 * Decides which buy buttons a shop row shows and carries out the purchase. Configure hides a
 * button at the level cap or when its kind's rule says so, and otherwise lets the kind set its
 * look. A press reaches Purchase directly or through a rewarded video; Purchase checks again,
 * raises the level and takes the money unless the level is free. The rules of the normal and free
 * kinds are opposites as long as the discounted price is not above the full one, so they must be
 * changed together.
 */
#include "world/upgrades/ShopItemButtons.h"

#include "ads/game/AdLocations.h"
#include "core/animation/AnimatorHelper.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/localisation/MoneyText.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/upgrades/UpgradeManager.h"
#include "settings/tuning/ZindleGameSettings.h"

#include <fmt/format.h>

using VXGameplay::UpgradeManager;

namespace {

constexpr int PRESS_LAYER = 1;

Ref<VXGameCore::BaseBank> Bank()
{
    return VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
}

} // namespace

void ShopItemButtonBase::Start()
{
    m_button->OnClick().Subscribe(this, &ShopItemButtonBase::OnButtonPressed);
}

void ShopItemButtonBase::Configure(const std::string& upgradeID)
{
    // Stored before the checks, which look everything up by it.
    m_upgradeID = upgradeID;
    const bool isShown = !IsMaxLevel() && CanButtonBeShown();
    GetObject()->SetActive(isShown);
    // The free kind's SetupVisuals also saves its offer, so it must not run for a hidden button.
    if (isShown) {
        SetupVisuals();
    }
}

float ShopItemButtonBase::GetDiscountPercentage()
{
    return Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleShopSettings.discountPercentage;
}

int64_t ShopItemButtonBase::Discounted(int64_t fullPrice)
{
    const auto full = static_cast<float>(fullPrice);
    // With a discount of 30 and a full price of 250, this is 250 + (30 / -100) * 250 = 175.
    return Maths::RoundToInt(full + GetDiscountPercentage() / -PERCENTAGE * full);
}

int64_t ShopItemButtonBase::GetCost(bool applyDiscount) const
{
    const int64_t cost = UpgradeManager::Instance()->GetCost(m_upgradeID);
    return applyDiscount ? Discounted(cost) : cost;
}

bool ShopItemButtonBase::IsMaxLevel() const
{
    return UpgradeManager::Instance()->IsAtLevelCap(m_upgradeID);
}

bool ShopItemButtonBase::CanAfford() const
{
    return Bank()->CanAfford(GetCost(false));
}

bool ShopItemButtonBase::CanAffordWithDiscount() const
{
    return Bank()->CanAfford(GetCost(true));
}

bool ShopItemButtonBase::IsUpgradeFree() const
{
    return Vexmoor::GetBool(FREE_OFFER_KEY, false, m_upgradeID);
}

void ShopItemButtonBase::MakeUpgradeFree() const
{
    Vexmoor::SetBool(FREE_OFFER_KEY, true, m_upgradeID);
}

bool ShopItemButtonBase::WasLastPurchaseFree() const
{
    return Vexmoor::GetBool(WAS_FREE_KEY, false, m_upgradeID);
}

bool ShopItemButtonBase::WasPurchasedLast() const
{
    // One id is kept for the whole shop, so buying A and then B makes this false for A.
    return Vexmoor::GetString(LAST_PURCHASE_KEY, "") == m_upgradeID;
}

void ShopItemButtonBase::ShowAvailability(std::string_view activeState)
{
    m_animatorHelper->Play(CanPurchase() ? activeState : ANIM_INACTIVE);
    // A shown button that cannot be bought stays visible but takes no clicks.
    m_button->SetInteractable(CanPurchase());
}

void ShopItemButtonBase::ShowPrice(int64_t price)
{
    m_buttonPriceText->SetText(VXCore::MoneyText(price));
}

void ShopItemButtonBase::PlayPressed(bool isRV)
{
    // The purchase may have hidden the button.
    if (IsActiveAndEnabled()) {
        m_animatorHelper->Play(isRV ? ANIM_RV_PRESSED : ANIM_PRESSED, {}, 0, false, 0, PRESS_LAYER);
    }
}

void ShopItemButtonBase::PurchaseAfterVideo(std::string_view location, bool isFree)
{
    if (CanPurchase()) {
        // The purchase is made only in the ad's callback, and its first argument makes Purchase
        // use the discounted price.
        Vexmoor::ShowRewardAd(location, Bind(this, [this, isFree] { Purchase(true, isFree); }));
    }
    PlayPressed(true);
}

void ShopItemButtonBase::Purchase(bool wasRV, bool wasFree)
{
    // Asked here too, because the money may have gone while a video was loading.
    if (!CanPurchase()) {
        return;
    }
    // Read before the upgrade, since GetCost then gives the following level's price. If the levels
    // cost 100 and 150, reading it afterwards would charge 150 for the first.
    const int64_t price = GetCost(wasRV);
    Upgrade(wasRV, wasFree);
    if (!wasFree) {
        // By now Upgrade has saved its flags and the last id, so rows that refresh on the money
        // change read the new values.
        Bank()->Purchase(price);
    }
}

void ShopItemButtonBase::Upgrade(bool wasRV, bool free)
{
    // Only taking the offer clears it; a discounted purchase leaves a standing offer in place.
    if (free) {
        Vexmoor::SetBool(FREE_OFFER_KEY, false, m_upgradeID);
    }
    // Written on each purchase, so a free one blocks the next free offer until a paid one resets
    // it. It precedes the upgrade so that rows refreshed by UpgradeUpgraded find it current.
    Vexmoor::SetBool(WAS_FREE_KEY, free, m_upgradeID);

    const auto& sounds = VXCore::Zuvadiri::Audio()->AudioSoundList();
    // Hires are told apart by this word in the id, so a new hire's id must contain it to get the
    // hiring sound.
    const bool isHire = m_upgradeID.find("purchase") != std::string::npos;
    Vexmoor::PlayOneShotSFX(
        isHire ? sounds.arcadeIdleHiringAssistant : sounds.arcadIdleUpgradeBought);
    UpgradeManager::Instance()->Upgrade(std::string(m_upgradeID), wasRV);
    Vexmoor::SetString(LAST_PURCHASE_KEY, m_upgradeID);
}

bool ShopItemButtonNormal::CanButtonBeShown() const
{
    // Take a price of 100, or 70 discounted. With 80 in the bank this button stays, though
    // inactive; with 60 it gives way to the free one if this upgrade was bought last, and stays if
    // another was.
    return WasLastPurchaseFree()
        || (!IsUpgradeFree() && (CanAffordWithDiscount() || CanAfford() || !WasPurchasedLast()));
}

void ShopItemButtonNormal::SetupVisuals()
{
    ShowAvailability(ANIM_ACTIVE);
    ShowPrice(GetCost(false));
}

void ShopItemButtonNormal::OnButtonPressed()
{
    Purchase(false, false);
    PlayPressed(false);
}

void ShopItemButtonDiscount::SetupVisuals()
{
    ShowAvailability(ANIM_RV);
    // The same amount that Purchase takes after the video.
    ShowPrice(GetCost(true));
    if (m_specialParticleEffect) {
        m_specialParticleEffect->SetActive(CanPurchase());
    }
    m_specialOfferDiscountBadge->SetActive(CanPurchase());
    m_discountText->SetText(
        fmt::format("{}{} {}", ToText(GetDiscountPercentage()), PERCENTAGE_TEXT, OFF_TEXT));
}

void ShopItemButtonDiscount::OnButtonPressed()
{
    PurchaseAfterVideo(AdLocations::Reward::ARCADE_IDLE_SHOP_DISSCOUNT_UPGRADE, false);
}

bool ShopItemButtonFree::CanButtonBeShown() const
{
    // A saved offer keeps the button up even after the player has earned enough to pay.
    return !WasLastPurchaseFree()
        && (IsUpgradeFree() || (!CanAffordWithDiscount() && WasPurchasedLast()));
}

void ShopItemButtonFree::SetupVisuals()
{
    // Being shown is what makes the offer stand; later refreshes just save the same value again.
    MakeUpgradeFree();
    ShowAvailability(ANIM_ACTIVE);
}

void ShopItemButtonFree::OnButtonPressed()
{
    PurchaseAfterVideo(AdLocations::Reward::ARCADE_IDLE_SHOP_UPGRADE, true);
}
