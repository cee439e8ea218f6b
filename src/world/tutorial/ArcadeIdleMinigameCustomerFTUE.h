#pragma once

#include "world/tutorial/ArcadeIdleFTUEStage.h"

class InteractorFTUE;
class VirtualCamera;

/// Introduces the visitor who starts a level: the camera follows them in, and the banner and a line
/// then lead the player to their counter. It runs for each new visitor until the player has
/// accepted one, each time once the tutorial's earlier steps are done.
class ArcadeIdleMinigameCustomerFTUE : public ArcadeIdleFTUEStage {
public:
    static constexpr int FOLLOW_TIME_MS = 5000;
    /// Longest that the shop may take to go once the level is accepted.
    static constexpr float LEAVING_TIME = 5;

    void StartFTUE() override;
    /// Never, while the settings ask for every visitor to be announced.
    bool IsFTUEComplete() const override;
    void EndFTUE() override;

private:
    Routine Guide();
    /// The turn is kept while the shop makes way for the accepted level.
    Routine LeaveForTheLevel();

    Ref<VirtualCamera> m_minigameCharacterFollowCamera;
    Ref<InteractorFTUE> m_minigameInteractionSpot;
    bool m_isVisitorWaiting = false;

    COMPONENT(ArcadeIdleMinigameCustomerFTUE, ArcadeIdleFTUEStage, m_minigameCharacterFollowCamera,
        m_minigameInteractionSpot);
};
