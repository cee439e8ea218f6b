/*
 * Drives the customer along the spline and decides when a stop begins, when it is cleared and when
 * the run is over. A reached spline point leads to the stops on it, which switch the state machine
 * to SHOOTING; enemies that drop out of a stop's list eventually complete it, and that completion
 * sends the customer on or finishes the run. The list of target segments holds the stops not yet
 * cleared, and its becoming empty is what ends the stage. An interstitial can be put between the
 * arrival and the fight at the last stage.
 */
#include "levels/shooter/ShootingCharacterController.h"

#include "ads/game/AdLocations.h"
#include "core/facade/Vexmoor.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/spline/SplineController.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/data/ConfigParams.h"
#include "levels/shooter/Enemy.h"
#include "levels/shooter/EnemyManager.h"
#include "levels/shooter/PlayerStateMoving.h"
#include "levels/shooter/PlayerStateShooting.h"
#include "levels/shooter/ShootingMinigame.h"
#include "world/events/GameplayEvents.h"

using States = ShootingCharacterController::PlayerStates;

void SharpShooterSplineSegment::Start()
{
    m_controlPoint = GetComponent<SplinePoint>();
}

void SharpShooterSplineSegment::CheckContent() const
{
    if (!GetComponent<SplinePoint>()) {
        throw ContentError("a stop belongs on a SplinePoint");
    }
}

void SharpShooterSplineSegment::DeRegisterEnemy(Ref<Enemy> enemy)
{
    // Completion depends on the list being empty, and the exchange lets it be announced once: a
    // repeated call finds m_completed already true.
    std::erase(m_enemies, enemy);
    if (m_enemies.empty() && !std::exchange(m_completed, true)) {
        OnCompleteEvent.Send(this);
    }
}

Vec3 SharpShooterSplineSegment::GetLookDirection() const
{
    if (m_enemies.empty()) {
        return {};
    }
    // Averages the enemy positions. With the stop at the origin and enemies at x = 2 and x = 4,
    // the middle is x = 3 and the result is (1, 0, 0). Height is dropped before the length is
    // taken, so the result stays level and of unit length; a middle directly above the stop gives
    // zero instead of a division by almost nothing.
    Vec3 middle {};
    for (const Ref<Enemy> enemy : m_enemies) {
        middle += enemy->GetObject()->GetPosition();
    }
    middle /= static_cast<float>(m_enemies.size());
    Vec3 direction = middle - GetObject()->GetPosition();
    direction.y = 0;
    const float length = glm::length(direction);
    return length > 1e-5f ? direction / length : Vec3 {};
}

void ShootingCharacterController::CheckContent() const
{
    if (!m_model || !m_cameraHolder || !m_splineController || !m_characterRotator
        || !m_celebrationCamera) {
        throw ContentError("a shooting character needs its model, cameraHolder, splineController, "
                           "characterRotator and celebrationCamera");
    }
    if (!GetComponent<PlayerStateMoving>() || !GetComponent<PlayerStateShooting>()) {
        throw ContentError("a shooting character needs its two states beside it");
    }
}

void ShootingCharacterController::Start()
{
    // The animator is looked up once, so the item needs its customer data by now;
    // ShootingMinigame::Awake supplies it. Without an animator the gestures below are skipped.
    if (const Ref item = GetComponentInChildren<ShootingItemController>()) {
        m_shootingCustomerAnimator = item->ShootingCustomerAnimator();
    }
    m_stateMachine.RegisterState(States::SHOOTING, *GetComponent<PlayerStateShooting>());
    m_stateMachine.RegisterState(States::MOVING, *GetComponent<PlayerStateMoving>());
    m_stateMachine.RegisterState(States::FINISHED, { .onEnter = [this] { EnterFinished(); } });
    m_stateMachine.RegisterState(States::WAITING, {});
    m_stateMachine.SetState(States::WAITING);
    m_splineController->PointReached.Subscribe(
        this, &ShootingCharacterController::OnControlPointReached);
    m_targetSegments = Scenes::FindComponents<SharpShooterSplineSegment>();
}

void ShootingCharacterController::OnDestroy()
{
    if (m_splineController) {
        m_splineController->PointReached.Unsubscribe(
            this, &ShootingCharacterController::OnControlPointReached);
    }
}

void ShootingCharacterController::Update()
{
    // The state runs first, then the spline has the last word on position, so a position set by a
    // state does not last past this call.
    m_stateMachine.Update();
    GetObject()->SetPosition(m_splineController->GetPosition());
}

