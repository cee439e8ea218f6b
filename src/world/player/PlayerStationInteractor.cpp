#include "world/player/PlayerStationInteractor.h"

#include "world/economy/ArcadeIdleManager.h"
#include "world/goods/GunRackStations.h"
#include "world/player/InputController.h"

void PlayerStationInteractor::Awake()
{
    m_inputController = GetComponentInParent<InputController>();
}

bool PlayerStationInteractor::CanInteractWith(Ref<VXArcadeIdle::Station> stationToInteract) const
{
    return !stationToInteract.As<GunRackCollectionStation>();
}

std::string PlayerStationInteractor::GetClientId() const
{
    return ArcadeIdleManager::PLAYER_CLIENT_ID;
}

bool PlayerStationInteractor::IsMoving() const
{
    return m_inputController->IsUsingInput();
}
