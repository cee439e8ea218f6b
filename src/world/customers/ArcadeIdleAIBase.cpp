/*
 * Turns the walks of the characters' states into animator and navigation calls. `WalkToPoint`
 * stores how to choose a spot and tries at once; `HasReachedPoint`, asked each frame, tries again
 * until one is found and then waits for arrival. Claims are kept apart from walks, so a spot can
 * stay claimed after the character has set off for another.
 */
#include "world/customers/ArcadeIdleAIBase.h"

#include "core/animation/AnimatorHelper.h"
#include "engine/navigation/NavMeshAgent.h"

void ArcadeIdleAIBase::Awake()
{
    m_animatorHelper = GetComponentInChildren<AnimatorHelper>();
    m_navMeshAgent = GetComponent<NavMeshAgent>();
}

void ArcadeIdleAIBase::LookAt(Ref<SceneObject> target)
{
    const Vec3 direction =
        Maths::ProjectOnPlane(target->GetPosition() - GetObject()->GetPosition(), Maths::UP);
    // A target straight above or below leaves no horizontal direction, and the character keeps its
    // facing.
    if (Maths::Normalised(direction) != Vec3(0)) {
        GetObject()->SetForward(direction);
    }
}

void ArcadeIdleAIBase::ActionMove(Vec3 position, std::string_view walkAnim)
{
    // A speed of 3 plays the walk at 1.5; from a speed of 5 upwards it stays at 2.5.
    m_animatorHelper->SetAnimatorSpeed(
        std::min(m_navMeshAgent->GetSpeed() * WALK_SPEED_MULTI, MAX_WALK_SPEED_ANIM));
    m_animatorHelper->Play(walkAnim, {}, 0, false, CROSSFADE);
    m_navMeshAgent->SetDestination(position);
}

void ArcadeIdleAIBase::OnFinishedActionMove()
{
    if (m_animatorHelper) {
        m_animatorHelper->SetAnimatorSpeed(1);
    }
}

bool ArcadeIdleAIBase::IsActionMovementFinished() const
{
    return m_navMeshAgent->GetRemainingDistance() <= m_navMeshAgent->GetStoppingDistance()
        && m_stateMachine->GetStateTime() > SHORTEST_WALK;
}

void ArcadeIdleAIBase::ActionAnimate(std::string_view animation, Callback callback)
{
    m_animatorHelper->Play(animation, std::move(callback));
}

void ArcadeIdleAIBase::WalkToPoint(PointChoice choose, std::string_view walkAnim)
{
    m_choosePoint = std::move(choose);
    m_walkAnim = walkAnim;
    if (!TryToSetOff()) {
        // Drops the path of an earlier walk, which would otherwise carry the character along while
        // it plays its idle.
        m_navMeshAgent->ResetPath();
        ActionAnimate(ANIM_CUSTOMER_IDLE);
    }
}

void ArcadeIdleAIBase::WalkToFreePoint(AIInterestPoint::Type type, std::string_view walkAnim)
{
    WalkToPoint([type] { return AIInterestPoint::GetAvailablePoint(type); }, walkAnim);
}

bool ArcadeIdleAIBase::HasReachedPoint()
{
    return (m_point || TryToSetOff()) && IsActionMovementFinished();
}

bool ArcadeIdleAIBase::TryToSetOff()
{
    m_point = m_choosePoint();
    if (m_point) {
        ActionMove(m_point->GetObject()->GetPosition(), m_walkAnim);
    }
    return bool(m_point);
}

Ref<AIInterestPoint> ArcadeIdleAIBase::Claim(Ref<AIInterestPoint> point)
{
    // Only one claim is remembered, so an earlier one has to be released before this call.
    m_claimedPoint = point;
    if (point) {
        point->SetOccupied(true);
    }
    return point;
}

void ArcadeIdleAIBase::ReleaseClaim()
{
    if (const Ref<AIInterestPoint> point = std::exchange(m_claimedPoint, {})) {
        point->SetOccupied(false);
    }
}
