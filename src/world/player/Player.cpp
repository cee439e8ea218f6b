/*
 * Steers the player and reacts to the stack of guns carried. A state machine goes between standing
 * and walking by the controller's input; while walking, updates turn the model and fixed updates
 * set the body's velocity, both from the same camera-based heading. Stack updates drive the
 * haptics, the pickup count, the holding pose and the full notice. Input is switched by the
 * can-move event and by the connection check at the start of a touch.
 */
#include "world/player/Player.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/facade/Zuvadiri.h"
#include "engine/base/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/events/GameCoreEvents.h"
#include "framework/upgrades/UpgradeManager.h"
#include "levels/cameras/CameraManager.h"
#include "levels/data/ConfigParams.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/events/GameplayEvents.h"
#include "world/player/InputController.h"
#include "world/player/PlayerAnimator.h"
#include "world/stacks/WeaponStackableBank.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"

using VXGameCore::GameCoreEvents;
using VXGameplay::UpgradeManager;

namespace {

constexpr std::string_view ANIM_NOTIFICATION = "Notification";
/// A direction whose squared length is less than this is none.
constexpr float VECTOR_EQUAL_MIN = 0.0001f;

const ArcadeIdleSettingsBlock& Settings()
{
    return ConfigParams::Instance()->arcadeIdleSettingsBlock;
}

Vec3 AlongFloor(Vec3 direction)
{
    // Dropping y before normalising keeps a tilted camera's direction at full length: (0, -0.8,
    // 0.6) becomes (0, 0, 1).
    return Maths::Normalised(Vec3(direction.x, 0, direction.z));
}

} // namespace

void Player::Awake()
{
    m_inputController = GetComponent<InputController>();
    m_rigidbody = GetComponent<Rigidbody>();
    ArcadeIdleManager::Instance()->RegisterArcadeIdlePlayer(this);

    GameCoreEvents::GameStarted.Subscribe(this, &Player::GameplayEvents_GameStarted);
    GameplayEvents::TogglePlayerCanMoveEvent.Subscribe(
        this, &Player::GameplayEventsOnTogglePlayerCanMoveEvent);
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &Player::UpgradeManager_OnUpgradeUpgraded);
    m_inputController->ListenToInputStarted(Bind(this, &Player::OnInputStarted));
}

void Player::OnDestroy()
{
    GameCoreEvents::GameStarted.UnsubscribeAll(this);
    GameplayEvents::TogglePlayerCanMoveEvent.UnsubscribeAll(this);
    UpgradeManager::UpgradeUpgraded.UnsubscribeAll(this);
}

void Player::Start()
{
    // The states must be registered before the first one is set.
    RegisterStates();
    m_stateMachine.SetState(States::IDLE);

    constexpr auto FOLLOW = CameraManager::CameraType::ARCADE_IDLE_PLAYER_FOLLOW;
    CameraManager::Instance()->RegisterNewCamera(m_followCamera, FOLLOW);
    CameraManager::Instance()->EnableCamera(FOLLOW);

    // Not sooner, or each gun that the stack restores as it wakes would count as collected.
    m_weaponStackableBank->StackableBankUpdated.Subscribe(this, &Player::OnPlayerBankUpdated);
    // The limit comes first, since the call below compares the count with it.
    UpdatePlayerCarryCapacity();
    // Called once by hand, as updates from before the subscription went unheard and the pose must
    // fit the guns already held.
    OnPlayerBankUpdated();
}

void Player::RegisterStates()
{
    // Move leaves its last velocity on the body, which could otherwise glide on after the input
    // ends.
    const auto halt = [this] { m_rigidbody->SetVelocity({}); };
    const auto stand = [this, halt] {
        m_playerAnimator->PlayIdle();
        halt();
    };
    const auto awaitInput = [this] {
        if (m_inputController->IsUsingInput()) {
            m_stateMachine.SetState(States::MOVEMENT);
        }
    };
    // Has no update, so input does not bring the player out of hiding.
    m_stateMachine.RegisterState(States::HIDE, { .onEnter = halt });
    m_stateMachine.RegisterState(
        States::INTRO, { .onEnter = [this] { m_stateMachine.SetState(States::IDLE); } });
    m_stateMachine.RegisterState(States::IDLE, { .onEnter = stand, .onUpdate = awaitInput });
    // Turn decides when walking ends; Move just skips a step without input.
    m_stateMachine.RegisterState(States::MOVEMENT,
        { .onEnter = [this] { m_playerAnimator->PlayWalk(); },
            .onUpdate = [this] { Turn(); },
            .onFixedUpdate = [this] { Move(); } });
}

