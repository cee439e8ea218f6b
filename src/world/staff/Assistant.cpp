/*
 * Runs a worker round a loop of states: walk to a production point, make guns until the stack is
 * full, walk to a rack point, unload, and start over. A walking state claims a point, and the
 * working state after it holds that claim until it exits. Speed and capacity come from upgrades
 * and are set again after any upgrade.
 */
#include "world/staff/Assistant.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/upgrades/UpgradeManager.h"
#include "levels/data/ConfigParams.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/stacks/WeaponStackableBank.h"
#include "world/stations/DepositStation.h"

using VXArcadeIdle::DepositStation;
using VXGameplay::UpgradeManager;

void Assistant::Awake()
{
    Super::Awake();
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &Assistant::UpgradeUpgraded);
}

void Assistant::Start()
{
    Super::Start();
    SetUpgrades();
}

bool Assistant::CanInteractWith(Ref<VXArcadeIdle::Station> station) const
{
    return bool(station.As<DepositStation>());
}

void Assistant::SetUpgrades()
{
    // Sets absolute values, so a run for an unrelated upgrade does no harm.
    const Ref<UpgradeManager> upgrades = UpgradeManager::Instance();
    m_navMeshAgent->SetSpeed(upgrades->GetValue(ProjectUpgrades::UPGRADE_ASSISTANT_SPEED));
    m_stackableBank->SetStackLimit(
        Maths::Saturate<int>(upgrades->GetValue(ProjectUpgrades::UPGRADE_ASSISTANT_CAPACITY)));
}

void Assistant::RegisterStates()
{
    using enum AssistantAIStates;
    VXGameplay::StateMachine& states = m_stateMachine.emplace(SIZE);
    states.RegisterState(
        MOVEMENT_TOPRODUCTION, WalkState(AIInterestPoint::Type::GUN_PRODUCTION, PRODUCING));
    states.RegisterState(PRODUCING,
        {
            .onEnter =
                [this] {
                    LookAt(GetPoint()->Station()->GetObject());
                    BeginNextGun();
                },
            .onUpdate = [this] { Produce(); },
            .onExit = [this] { ReleaseClaim(); },
        });
    states.RegisterState(
        MOVEMENT_TORACK, WalkState(AIInterestPoint::Type::GUN_RACK_ASSISTANT, RACKING));
    states.RegisterState(RACKING,
        {
            .onEnter = [this] { ActionAnimate(ANIM_ARCADEIDLE_PAY); },
            .onUpdate = [this] { StockRack(); },
            .onExit =
                [this] {
                    // The station is reached through the claimed point, so the interaction ends
                    // before the claim is released.
                    GetPoint()->Station()->TryToStopInteraction(m_interactor);
                    ReleaseClaim();
                },
        });
    states.SetState(MOVEMENT_TOPRODUCTION);
}

VXGameplay::StateMachine::Callbacks Assistant::WalkState(
    AIInterestPoint::Type type, AssistantAIStates next)
{
    // Captures `type` by value, because the callbacks run after this call has returned.
    const PointChoice claimOne = [this, type] {
        return Claim(AIInterestPoint::GetAvailablePoint(type));
    };
    return {
        .onEnter = [this, claimOne] { WalkToPoint(claimOne, ANIM_WALK); },
        .onUpdate =
            [this, next] {
                if (HasReachedPoint()) {
                    m_stateMachine->SetState(next);
                }
            },
        .onExit = [this] { OnFinishedActionMove(); },
    };
}

void Assistant::BeginNextGun()
{
    m_timeStamp = Time::SinceSceneLoad();
    ActionAnimate(ANIM_ARCADEIDLE_GUNPICKUP);
}

void Assistant::Produce()
{
    const float delay = ConfigParams::Instance()->arcadeIdleSettingsBlock.assistantProductionDelay;
    // Checked before the timer, so a full stack gets no further gun.
    if (m_stackableBank->ReachedLimit()) {
        m_stateMachine->SetState(AssistantAIStates::MOVEMENT_TORACK);
    } else if (Time::SinceSceneLoad() - m_timeStamp > delay) {
        // With a delay of 2 and a start at 10, the gun is added on the first update after 12. The
        // next one is timed from that update, so an overshoot is not carried over.
        m_stackableBank->AddCurrency(m_currency, 1);
        BeginNextGun();
    }
}

void Assistant::StockRack()
{
    const Ref<DepositStation> rack = GetPoint()->Station().As<DepositStation>();
    rack->TryToStartInteraction(m_interactor);
    // Empty hands are checked first: with nothing left to give, a full rack no longer matters.
    if (m_stackableBank->GetCurrencyAmount(m_currency) == 0) {
        m_stateMachine->SetState(AssistantAIStates::MOVEMENT_TOPRODUCTION);
    } else if (rack->GetStackableBank()->ReachedLimit()) {
        // Guns are left over. Leaving this state releases the claim, and the walk then claims an
        // available rack point anew.
        m_stateMachine->SetState(AssistantAIStates::MOVEMENT_TORACK);
    }
}
