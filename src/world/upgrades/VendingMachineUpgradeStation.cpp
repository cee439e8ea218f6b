/*
 * Counts the time the player stays on the station and opens a shop popup with a single shop data
 * once the wait is reached. The timer runs in Update only while the station is in use, and
 * stopping the interaction resets it for the next stay.
 */
#include "world/upgrades/VendingMachineUpgradeStation.h"

#include "engine/base/Time.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/events/GameplayEvents.h"
#include "world/upgrades/ArcadeIdleShopPopUp.h"

using VXArcadeIdle::StationInteractor;

void VendingMachineUpgradeStation::StartInteraction(Ref<StationInteractor> interactor)
{
    if (ArcadeIdleManager::IsPlayer(interactor)) {
        Super::StartInteraction(interactor);
    }
}

void VendingMachineUpgradeStation::StopInteraction(Ref<StationInteractor> interactor)
{
    Super::StopInteraction(interactor);
    m_showShopTimer = 0;
    m_wasShopActive = false;
}

void VendingMachineUpgradeStation::Update()
{
    // m_wasShopActive outlasts the popup, so closing the shop while still standing here does not
    // open it again; StopInteraction clears it.
    if (!InUse() || m_shopPopup || m_wasShopActive) {
        return;
    }
    // With a wait of 1 and frames of 0.25, the fourth frame reaches 1 and opens the shop.
    m_showShopTimer += Time::Delta();
    if (m_showShopTimer >= m_idleTimeToTriggerShop) {
        ShowShopPopup();
    }
}

void VendingMachineUpgradeStation::ShowShopPopup()
{
    m_wasShopActive = true;
    GameplayEvents::SendTogglePlayerCanMoveEvent(false);
    m_shopPopup = VXCore::PopUpBase::ShowPopup<ArcadeIdleShopPopUp>(ArcadeIdleShopPopUp::PATH);
    m_shopPopup->Config({ m_vendingMachineShopData });
    m_shopPopup->OnShopClosed.Subscribe(this, &VendingMachineUpgradeStation::OnShopClosed);
}

void VendingMachineUpgradeStation::OnShopClosed()
{
    GameplayEvents::SendTogglePlayerCanMoveEvent(true);
    m_shopPopup = nullptr;
}
