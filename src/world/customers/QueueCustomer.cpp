/*
 * Drives a shopper from rack to till to exit through a state machine whose steps are ended by
 * arrival, by an animation's callback or by the till being ready. A failed or merely curious visit
 * to a rack loops back to the choice of a rack. The goods move into the customer's own bank while
 * browsing, and the till takes them during the pay animation. The line is shared through
 * ClientQueue, which signals when places change, and CustomerGenerator is told when the customer
 * stops counting and when a VIP is gone.
 */
#include "world/customers/QueueCustomer.h"

#include "core/facade/Vexmoor.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/upgrades/UpgradeManager.h"
#include "levels/data/ConfigParams.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/customers/ArcadeIdleCharacter.h"
#include "world/customers/ClientQueue.h"
#include "world/customers/CustomerGenerator.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/goods/GunRackStations.h"
#include "world/goods/TiltProductionStation.h"
#include "world/offers/MoneyDrop.h"
#include "world/stacks/CurrencyData.h"
#include "world/stacks/WeaponStackableBank.h"
#include "world/stations/DepositStation.h"

using VXGameplay::UpgradeManager;

namespace {

/// How near the end of the line a customer must be to join it.
constexpr float JOINING_DISTANCE = 0.1f;

Ref<GunRackCollectionStation> RackOf(Ref<AIInterestPoint> point)
{
    return point->Station().As<GunRackCollectionStation>();
}

} // namespace

void QueueCustomer::Awake()
{
    Super::Awake();
    // Brings the visuals into line with the flag from the start; the generator may call SetVIP
    // again afterwards.
    SetVIP(m_vip);
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &QueueCustomer::UpgradeUpgraded);
}

void QueueCustomer::OnEnable()
{
    // Hiding the shop for a level has ended the routine.
    if (m_stateMachine && m_stateMachine->IsState(AIStates::MOVEMENT_TORACK)) {
        StartDroppingMoney();
    }
}

void QueueCustomer::Start()
{
    Super::Start();
    UpdateAiCarryCapacity();
    UpdateAgentSpeed();
}

// The clips' names come from the hidden helper and are handed to the model's own helper, so both
// must agree on them. The model's controller is replaced when the model asks for it.
void QueueCustomer::Configure(Ref<ArcadeIdleCharacter> character)
{
    m_gunHolder = character->GunHolder();
    m_stackableBank->SetWeaponHolders(character->WeaponHolders());

    std::vector<std::string> states;
    for (const NamedAnimState& state : m_arcadeIdleAnimHelper->AnimStates()) {
        states.push_back(state.animationName);
    }
    m_animatorHelper = character->AnimatorHelper();
    m_animatorHelper->SetStates(states);
    if (character->ShouldOverrideController()) {
        m_animatorHelper->GetAnimator()->SetController(
            m_arcadeIdleAnimHelper->GetAnimator()->GetController());
    }
}

void QueueCustomer::SetVIP(bool vip)
{
    m_vip = vip;
    m_vipVisuals->SetActive(vip);
}

void QueueCustomer::UpgradeUpgraded(const std::string& upgradeID)
{
    if (upgradeID == ProjectUpgrades::CUSTOMER_SPEED) {
        UpdateAgentSpeed();
    } else if (upgradeID == ProjectUpgrades::CUSTOMER_CAPACITY) {
        UpdateAiCarryCapacity();
    }
}

void QueueCustomer::UpdateAiCarryCapacity()
{
    // The upgrade's value is fractional and a stack is not: 3.7 gives a limit of 4. The same limit
    // is the armful that Browse demands from a rack.
    m_stackableBank->SetStackLimit(Maths::RoundToInt(
        UpgradeManager::Instance()->GetValue(ProjectUpgrades::CUSTOMER_CAPACITY)));
}

void QueueCustomer::UpdateAgentSpeed()
{
    const float speed = UpgradeManager::Instance()->GetValue(ProjectUpgrades::CUSTOMER_SPEED);
    m_navMeshAgent->SetSpeed(speed);
    // Acceleration grows with speed, so a faster customer reaches its pace in the same time: speed
    // 2 gives 10, speed 4 gives 20.
    m_navMeshAgent->SetAcceleration(speed * ACCELERATION_SPEED_MULTI);
}

