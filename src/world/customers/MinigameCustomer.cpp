/*
 * Runs the minigame visitor through a state machine: it walks to the counter, waits there, reacts
 * once dispatched, then walks to an exit. Config must supply the model before Start, which uses
 * the model's animator. Dispatching may come from outside at a time when the states do not exist
 * yet, so one variant waits for them. On reaching the exit the visitor reports to
 * CustomerGenerator, which begins the wait for the next one.
 */
#include "world/customers/MinigameCustomer.h"

#include "core/animation/AnimatorHelper.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/data/CustomerData.h"
#include "world/customers/CustomerGenerator.h"

using PointType = AIInterestPoint::Type;

void MinigameCustomer::Config(const AssetRef<CustomerData>& customerData)
{
    customerData->characterModel.Instantiate(m_characterContainer);
    // Looked up after the model is created, because the helper is found among the children.
    m_animatorHelper = GetComponentInChildren<AnimatorHelper>();
}

void MinigameCustomer::Start()
{
    Super::Start();
    m_animatorHelper->GetAnimator()->SetController(m_overrideArcadeIdleController);
    constexpr std::array STATES { ANIM_VIP_IDLE, ANIM_CUSTOMER_IDLE, ANIM_WALK, ANIM_ARCADEIDLE_PAY,
        ANIM_ARCADEIDLE_CUSTOMER_LOOK };
    m_animatorHelper->SetStates({ STATES.begin(), STATES.end() });
}

void MinigameCustomer::RegisterStates()
{
    VXGameplay::StateMachine& states = m_stateMachine.emplace(AIStates::SIZE);
    states.RegisterState(AIStates::MOVEMENT_TOQUEUE,
        {
            .onEnter = [this] { WalkToFreePoint(PointType::MINIGAME_TILT, ANIM_WALK); },
            .onUpdate =
                [this] {
                    if (HasReachedPoint()) {
                        m_stateMachine->SetState(AIStates::WAITING);
                    }
                },
            .onExit = [this] { OnFinishedActionMove(); },
        });
    states.RegisterState(AIStates::WAITING, { .onEnter = [this] {
        ActionAnimate(ANIM_VIP_IDLE);
        FaceCounter();
    } });
    states.RegisterState(AIStates::REACTING, { .onEnter = [this] {
        // The dispatch may come while the visitor is still walking, so the path is dropped before
        // the animation plays. LEAVE follows from the animation's callback.
        m_navMeshAgent->ResetPath();
        ActionAnimate(
            ANIM_ARCADEIDLE_PAY, Bind(this, [this] { m_stateMachine->SetState(AIStates::LEAVE); }));
    } });
    states.RegisterState(AIStates::LEAVE,
        {
            .onEnter = [this] { WalkToFreePoint(PointType::EXIT, ANIM_WALK); },
            .onUpdate =
                [this] {
                    if (HasReachedPoint()) {
                        MinigameCustomerLeft();
                    }
                },
        });
    states.SetState(AIStates::MOVEMENT_TOQUEUE);
}

// Also false before the states are registered.
bool MinigameCustomer::ReadyForMinigame() const
{
    return m_stateMachine && m_stateMachine->IsState(AIStates::WAITING);
}

void MinigameCustomer::Dispatch(Feedback feedback)
{
    m_reaction = feedback;
    m_stateMachine.value().SetState(AIStates::REACTING);
}

void MinigameCustomer::DispatchWhenPossible(Feedback feedback)
{
    StartRoutine(DispatchOnceStarted(feedback));
}

Routine MinigameCustomer::DispatchOnceStarted(Feedback feedback)
{
    // RegisterStates fills the state machine; until then Dispatch has nothing to switch.
    co_await Until([this] { return m_stateMachine.has_value(); });
    Dispatch(feedback);
}

// Without an available point the visitor stays where it is and does not turn.
void MinigameCustomer::TeleportToTillPoint()
{
    if (const auto point = AIInterestPoint::GetAvailablePoint(PointType::MINIGAME_TILT)) {
        m_navMeshAgent->Warp(point->Object()->GetPosition());
        StartRoutine(CoroutineUtils::WaitFrames(1, Bind(this, &MinigameCustomer::FaceCounter)));
    }
}

void MinigameCustomer::FaceCounter()
{
    if (const auto point = AIInterestPoint::GetAvailablePoint(PointType::MINIGAME_TILT)) {
        LookAt(point->Object());
    }
}

void MinigameCustomer::MinigameCustomerLeft()
{
    // The wait for the next visitor counts from this moment, when the exit is reached, and not
    // from the dispatch.
    CustomerGenerator::Instance()->OnMinigameCustomerLeft();
    GetObject()->Destroy();
}
