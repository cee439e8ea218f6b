#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "world/economy/ArcadeIdleGameEnums.h"

class VirtualCamera;

/// One stage of the shop's tutorial. It is started and ended through `ArcadeIdleFTUEManager`, and
/// is saved as complete under the name of its type.
class ArcadeIdleFTUEStage : public BaseBehaviour {
public:
    /// How long the camera shows where the line leads.
    static constexpr int SHOW_THE_WAY_TIME_MS = 1350;

    void Awake() override { SetupFTUE(); }
    /// The routines that guide end with the object, and so does its turn.
    void OnDisable() override { EndTurn(); }

    virtual void SetupFTUE();
    virtual void StartFTUE() = 0;
    virtual bool IsFTUEComplete() const;
    /// An override calls this too.
    virtual void EndFTUE();
    virtual bool CanStartFTUE() const { return !m_isFtueActive && !IsFTUEComplete(); }

    /// Whether the main camera shows the object's place and all of what it draws.
    static bool IsInView(Ref<SceneObject> object);

protected:
    static void ShowLineFromPlayer(Ref<SceneObject> target);
    /// When the player's view does not show the target, turns `camera` on it for a moment, and
    /// holds the player meanwhile, so that the player sees where the line leads before setting
    /// off.
    Routine ShowTheWay(Ref<VirtualCamera> camera, Ref<SceneObject> target);

    /// Until no other stage is guiding the player, nor waiting since before this one.
    Routine WaitForTurn();
    bool HasTurn() const;
    void EndTurn();

    ArcadeIdleGameEnums::FtueStage m_stageType = ArcadeIdleGameEnums::FtueStage::INITIAL_CUSTOMERS;
    bool m_isFtueActive = false;
    /// While a camera of the stage has the view.
    bool m_isViewAway = false;

    COMPONENT(ArcadeIdleFTUEStage, BaseBehaviour, m_stageType);
};
