#pragma once

#include "world/tutorial/ArcadeIdleFTUEStage.h"

class InteractorFTUE;
class VirtualCamera;

/// Introduces the visitor who starts a level: the camera follows them in, and the banner and a line
/// then lead the player to their counter. It runs for each new visitor until the player has accepted
/// one, each time once the tutorial's earlier steps are done.
class ArcadeIdleMinigameCustomerFTUE : public ArcadeIdleFTUEStage {
public:
    static constexpr int FOLLOW_TIME_MS = 5000;

    void StartFTUE() override;
    /// Never, while the settings ask for every visitor to be announced.
    bool IsFTUEComplete() const override;
    void EndFTUE() override;

private:
    Routine Guide();

    Ref<VirtualCamera> m_minigameCharacterFollowCamera;
    Ref<InteractorFTUE> m_minigameInteractionSpot;
    bool m_isVisitorWaiting = false;
    bool m_isViewAway = false;

    COMPONENT(ArcadeIdleMinigameCustomerFTUE, ArcadeIdleFTUEStage, m_minigameCharacterFollowCamera,
        m_minigameInteractionSpot);
};