void QueueCustomer::RegisterStates()
{
    VXGameplay::StateMachine& states = m_stateMachine.emplace(AIStates::SIZE);
    states.RegisterState(AIStates::MOVEMENT_TORACK,
        {
            .onEnter = [this] { WalkToRack(); },
            .onUpdate =
                [this] {
                    if (HasReachedPoint()) {
                        m_stateMachine->SetState(AIStates::WAIT_BROWSING);
                    }
                },
            .onExit =
                [this] {
                    OnFinishedActionMove();
                    // Confines the dropping of money to walks between racks; browsing and queueing
                    // drop none.
                    StopRoutine(m_moneyDropCoroutine);
                },
        });
    states.RegisterState(AIStates::WAIT_BROWSING, { .onEnter = [this] { Browse(); } });
    states.RegisterState(AIStates::PICKUP, { .onEnter = [this] {
        ActionAnimate(ANIM_ARCADEIDLE_GUNPICKUP, Bind(this, &QueueCustomer::TakeItemInHand));
    } });
    states.RegisterState(AIStates::MOVEMENT_TOQUEUE,
        {
            .onEnter =
                [this] {
                    ActionMove(ClientQueue::Reference->GetLastPosition(), ANIM_ARCADEIDLE_WALK_GUN);
                },
            .onUpdate = [this] { FollowEndOfQueue(); },
        });
    states.RegisterState(AIStates::QUEUEING,
        { .onEnter = [this] { JoinQueue(); }, .onUpdate = [this] { WaitInQueue(); } });
    states.RegisterState(AIStates::PAY, { .onEnter = [this] { Pay(); } });
    states.RegisterState(AIStates::LEAVE,
        {
            .onEnter = [this] { Leave(); },
            .onUpdate =
                [this] {
                    if (HasReachedPoint()) {
                        Vanish();
                    }
                },
        });
    states.SetState(AIStates::MOVEMENT_TORACK);
}

// With a setting of 3, a VIP looks at three racks while the count goes from 0 to 3, and may buy at
// the fourth. Ordinary shoppers may buy at their first.
bool QueueCustomer::MayBuy() const
{
    const auto& settings = Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleCustomerSettings;
    return !m_vip || m_stationsBrowsed >= settings.arcadeVIPCustomerRacks;
}

void QueueCustomer::WalkToRack()
{
    WalkToPoint([this] { return Claim(ChooseRack()); }, ANIM_WALK);
    StartDroppingMoney();
}

Ref<AIInterestPoint> QueueCustomer::ChooseRack() const
{
    if (m_vip && MayBuy()) {
        // Only a video refills the VIP rack, so one that is short of an armful would stay so.
        const auto point = AIInterestPoint::GetAvailablePoint(AIInterestPoint::Type::GUN_RACK_VIP);
        // With a limit of 4, a VIP rack holding 3 is passed over and the VIP tries an ordinary
        // rack instead.
        if (point
            && RackOf(point)->GetStackableBank()->CanAfford(
                RackOf(point)->StackedCurrency(), m_stackableBank->GetStackLimit())) {
            return point;
        }
    }
    return AIInterestPoint::GetAvailablePoint(AIInterestPoint::Type::GUN_RACK_CUSTOMER);
}

// Both entering the walk and enabling the object lead here, so the old routine is stopped first;
// otherwise two could drop money at once.
void QueueCustomer::StartDroppingMoney()
{
    StopRoutine(m_moneyDropCoroutine);
    if (m_vip) {
        m_moneyDropCoroutine = StartRoutine(DropMoney());
    }
}

Routine QueueCustomer::DropMoney()
{
    // Has no end of its own: it runs until the routine is stopped or ended from outside.
    while (true) {
        co_await Seconds(ConfigParams::Instance()->arcadeIdleSettingsBlock.moneyDropFrequency);
        // What would fall in the street is held until the shop's floor, where it can be picked up.
        co_await Until(
            [this] { return MoneyDropManager::Instance()->IsOnFloor(GetObject()->GetPosition()); });
        MoneyDropManager::Instance()->Drop(GetObject()->GetPosition());
    }
}

void QueueCustomer::Browse()
{
    const Ref<GunRackCollectionStation> rack = RackOf(GetPoint());
    LookAt(rack->GetObject());
    // Kept in the member because TakeItemInHand needs it after the claim on the rack has been
    // given up.
    m_stackedCurrency = rack->StackedCurrency();

    const int armful = m_stackableBank->GetStackLimit();
    // MayBuy stands first, so a VIP who is still looking around moves no goods. A refused transfer
    // also counts as a rack browsed and sends the customer on to choose again.
    if (MayBuy()
        && rack->GetStackableBank()->TransferCurrencyTo(
            m_stackableBank, m_stackedCurrency, armful)) {
        m_stateMachine->SetState(AIStates::PICKUP);
    } else {
        ++m_stationsBrowsed;
        ActionAnimate(ANIM_ARCADEIDLE_CUSTOMER_LOOK,
            Bind(this, [this] { m_stateMachine->SetState(AIStates::MOVEMENT_TORACK); }));
    }
    // The spot is freed while the animation still plays, so another customer can claim this rack,
    // and before the callback leads to a new claim.
    ReleaseClaim();
}

