#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/states/StateMachine.h"

class AnimatorHelper;
class InputController;
class PlayerAnimator;
class Rigidbody;
class VirtualCamera;
class WeaponStackableBank;

/// The shopkeeper, who walks where the joystick points and carries goods from station to station.
class Player : public BaseBehaviour {
public:
    enum class States { HIDE, INTRO, IDLE, MOVEMENT, COUNT };

    void Awake() override;
    void Start() override;
    void Update() override { m_stateMachine.Update(); }
    void FixedUpdate() override { m_stateMachine.FixedUpdate(); }
    void OnDestroy() override;

    Ref<WeaponStackableBank> GetCarriedStack() const { return m_weaponStackableBank; }

private:
    void RegisterStates();
    /// Where the joystick points, as the camera sees the floor.
    Vec3 GetHeading() const;
    void Move();
    void Turn();
    void UpdatePlayerCarryCapacity();

    void GameplayEvents_GameStarted() { m_stateMachine.SetState(States::INTRO); }
    void GameplayEventsOnTogglePlayerCanMoveEvent(bool canMove);
    void UpgradeManager_OnUpgradeUpgraded(const std::string& upgradeID);
    void OnPlayerBankUpdated();
    void OnInputStarted();
    void OnForceConnectionClosed();

    /// It turns; the root does not.
    Ref<SceneObject> m_model;
    Ref<PlayerAnimator> m_playerAnimator;
    Ref<VirtualCamera> m_followCamera;
    Ref<WeaponStackableBank> m_weaponStackableBank;
    Ref<AnimatorHelper> m_fullNotificationAnimatorHelper;

    VXGameplay::StateMachine m_stateMachine { States::COUNT };
    Ref<InputController> m_inputController;
    Ref<Rigidbody> m_rigidbody;
    int m_lastNumGunsHeld = 0;
    /// Held false while a camera show or pop-up has taken control; a touch does not lift it.
    bool m_canMove = true;

    COMPONENT(Player, BaseBehaviour, m_model, m_playerAnimator, m_followCamera,
        m_weaponStackableBank, m_fullNotificationAnimatorHelper);
};
