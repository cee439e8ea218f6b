#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/base/Event.h"
#include "world/stations/StationInteractor.h"

#include <vector>

namespace VXArcadeIdle {

/// Whom a station admits.
class StationData : public ConfigAsset {
public:
    int maxConcurrentInteractors = 1;
    /// Without it, a character must stand still for an interaction to start.
    bool allowTransactionOnMove = true;

    CONFIG(StationData, ConfigAsset, maxConcurrentInteractors, allowTransactionOnMove);
};

/// For the one component beside a station that wants to hear who comes and goes.
class IStation {
public:
    virtual void StartInteraction(Ref<Station> station, Ref<StationInteractor> interactor) = 0;
    virtual void StopInteraction(Ref<Station> station, Ref<StationInteractor> interactor) = 0;

protected:
    ~IStation() = default;
};

/// A place where something happens while a character stands at it. A trigger brings the player;
/// other characters ask for themselves.
class Station : public BaseBehaviour {
public:
    Event<Ref<Station>, Ref<StationInteractor>> InteractionStarted;
    Event<Ref<Station>, Ref<StationInteractor>> InteractionStopped;

    void Awake() override;
    void CheckContent() const override;

    /// A refusal is silent, as is asking again for one who is here.
    void TryToStartInteraction(Ref<StationInteractor> interactor);
    void TryToStopInteraction(Ref<StationInteractor> interactor);

    const AssetRef<StationData>& GetStationData() const { return m_stationData; }
    bool InUse() const { return !m_interactors.empty(); }
    bool IsFull() const;
    bool IsInteracting(Ref<StationInteractor> interactor) const;

protected:
    virtual void StartInteraction(Ref<StationInteractor> interactor);
    virtual void StopInteraction(Ref<StationInteractor> interactor);

    /// In order of arrival.
    const std::vector<Ref<StationInteractor>>& GetInteractors() const { return m_interactors; }

private:
    AssetRef<StationData> m_stationData = std::make_shared<StationData>();
    std::vector<Ref<StationInteractor>> m_interactors;
    Ref<IStation> m_iStationer;

    COMPONENT(Station, BaseBehaviour, m_stationData);
};

} // namespace VXArcadeIdle