void QueueCustomer::TakeItemInHand()
{
    // One item is shown in the hand, however large the armful is.
    const Ref<SceneObject> item =
        m_stackedCurrency->visualPrefab.Instantiate(m_gunHolder)->GetObject();
    item->SetLocalPosition({});
    item->SetLocalEulerAngles({});
    m_stateMachine->SetState(AIStates::MOVEMENT_TOQUEUE);
}

void QueueCustomer::FollowEndOfQueue()
{
    // The end of the line shifts as others join or leave, so the destination is set again on each
    // update. The time condition keeps the customer from joining in the first moments of the
    // state, however short the remaining distance reads.
    m_navMeshAgent->SetDestination(ClientQueue::Reference->GetLastPosition());
    if (m_navMeshAgent->GetRemainingDistance() < JOINING_DISTANCE
        && m_stateMachine->GetStateTime() > SHORTEST_WALK) {
        m_stateMachine->SetState(AIStates::QUEUEING);
    }
}

void QueueCustomer::JoinQueue()
{
    // Joining comes before asking for the place, since the index of somebody outside the line is
    // -1.
    ClientQueue::Reference->AddCustomer(this);
    ClientQueue::Reference->UpdateIndex.Subscribe(this, &QueueCustomer::WalkToPlaceInQueue);
    WalkToPlaceInQueue();
}

void QueueCustomer::WalkToPlaceInQueue()
{
    m_queueIndex = ClientQueue::Reference->GetQueueIndex(this);
    ActionMove(ClientQueue::Reference->GetPositionForIndex(m_queueIndex), ANIM_ARCADEIDLE_WALK_GUN);
    m_movingOnQueue = true;
}

void QueueCustomer::WaitInQueue()
{
    if (!IsActionMovementFinished()) {
        return;
    }
    const Ref<ClientQueue> queue = ClientQueue::Reference;
    // The exchange makes the idle pose and the turn happen once per arrival, while the test for
    // paying below repeats on each update. Moving up from place 2 to 1 sets the flag again, and so
    // the customer settles anew.
    if (std::exchange(m_movingOnQueue, false)) {
        m_animatorHelper->Play(ANIM_ARCADEIDLE_IDLE_GUN, {}, 0, false, CROSSFADE);
        FaceTill();
    }
    if (m_queueIndex == 0 && queue->TiltProductionStation()->CanProduce()) {
        m_stateMachine->SetState(AIStates::PAY);
    }
}

void QueueCustomer::FaceTill()
{
    // The line may run along the counter. Those behind look up it.
    const Ref<ClientQueue> queue = ClientQueue::Reference;
    LookAt(m_queueIndex == 0 ? queue->DepositStation()->GetObject() : queue->GetObject());
}

void QueueCustomer::Pay()
{
    const Ref<ClientQueue> queue = ClientQueue::Reference;
    FaceTill();
    // The station learns whether this is a VIP before the interaction starts, so the flag of the
    // previous customer does not carry over. The interaction lasts as long as the animation.
    queue->TiltProductionStation()->SetIsCustomerVIP(m_vip);
    queue->DepositStation()->TryToStartInteraction(m_interactor);
    ActionAnimate(ANIM_ARCADEIDLE_GUN_PAY, Bind(this, [this, queue] {
        queue->DepositStation()->TryToStopInteraction(m_interactor);
        m_stateMachine->SetState(AIStates::LEAVE);
    }));
}

void QueueCustomer::Leave()
{
    // Unsubscribing comes before the removal: a signal that others may move up would otherwise
    // reach the leaver too, and its index would by then be -1.
    ClientQueue::Reference->UpdateIndex.Unsubscribe(this, &QueueCustomer::WalkToPlaceInQueue);
    ClientQueue::Reference->RemoveCustomer(this);
    // The place under the cap is free from here on, so a new shopper can enter while this one
    // walks out.
    CustomerGenerator::Instance()->ReturnQueueCustomer();
    WalkToFreePoint(AIInterestPoint::Type::EXIT, ANIM_ARCADEIDLE_WALK_GUNCASE);
}

// A VIP counts as in the shop until it reaches the exit, so the cooldown starts here and not at
// the till.
void QueueCustomer::Vanish()
{
    if (m_vip) {
        CustomerGenerator::Instance()->VIPLeft();
    }
    GetObject()->Destroy();
}
