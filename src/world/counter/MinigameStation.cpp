/*
 * Opens the level offer when the player and a ready visitor meet at the counter, and holds the
 * player still while it is up. `StartInteraction` tries at once and `Update` tries again each
 * frame until an offer has been made. `OnShopClosed` drops the pop-up but leaves
 * `m_minigameStarted` set, which is why a refused offer does not reopen under a player who stays.
 */
#include "world/counter/MinigameStation.h"

#include "core/facade/Vexmoor.h"
#include "levels/data/StageData.h"
#include "levels/flow/LevelManager.h"
#include "world/counter/ArcadeIdleMinigamePopUp.h"
#include "world/customers/CustomerGenerator.h"
#include "world/customers/MinigameCustomer.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/events/GameplayEvents.h"
#include "world/stations/StationInteractor.h"

using VXArcadeIdle::Station;
using VXArcadeIdle::StationInteractor;

void MinigameStation::Awake()
{
    GameplayEvents::ArcadeIdleActivated.Subscribe(this, [this] { m_minigameStarted = false; });
}

void MinigameStation::Update()
{
    if (m_stationInteractor && !m_minigameStarted) {
        m_minigameStarted = TryStartMinigame();
    }
}

void MinigameStation::StartInteraction(Ref<Station> /*station*/, Ref<StationInteractor> interactor)
{
    if (ArcadeIdleManager::IsPlayer(interactor)) {
        m_stationInteractor = interactor;
        m_minigameStarted = TryStartMinigame();
    }
}

void MinigameStation::StopInteraction(Ref<Station> /*station*/, Ref<StationInteractor> interactor)
{
    if (!ArcadeIdleManager::IsPlayer(interactor)) {
        return;
    }
    m_stationInteractor = nullptr;
    // A local reference is needed because `OnShopClosed` empties the field. It also unsubscribes,
    // so closing the pop-up afterwards cannot call it a second time.
    if (const Ref<ArcadeIdleMinigamePopUp> popUp = m_minigamePopUp) {
        OnShopClosed();
        popUp->OnClosedPopUpPressed();
        m_minigameStarted = false;
    }
}

bool MinigameStation::TryStartMinigame()
{
    const Ref<MinigameCustomer> visitor = CustomerGenerator::Instance()->MinigameCustomer();
    if (!visitor || !visitor->ReadyForMinigame() || m_minigamePopUp) {
        return false;
    }
    const AssetRef<CustomerData> customerData = GetMinigameCustomerData();
    // With no customer for this stage the visitor is sent off. Answering false keeps `Update`
    // trying, so a later visitor can still bring an offer.
    if (!customerData) {
        visitor->Dispatch(MinigameCustomer::Feedback::BAD);
        return false;
    }
    m_minigamePopUp =
        VXCore::PopUpBase::ShowPopup<ArcadeIdleMinigamePopUp>(ArcadeIdleMinigamePopUp::PATH);
    m_minigamePopUp->Config(customerData);
    m_minigamePopUp->OnShopClosed.Subscribe(this, &MinigameStation::OnShopClosed);
    GameplayEvents::SendTogglePlayerCanMoveEvent(false);
    return true;
}

AssetRef<CustomerData> MinigameStation::GetMinigameCustomerData()
{
    const AssetRef<StageData> stage =
        LevelManager::Instance()->FindStageData(Vexmoor::CurrentLevel(), Vexmoor::CurrentStage());
    return stage ? stage->TryGetCustomerData() : nullptr;
}

void MinigameStation::OnShopClosed()
{
    GameplayEvents::SendTogglePlayerCanMoveEvent(true);
    std::exchange(m_minigamePopUp, {})->OnShopClosed.UnsubscribeAll(this);
}
