#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "world/stations/Station.h"

class ArcadeIdleMinigamePopUp;
class CustomerData;

/// The player's side of the counter at which a level begins. It makes its offer when both the
/// player and the visitor are there; one that is turned down comes again only after stepping off.
class MinigameStation : public BaseBehaviour, public VXArcadeIdle::IStation {
public:
    void Awake() override;
    void Update() override;

    void StartInteraction(Ref<VXArcadeIdle::Station> station,
        Ref<VXArcadeIdle::StationInteractor> interactor) override;
    void StopInteraction(Ref<VXArcadeIdle::Station> station,
        Ref<VXArcadeIdle::StationInteractor> interactor) override;

private:
    static AssetRef<CustomerData> GetMinigameCustomerData();

    bool TryStartMinigame();
    void OnShopClosed();

    Ref<VXArcadeIdle::StationInteractor> m_stationInteractor;
    Ref<ArcadeIdleMinigamePopUp> m_minigamePopUp;
    bool m_minigameStarted = false;

    COMPONENT(MinigameStation, BaseBehaviour);
};
