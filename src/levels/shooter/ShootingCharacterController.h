#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/states/StateMachine.h"

class CharacterRotator;
class Enemy;
class ShootingCustomerAnimator;
class SplineController;
class SplinePoint;
class VirtualCamera;

/// A stop of the rail, on one of its points: the player halts here until every enemy that fights
/// at it is down. Each stop needs at least one enemy.
class SharpShooterSplineSegment : public BaseBehaviour {
public:
    /// The player has stopped here; the stop's enemies come up.
    Event<> OnSegmentReachedEvent;
    /// Once, when the last enemy is down.
    Event<Ref<SharpShooterSplineSegment>> OnCompleteEvent;

    void Start() override;
    void CheckContent() const override;

    Ref<SplinePoint> ControlPoint() const { return m_controlPoint; }
    const std::vector<Ref<Enemy>>& Enemies() const { return m_enemies; }
    bool IsCompleted() const { return m_completed; }

    void RegisterEnemy(Ref<Enemy> enemy) { m_enemies.push_back(enemy); }
    /// A second call for the same enemy changes nothing.
    void DeRegisterEnemy(Ref<Enemy> enemy);
    /// Level, from the stop towards the middle of its enemies that are still up; zero for none.
    Vec3 GetLookDirection() const;

private:
    Ref<SplinePoint> m_controlPoint;
    std::vector<Ref<Enemy>> m_enemies;
    bool m_completed = false;

    COMPONENT(SharpShooterSplineSegment, BaseBehaviour);
};

/// The customer on the rail: walks it from stop to stop, fights at each, and celebrates after the
/// last. It owns the states that the moving and shooting components beside it fill in.
class ShootingCharacterController : public BaseBehaviour {
public:
    enum class PlayerStates { WAITING, MOVING, SHOOTING, FINISHED, NUM };

    static constexpr float CELEBRATION_DELAY = 0.15f;
    static constexpr int CELEBRATION_PRIORITY = 15;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void CheckContent() const override;

    VXGameplay::StateMachine& StateMachine() { return m_stateMachine; }
    Ref<SceneObject> CameraHolder() const { return m_cameraHolder; }
    Ref<SceneObject> Model() const { return m_model; }
    Ref<SharpShooterSplineSegment> TargetSplineSegment() const { return m_targetSplineSegment; }
    bool isFinished() const { return m_isFinished; }
    Ref<::SplineController> SplineController() const { return m_splineController; }
    Ref<::CharacterRotator> CharacterRotator() const { return m_characterRotator; }
    Ref<ShootingCustomerAnimator> CustomerAnimator() const { return m_shootingCustomerAnimator; }
    bool IsWaiting() const { return m_stateMachine.IsState(PlayerStates::WAITING); }

    void MovePlayer();
    void TurnAround();
    void SetNoHeadAnimation();

private:
    void OnControlPointReached(Ref<SplinePoint> point);
    void ReachStops(Ref<SplinePoint> point);
    void HandleStageComplete(Ref<SharpShooterSplineSegment> stop);
    void EnterFinished();
    void Celebrate();
    bool IsUncleared(Ref<SplinePoint> point) const;

    Ref<SceneObject> m_model;
    Ref<SceneObject> m_cameraHolder;
    Ref<::SplineController> m_splineController;
    Ref<::CharacterRotator> m_characterRotator;
    Ref<VirtualCamera> m_celebrationCamera;

    Ref<ShootingCustomerAnimator> m_shootingCustomerAnimator;
    std::vector<Ref<SharpShooterSplineSegment>> m_targetSegments;
    VXGameplay::StateMachine m_stateMachine { PlayerStates::NUM };
    bool m_isFinished = false;
    Ref<SharpShooterSplineSegment> m_targetSplineSegment;
    /// Never cleared: the interstitial is offered once a stage.
    bool m_isIntPlaying = false;

    COMPONENT(ShootingCharacterController, BaseBehaviour, m_model, m_cameraHolder,
        m_splineController, m_characterRotator, m_celebrationCamera);
};
