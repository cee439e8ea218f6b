/*
 * Answers a station's questions about the player: who it is, whether it is moving, and which
 * stations it may use, with movement read from the InputController found on this object or above
 * it in Awake.
 */
#include "world/player/PlayerStationInteractor.h"

#include "core/scenes/SceneObjectExtensions.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/goods/GunRackStations.h"
#include "world/player/InputController.h"

void PlayerStationInteractor::Awake()
{
    m_inputController =
        VXCore::SceneObjectExtensions::GetComponentInSelfOrFirstParent<InputController>(
            *GetObject());
}

bool PlayerStationInteractor::CanInteractWith(Ref<VXArcadeIdle::Station> stationToInteract) const
{
    // The cast succeeds only for a rack's collection side, so other kinds of station are allowed.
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
