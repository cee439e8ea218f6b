/*
 * Drives one shop tab and its badge. A click only passes the tab's index to the callback from the
 * pop-up; the tab changes its look when the pop-up calls ToggleActiveTap back, which keeps the
 * tabs agreed on which one is open. The badge is worked out again on that call and whenever the
 * default currency changes.
 */
#include "world/upgrades/ArcadeIdleShopTap.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/events/GameCoreEvents.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/upgrades/ArcadeIdleShopData.h"
#include "world/upgrades/ArcadeIdleShopPopUp.h"

void ArcadeIdleShopTap::Config(AssetRef<ArcadeIdleShopData> shopData, int tapIndex,
    std::function<void(int)> onClickTap, Ref<ArcadeIdleShopPopUp> shopPopUp)
{
    m_shopData = std::move(shopData);
    m_tapIndex = tapIndex;
    m_tapText->SetText(m_shopData->GetLocalisedSectionName());
    m_tapButton->OnClick().Subscribe(this, [tapIndex, onClickTap = std::move(onClickTap)] {
        Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().positiveButton);
        onClickTap(tapIndex);
    });
    VXGameCore::GameCoreEvents::MoneyValueChanged.Subscribe(
        this, &ArcadeIdleShopTap::OnMoneyValueChanged);
    // This only stores the callback. The tab's first animation and badge state come when the
    // pop-up opens a tab, by which time the index and data above are set.
    shopPopUp->RegisterOnToggleActiveTap(Bind(this, &ArcadeIdleShopTap::ToggleActiveTap));
}

void ArcadeIdleShopTap::ToggleActiveTap(int newIndex)
{
    // With three tabs and a new index of 1, tab 1 plays selected while 0 and 2 play deselected.
    // The badge check below reads this flag, so it is set first.
    m_isTapActive = newIndex == m_tapIndex;
    m_animatorHelper->Play(m_isTapActive ? ANIM_SELECTED : ANIM_DESELECTED);
    TryToggleNotification();
}

void ArcadeIdleShopTap::OnMoneyValueChanged(
    int64_t /*total*/, const std::string& currencyID, int64_t /*change*/)
{
    if (VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->IsDefaultCurrency(currencyID)) {
        TryToggleNotification();
    }
}

void ArcadeIdleShopTap::TryToggleNotification()
{
    // The open tab never shows a badge, and the manager is not asked about it.
    m_notification->SetActive(!m_isTapActive && CanShowNotification());
}

bool ArcadeIdleShopTap::CanShowNotification() const
{
    return ArcadeIdleManager::Instance()->CanUpgradeAnyShopDatas({ m_shopData });
}
