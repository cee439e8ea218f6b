#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "world/stations/Station.h"

#include <string>

namespace VXArcadeIdle {
class StackableBank;
}

/// Highlights the station of its own object until that is first used, once in the life of a save.
class InteractorFTUE : public BaseBehaviour, public VXArcadeIdle::IStation {
public:
    void Start() override { m_particleFtueVisuals->SetActive(m_ftueIsActive); }
    void CheckContent() const override;

    void ShowVisuals();
    std::string GetSavingID() const;

    void StartInteraction(Ref<VXArcadeIdle::Station> station,
        Ref<VXArcadeIdle::StationInteractor> interactor) override;
    void StopInteraction(Ref<VXArcadeIdle::Station> /*station*/,
        Ref<VXArcadeIdle::StationInteractor> /*interactor*/) override
    {
    }

private:
    void OnInteractionComplete();

    Ref<SceneObject> m_particleFtueVisuals;
    /// If there is one, its id is the saving id.
    Ref<VXArcadeIdle::StackableBank> m_stackableBank;
    std::string m_overrideID;
    bool m_ftueIsActive = false;

    COMPONENT(InteractorFTUE, BaseBehaviour, m_particleFtueVisuals, m_stackableBank, m_overrideID);
};
