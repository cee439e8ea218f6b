#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "world/economy/ArcadeIdleGameEnums.h"

/// One stage of the shop's tutorial. It is started and ended through `ArcadeIdleFTUEManager`, and
/// is saved as complete under the name of its type.
class ArcadeIdleFTUEStage : public BaseBehaviour {
public:
    void Awake() override { SetupFTUE(); }
    /// The routines that guide end with the object, and so does its turn.
    void OnDisable() override { EndTurn(); }

    virtual void SetupFTUE();
    virtual void StartFTUE() = 0;
    virtual bool IsFTUEComplete() const;
    /// An override calls this too.
    virtual void EndFTUE();
    virtual bool CanStartFTUE() const { return !m_isFtueActive && !IsFTUEComplete(); }

protected:
    static void ShowLineFromPlayer(Ref<SceneObject> target);

    /// Until no other stage is guiding the player, nor waiting since before this one.
    Routine WaitForTurn();
    bool HasTurn() const;
    void EndTurn();

    ArcadeIdleGameEnums::FtueStage m_stageType = ArcadeIdleGameEnums::FtueStage::INITIAL_CUSTOMERS;
    bool m_isFtueActive = false;

    COMPONENT(ArcadeIdleFTUEStage, BaseBehaviour, m_stageType);
};