void ShootingCharacterController::MovePlayer()
{
    m_stateMachine.SetState(States::MOVING);
}

void ShootingCharacterController::TurnAround()
{
    if (m_shootingCustomerAnimator) {
        m_shootingCustomerAnimator->PlayTurn();
    }
}

void ShootingCharacterController::SetNoHeadAnimation()
{
    if (m_shootingCustomerAnimator) {
        m_shootingCustomerAnimator->PlayShootingIdle();
    }
}

bool ShootingCharacterController::IsUncleared(Ref<SplinePoint> point) const
{
    // Cleared stops have been erased from the list, so a match means there is still a fight at
    // this point.
    return std::ranges::any_of(m_targetSegments,
        [point](Ref<SharpShooterSplineSegment> stop) { return stop->ControlPoint() == point; });
}

void ShootingCharacterController::OnControlPointReached(Ref<SplinePoint> point)
{
    const Ref<EnemyStagesController> stages = EnemyManager::Instance()->GetEnemyStagesController();
    if (stages && stages->IsLastStage() && IsUncleared(point)) {
        // A further arrival during or after the interstitial ends here, so the stop is not entered
        // twice through this path.
        if (m_isIntPlaying) {
            return;
        }
        m_isIntPlaying = true;
        GameplayEvents::SendShowingShootingInt();
        // Until the interstitial is over the player stands at the stop with its enemies down.
        m_splineController->SetSpeed(0);
        Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_DURING_SHOOTING,
            Bind(this, [this, point] { ReachStops(point); }));
        return;
    }
    ReachStops(point);
}

void ShootingCharacterController::ReachStops(Ref<SplinePoint> point)
{
    // Loops over a copy, because HandleStageComplete erases from the member and would invalidate
    // the iteration if a stop completed meanwhile.
    for (const Ref<SharpShooterSplineSegment> stop : std::vector(m_targetSegments)) {
        if (stop->ControlPoint() != point) {
            continue;
        }
        stop->OnSegmentReachedEvent.Send();
        m_stateMachine.SetState(States::SHOOTING);
        stop->OnCompleteEvent.Subscribe(this, &ShootingCharacterController::HandleStageComplete);
        m_targetSplineSegment = stop;
    }
}

void ShootingCharacterController::HandleStageComplete(Ref<SharpShooterSplineSegment> stop)
{
    // Only a stop still in the list counts. With three stops, the first two completions leave 2
    // and 1 and lead back to MOVING after the delay; the third leaves 0 and leads to FINISHED.
    if (std::erase(m_targetSegments, stop) > 0) {
        if (!m_targetSegments.empty()) {
            GameplayEvents::SendPlayerFinishedShootingStage();
            m_characterRotator->SetFollowSpline(true);
            StartRoutine(
                CoroutineUtils::Delay(ConfigParams::Instance()->shootingSettings.finishStageDelay,
                    Bind(this, [this] { m_stateMachine.SetState(States::MOVING); })));
        } else {
            // The last-stage event goes out before the ordinary one, so listeners to both know it
            // is the last when the ordinary one arrives.
            GameplayEvents::SendPlayerFinishedLastStageEvent();
            GameplayEvents::SendPlayerFinishedShootingStage();
            m_stateMachine.SetState(States::FINISHED);
        }
    }
    m_targetSplineSegment = {};
}

void ShootingCharacterController::EnterFinished()
{
    m_isFinished = true;
    m_celebrationCamera->SetPriority(CELEBRATION_PRIORITY);
    StartRoutine(CoroutineUtils::Delay(
        CELEBRATION_DELAY, Bind(this, &ShootingCharacterController::Celebrate)));
}

void ShootingCharacterController::Celebrate()
{
    // With an animator, the finish event waits for the end of the celebration clip. Without one it
    // is sent at once, since nothing else here would end the stage.
    if (m_shootingCustomerAnimator) {
        m_shootingCustomerAnimator->PlayCelebration(
            [] { GameplayEvents::SendPlayerFinishedShooting(); });
    } else {
        GameplayEvents::SendPlayerFinishedShooting();
    }
    GameplayEvents::SendShowReticle(false);
    // The customer turns to face the camera that watches the celebration.
    const Vec3 facing =
        m_celebrationCamera->GetObject()->GetPosition() - GetObject()->GetPosition();
    m_characterRotator->SetTargetRot(Maths::LookRotation(facing));
}