Vec3 Player::GetHeading() const
{
    const Ref<SceneObject> camera = m_followCamera->GetObject();
    // Normalised, so a slight push walks as fast as a full one: (0, 0, 0.5) becomes (0, 0, 1), the
    // camera's forward along the floor.
    const Vec3 input = Maths::Normalised(m_inputController->GetInput());
    return input.x * AlongFloor(camera->GetRight()) + input.z * AlongFloor(camera->GetForward());
}

void Player::Move()
{
    if (m_inputController->IsUsingInput()) {
        const Vec3 velocity = GetHeading() * Settings().playerMovementSpeed;
        // Gravity's y serves as a steady downward speed, so a fall does not build up from step to
        // step.
        m_rigidbody->SetVelocity({ velocity.x, Physics::GetGravity().y, velocity.z });
    }
}

void Player::Turn()
{
    // Entering idle also stops the body.
    if (!m_inputController->IsUsingInput()) {
        m_stateMachine.SetState(States::IDLE);
    } else if (const Vec3 heading = GetHeading();
        Maths::LengthSquared(heading) >= VECTOR_EQUAL_MIN) {
        // Only the model turns, not the body. Scaling by the frame time keeps the pace even: a
        // speed of 500 and a frame of 0.02 s allow a step of 10. A heading near zero is skipped
        // above, as it gives no direction to look in.
        m_model->SetRotation(Maths::RotateTowards(m_model->GetRotation(),
            Maths::LookRotation(heading), Settings().playerRotationSpeed * Time::Delta()));
    }
}

void Player::UpdatePlayerCarryCapacity()
{
    // The upgrade's value may be fractional, while the limit is whole: 7.6 becomes 8.
    m_weaponStackableBank->SetStackLimit(Maths::RoundToInt(
        UpgradeManager::Instance()->GetValue(ProjectUpgrades::UPGRADE_PLAYER_CARRY_CAPACITY)));
}

void Player::UpgradeManager_OnUpgradeUpgraded(const std::string& upgradeID)
{
    if (upgradeID == ProjectUpgrades::UPGRADE_PLAYER_CARRY_CAPACITY) {
        UpdatePlayerCarryCapacity();
    }
}

void Player::GameplayEventsOnTogglePlayerCanMoveEvent(bool canMove)
{
    // Kept apart from the controller's own switch, which the connection check also turns off. It
    // is the value to go back to afterwards.
    m_canMove = canMove;
    m_inputController->ToggleInput(canMove);
}

void Player::OnPlayerBankUpdated()
{
    const int numHeld = m_weaponStackableBank->GetNumStacked();
    Vexmoor::TriggerHaptics(HapticType::LIGHT);
    // The exchange stores the new count and hands back the old one: 3 to 4 is a pickup, 4 to 3 is
    // not.
    if (numHeld > std::exchange(m_lastNumGunsHeld, numHeld)) {
        Vexmoor::IncrementAndSetInt("total_guns_collected");
    }
    m_playerAnimator->UpdateWeaponHoldingLayers(numHeld, m_weaponStackableBank->GetMaxVisuals());

    // Each update that ends at the limit shows the notice again, and it hides itself when its clip
    // is over.
    if (numHeld == m_weaponStackableBank->GetStackLimit()) {
        const Ref<SceneObject> notice = m_fullNotificationAnimatorHelper->GetObject();
        notice->SetActive(true);
        m_fullNotificationAnimatorHelper->Play(
            ANIM_NOTIFICATION, Bind(notice, [notice] { notice->SetActive(false); }));
    }
}

void Player::OnInputStarted()
{
    // Until this tutorial stage is complete, a touch makes no check and leaves the input as it is.
    if (ArcadeIdleFTUEManager::Instance()->IsFTUEStageComplete(
            ArcadeIdleGameEnums::FtueStage::INITIAL_CUSTOMERS)) {
        const bool canPlay = Vexmoor::CheckCanPlay(Bind(this, &Player::OnForceConnectionClosed));
        // Both must hold, or a passed check would give back steering that the can-move event took
        // away. The controller reports touches even while input is off, so each new touch checks
        // again and can restore it.
        m_inputController->ToggleInput(canPlay && m_canMove);
    }
}

void Player::OnForceConnectionClosed()
{
    // In airplane mode the input stays as the check left it, and a later touch can try again.
    if (!VXCore::Zuvadiri::Core()->IsAirplaneMode()) {
        m_inputController->ToggleInput(m_canMove);
    }
}
