/*
 * Keeps one cosmetic's button in step with the customisation manager and turns a press into an
 * equip, a purchase or a video offer. `Config` stores the item and its client id first, because
 * `UpdateButton` and `ChooseState` read both to decide what is shown and which animation plays.
 * While the button is enabled, a change of money or of the equipped item leads through `Refresh`
 * to the same redraw. The pick animation holds those refreshes back with `m_isBeingPicked` until
 * it has ended.
 */
#include "framework/customisation/ObjectCustomisationUIItem.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/localisation/MoneyText.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/customisation/ObjectCustomisationEvents.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "framework/events/GameCoreEvents.h"

namespace VXGameplay {

namespace {

using VXGameCore::GameCoreEvents;

constexpr float VFX_LIFETIME = 2;

Ref<ObjectCustomisationManager> Manager()
{
    return ObjectCustomisationManager::Instance();
}

} // namespace

void ObjectCustomisationUIItem::OnEnable()
{
    GameCoreEvents::MoneyValueChanged.Subscribe(this, [this](auto&&...) { Refresh(); });
    ObjectCustomisationEvents::ItemEquipped.Subscribe(this, [this](auto&&...) { Refresh(); });
    // Events sent while the button was disabled did not reach it, so it catches up here.
    Refresh();
}

void ObjectCustomisationUIItem::OnDisable()
{
    GameCoreEvents::MoneyValueChanged.UnsubscribeAll(this);
    ObjectCustomisationEvents::ItemEquipped.UnsubscribeAll(this);
}

void ObjectCustomisationUIItem::Refresh()
{
    // The button can be enabled before `Config` has given it an item. During the pick animation a
    // redraw would start another state over it.
    if (m_customisationItemData && !m_isBeingPicked) {
        UpdateButton();
    }
}

void ObjectCustomisationUIItem::Config(CosmeticItem itemData)
{
    m_customisationItemData = std::move(itemData);
    Config();
}

// Needs an item to be set already, since it is dereferenced at once.
void ObjectCustomisationUIItem::Config()
{
    const ObjectCustomisationItemData& item = *m_customisationItemData;
    m_clientId = item.clientID;
    m_icon->SetSprite(item.displayImage);
    m_price->SetText(m_priceFormat.empty()
            ? "$" + VXCore::MoneyText(item.price)
            : Vexmoor::GetLocalisedText(m_priceFormat, { VXCore::MoneyText(item.price) }));
    UpdateButton();
    // Counted here and not in `UpdateButton`, which also runs on money and equip events and would
    // count the same offer again.
    if (item.isRewardVideo && !Manager()->HasUnlocked(m_clientId)) {
        Vexmoor::IncreaseRewardAdOfferedCount();
    }
}

bool ObjectCustomisationUIItem::IsUnlockedByVideo() const
{
    return m_customisationItemData->isRewardVideo
        || Manager()->IsProgressRewardSkipped(m_customisationItemData);
}

void ObjectCustomisationUIItem::UpdateButton()
{
    const CosmeticItem& item = m_customisationItemData;
    const bool isLocked = !Manager()->HasUnlocked(m_clientId);
    const bool isVideo = IsUnlockedByVideo();
    // A progress reward cannot be bought until it has been skipped: `isVideo` then turns true and
    // this turns false. A random unlock stays out of the main button's reach either way.
    const bool mustBeWon = item->isRandomUnlock || (Manager()->IsProgressReward(item) && !isVideo);
    const bool isInReach =
        Manager()->CanAfford(m_clientId, true) || Manager()->IsItemMultiEquip(item);

    // An owned item stays pressable whatever the balance, because the press then equips it.
    m_mainButton->SetInteractable(!isLocked || (isInReach && !mustBeWon));
    m_videoRewardButton->GetObject()->SetActive(isLocked && isVideo);
    m_price->GetObject()->SetActive(isLocked && !isVideo && !item->isRandomUnlock);
    m_lockedImage->GetObject()->SetActive(isLocked);
    m_animator->Play(ChooseState());
    // The manager's level is shown one higher, so 4 reads as 5.
    m_lockedText->SetText(Vexmoor::GetLocalisedText(m_unlockTextKey) + " "
        + ToText(Manager()->GetUnlockLevel(item) + 1));
}

// The order of the tests decides. A progress reward still to be won shows as such even when the
// player has the money, and "RVLocked" is reached only after the `CanAfford` test has passed.
std::string_view ObjectCustomisationUIItem::ChooseState() const
{
    if (Manager()->HasUnlocked(m_clientId)) {
        return Manager()->HasEquipped(m_clientId) ? "Equipped" : "Equip";
    }
    if (Manager()->IsProgressReward(m_customisationItemData) && !IsUnlockedByVideo()) {
        return "ProgressReward";
    }
    if (!Manager()->CanAfford(m_clientId, true)) {
        return "CantAfford";
    }
    return IsUnlockedByVideo() ? "RVLocked" : "HighlightedAvailable";
}

// Does not test for random unlocks or unskipped progress rewards itself; it relies on
// `UpdateButton` having made the main button not interactable for them.
void ObjectCustomisationUIItem::OnButtonPressed()
{
    ObjectCustomisationEvents::SendObjectCustomisationButtonPressed();
    const CosmeticItem& item = m_customisationItemData;
    if (Manager()->HasUnlocked(m_clientId)) {
        ShowVFX();
        Manager()->EquipCustomisation(item);
    } else if (IsUnlockedByVideo()) {
        OfferVideo();
        // Nothing has changed yet: the outcome comes later through the callback, and `AdSuccess`
        // redraws then.
        return;
    } else if (VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->Purchase(item->price)) {
        ShowVFX();
        m_animator->Play("Purchase");
        Manager()->PurchaseCustomisation(item, true);
    }
    UpdateButton();
}

void ObjectCustomisationUIItem::OfferVideo()
{
    Vexmoor::ShowRewardAd(ObjectCustomisationAdLocations::UNLOCK_ITEM,
        [button = Ref(this), item = m_customisationItemData] {
            if (button) {
                button->AdSuccess();
            } else {
                Manager()->UnlockCustomisation(item, true);
            }
        });
}

void ObjectCustomisationUIItem::AdSuccess()
{
    ShowVFX();
    // Must come before `UpdateButton`, which asks the manager whether the item is unlocked.
    Manager()->UnlockCustomisation(m_customisationItemData, true);
    UpdateButton();
}

void ObjectCustomisationUIItem::ShowVFX()
{
    if (m_vfx) {
        m_vfx.Instantiate(m_vfxParent)->Destroy(VFX_LIFETIME);
    }
}

// Leaves `m_isBeingPicked` alone, so a refresh may replace the hint, unlike the picked animation.
void ObjectCustomisationUIItem::PlayRandomSelectionPickHint(Callback callback)
{
    m_animator->Play("RandomSelectionPickHint", std::move(callback));
}

void ObjectCustomisationUIItem::PlayRandomSelectionPicked(Callback callback)
{
    m_isBeingPicked = true;
    m_animator->Play("RandomSelectionPicked", Bind(this, [this, callback] {
        // Cleared before the callback, so that refreshes caused by the callback get through. The
        // last `Refresh` makes up for those held back during the animation.
        m_isBeingPicked = false;
        CallIfSet(callback);
        Refresh();
    }));
}

} // namespace VXGameplay
