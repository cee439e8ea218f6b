/*
 * Opens the shop popup for the player and keeps the station's badge in step with whether an
 * upgrade can be bought. Starting an interaction locks the player's movement, and both ways out,
 * the popup's own closing and the player stopping the interaction, go through ForgetShop to unlock
 * it. The badge is set outright after the station is enabled; later changes of the default
 * currency go through TryUpdateNotification.
 */
#include "world/upgrades/UpgradeStation.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/GameCoreAccess.h"
#include "framework/bank/BaseBank.h"
#include "framework/events/GameCoreEvents.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/events/GameplayEvents.h"
#include "world/upgrades/ArcadeIdleShopPopUp.h"

using VXArcadeIdle::Station;
using VXArcadeIdle::StationInteractor;

void UpgradeStation::Awake()
{
    VXGameCore::GameCoreEvents::MoneyValueChanged.Subscribe(
        this, &UpgradeStation::BaseBank_MoneyValueChanged);
}

void UpgradeStation::OnDestroy()
{
    VXGameCore::GameCoreEvents::MoneyValueChanged.Unsubscribe(
        this, &UpgradeStation::BaseBank_MoneyValueChanged);
}

void UpgradeStation::OnEnable()
{
    StartRoutine(SetNotificationNextFrame());
}

void UpgradeStation::StartInteraction(Ref<Station> /*station*/, Ref<StationInteractor> interactor)
{
    // A popup that is still held also turns the call away, so a repeated start neither opens a
    // second shop nor subscribes twice.
    if (!ArcadeIdleManager::IsPlayer(interactor) || m_shopPopup) {
        return;
    }
    GameplayEvents::SendTogglePlayerCanMoveEvent(false);
    m_shopPopup = VXCore::PopUpBase::ShowPopup<ArcadeIdleShopPopUp>(ArcadeIdleShopPopUp::PATH);
    m_shopPopup->Config(m_shopDatas);
    m_shopPopup->OnShopClosed.Subscribe(this, &UpgradeStation::OnShopClosed);
}

void UpgradeStation::StopInteraction(Ref<Station> /*station*/, Ref<StationInteractor> interactor)
{
    if (!ArcadeIdleManager::IsPlayer(interactor) || !m_shopPopup) {
        return;
    }
    // ForgetShop clears the member, so this copy keeps the popup at hand for the close call.
    // Unsubscribing first means that closing it does not come back through OnShopClosed and unlock
    // movement a second time.
    const Ref<ArcadeIdleShopPopUp> shop = m_shopPopup;
    ForgetShop();
    shop->OnClosedPopUpPressed();
}

void UpgradeStation::OnShopClosed()
{
    ForgetShop();
}

void UpgradeStation::ForgetShop()
{
    GameplayEvents::SendTogglePlayerCanMoveEvent(true);
    if (m_shopPopup) {
        m_shopPopup->OnShopClosed.Unsubscribe(this, &UpgradeStation::OnShopClosed);
    }
    m_shopPopup = nullptr;
}

void UpgradeStation::BaseBank_MoneyValueChanged(
    int64_t /*totalAmount*/, const std::string& currencyID, int64_t /*diffAmount*/)
{
    // A disabled station skips the change, since OnEnable works the badge out afresh.
    if (IsActiveAndEnabled()
        && VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->IsDefaultCurrency(currencyID)) {
        StartRoutine(UpdateNotificationNextFrame());
    }
}

Routine UpgradeStation::SetNotificationNextFrame()
{
    co_await NextFrame();
    m_isShowingNotification = ArcadeIdleManager::Instance()->CanUpgradeAnyShopDatas(m_shopDatas);
    // Goes straight to pulse or hidden, without the appear or disappear animation between them.
    if (m_isShowingNotification) {
        PlayPulseNotification();
    } else {
        PlayHiddenNotification();
    }
}

Routine UpgradeStation::UpdateNotificationNextFrame()
{
    co_await NextFrame();
    TryUpdateNotification(ArcadeIdleManager::Instance()->CanUpgradeAny());
}

void UpgradeStation::TryUpdateNotification(bool toggle)
{
    // Only a change of state plays anything: with the badge already shown, a further true leaves
    // the pulse alone.
    if (toggle && !m_isShowingNotification) {
        m_isShowingNotification = true;
        PlayAppearNotification();
    } else if (!toggle && m_isShowingNotification) {
        m_isShowingNotification = false;
        PlayDisappearNotification();
    }
}

void UpgradeStation::PlayAppearNotification()
{
    // The callback hands over to the pulse, so TryUpdateNotification needs to start only this one.
    m_notificationAnimatorHelper->Play(
        ANIM_APPEAR, Bind(this, &UpgradeStation::PlayPulseNotification));
}

void UpgradeStation::PlayDisappearNotification()
{
    m_notificationAnimatorHelper->Play(
        ANIM_DISAPPEAR, Bind(this, &UpgradeStation::PlayHiddenNotification));
}

void UpgradeStation::PlayPulseNotification()
{
    m_notificationAnimatorHelper->Play(ANIM_PULSE);
}

void UpgradeStation::PlayHiddenNotification()
{
    m_notificationAnimatorHelper->Play(ANIM_HIDDEN);
}
