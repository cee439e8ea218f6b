#pragma once

#include "world/tutorial/ArcadeIdleFTUEStage.h"

class InteractorFTUE;
class VirtualCamera;

/// Introduces the visitor who starts a level: the camera follows them in, and a line then leads the
/// player to their counter. It runs for each new visitor until the player has accepted one.
class ArcadeIdleMinigameCustomerFTUE : public ArcadeIdleFTUEStage {
public:
    static constexpr int FOLLOW_TIME_MS = 5000;

    void StartFTUE() override;
    /// Never, while the settings ask for every visitor to be announced.
    bool IsFTUEComplete() const override;
    void EndFTUE() override;

private:
    void OnViewBack();

    Ref<VirtualCamera> m_minigameCharacterFollowCamera;
    Ref<InteractorFTUE> m_minigameInteractionSpot;
    bool m_isVisitorWaiting = false;

    COMPONENT(ArcadeIdleMinigameCustomerFTUE, ArcadeIdleFTUEStage, m_minigameCharacterFollowCamera,
        m_minigameInteractionSpot);
};
