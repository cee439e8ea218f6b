/*
 * Runs the opening lessons as one chain of routines: Teach awaits selling, a look at where guns
 * are made, and refilling, then ends the stage through the manager and goes on to buying. The
 * selling, refilling and buying lessons point the line, set the banner and wait for a change in
 * the shop's state, not for an input. A saved rack flag and the rack's stock choose where a
 * restart resumes, while m_isBuyingToTeach lets the buying lesson start again after the object was
 * disabled.
 */
#include "world/tutorial/ArcadeIdleInitialCustomersFtue.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/animation/Tweens.h"
#include "engine/base/TextFormat.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/bank/BaseBank.h"
#include "levels/cameras/CameraManager.h"
#include "world/areas/ArcadeIdleArea.h"
#include "world/customers/ClientQueue.h"
#include "world/customers/CustomerGenerator.h"
#include "world/events/GameplayEvents.h"
#include "world/stacks/StackableBank.h"
#include "world/stacks/WeaponStackableBank.h"
#include "world/stations/PurchasableStation.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"
#include "world/tutorial/InteractorFTUE.h"

namespace {

constexpr char TEXT_WORK_THE_TILL[] = "ArcadeIdle.FTUEstring1";
constexpr char TEXT_COLLECT_GUNS[] = "ArcadeIdle.FTUEstring2";
constexpr char TEXT_FILL_THE_RACK[] = "ArcadeIdle.FTUEstring3";
constexpr char TEXT_SOLD_OUT[] = "ArcadeIdle.FTUEstring4";
constexpr char TEXT_GRAB_THE_CASH[] = "ArcadeIdle.FTUEGrabCash";
constexpr char TEXT_NEXT_CUSTOMER[] = "ArcadeIdle.FTUENextCustomer";
constexpr char TEXT_BUY_ON_A_TILE[] = "ArcadeIdle.FTUEBuyOnATile";
constexpr char NO_TEXT[] = "";

int64_t GetCash()
{
    return VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->FetchCurrentMoney();
}

/// Ends one interval after the first look that finds it done, which lets the player see it happen.
Routine Poll(std::function<bool()> isDone)
{
    bool wasDone = false;
    while (!wasDone) {
        wasDone = isDone();
        co_await Seconds(ArcadeIdleInitialCustomersFtue::QUERY_BANK_TIME);
    }
}

} // namespace

void ArcadeIdleInitialCustomersFtue::StartFTUE()
{
    m_isFtueActive = true;
    ShowHiddenObjects(false);
    m_gunCollectionSpotParent->SetActive(false);

    // Until the flag is saved, each start resets the rack to its opening stock, so a half-sold
    // rack does not carry over. Afterwards the rack is left as found: if it is empty, Teach goes
    // straight to the collection spot; with 3 guns in it, selling is taught again.
    if (!ArcadeIdleFTUEManager::IsFlagSet(GetRackFlag())) {
        m_initialGunRackBank->WipeBankData();
        m_initialGunRackBank->AddCurrency(m_gunCurrencyData, m_numGunsToStartWith, {}, true);
    }
    // A rack refilled before a restart sells to the first customers again.
    StartRoutine(Teach(m_initialGunRackBank->GetCurrencyAmount(m_gunCurrencyData) == 0));
}

void ArcadeIdleInitialCustomersFtue::EndFTUE()
{
    Super::EndFTUE();
    m_ulockArea->TogglePurchaseStation(!m_ulockArea->IsUnlocked());
    ShowHiddenObjects(true);
}

std::string ArcadeIdleInitialCustomersFtue::GetRackFlag() const
{
    return ToText(m_stageType) + GUN_RACK_SUBKEY;
}

void ArcadeIdleInitialCustomersFtue::ShowHiddenObjects(bool show)
{
    for (const Ref<SceneObject>& object : m_hiddenObjects) {
        object->SetActive(show);
    }
}

Routine ArcadeIdleInitialCustomersFtue::Teach(bool skipToCollection)
{
    // One turn covers selling and refilling alike, so no other stage takes the line or banner
    // between them.
    co_await WaitForTurn();
    if (skipToCollection) {
        RevealCollectionSpot();
    } else {
        co_await TeachSelling();
        co_await ShowWhereGunsAreMade();
    }
    co_await TeachRefilling();

    co_await Seconds(END_FTUE_DELAY);
    // The visitor who comes now is introduced first; buying is taught after.
    EndTurn();
    // Set before the stage ends, so that if the shop is disabled from here on, OnEnable takes up
    // the buying lesson; Teach itself ends with the object.
    m_isBuyingToTeach = true;
    ArcadeIdleFTUEManager::Instance()->EndFTUEStage(m_stageType);
    // The lock holds while the connection pop-up shows; from then on each touch asks again.
    if (!Vexmoor::CheckCanPlay([] { GameplayEvents::SendTogglePlayerCanMoveEvent(true); })) {
        GameplayEvents::SendTogglePlayerCanMoveEvent(false);
    }
    co_await TeachBuying();
}

void ArcadeIdleInitialCustomersFtue::OnEnable()
{
    // Back from a level that the visitor started.
    if (m_isBuyingToTeach) {
        StartRoutine(TeachBuying());
    }
}

Routine ArcadeIdleInitialCustomersFtue::TeachBuying()
{
    const Ref<VXArcadeIdle::PurchasableStation> tile = m_firstPriceTile;
    // No tile, a finished purchase or a first payment each end the lesson, and skip it when true
    // from the start.
    const auto isBuying = [tile] {
        return !tile || tile->IsPurchaseCompleted() || tile->GetPurchaseProgress() > 0;
    };
    // The banner wakes with the rest of the shop, and the view comes back from a level first.
    co_await NextFrame();
    co_await Until([] {
        const Ref<CameraBrain> brain = CameraBrain::GetActive();
        return !brain || !brain->IsBlending();
    });
    co_await WaitForTurn();
    // Judged only now, since the player may have paid while another stage had the turn.
    if (!isBuying()) {
        ShowLineFromPlayer(tile->GetObject());
        GameplayEvents::SendShowFTUETextEvent(TEXT_BUY_ON_A_TILE);
        co_await ShowTheWay(m_wayCamera, tile->GetObject());
        co_await Until(isBuying);
        ArcadeIdleFTUEManager::Instance()->RemoveLine();
        GameplayEvents::SendShowFTUETextEvent(NO_TEXT);
    }
    // Cleared only here: a lesson cut short by a disable keeps the flag and starts over in
    // OnEnable.
    m_isBuyingToTeach = false;
    EndTurn();
}

Routine ArcadeIdleInitialCustomersFtue::TeachSelling()
{
    const auto isAnyoneQueued = [] { return ClientQueue::Reference->NumQueuedClients() > 0; };
    if (!isAnyoneQueued()) {
        CustomerGenerator::Instance()->GenerateQueueCustomer(false);
    }
    co_await Until(isAnyoneQueued);

    ShowLineFromPlayer(m_cashierSpot->GetObject());
    m_cashierSpot->ShowVisuals();
    GameplayEvents::SendShowFTUETextEvent(TEXT_WORK_THE_TILL);
    bool isPointingAtCash = false;
    // The cash is read once as the wait begins: from 100, the first look that finds more than 100
    // ends it. The flag is captured by reference, which holds because this routine stays alive
    // while it awaits Poll.
    co_await Poll([this, &isPointingAtCash, before = GetCash()] {
        if (!isPointingAtCash && m_cashPile->GetNumStacked() > 0) {
            isPointingAtCash = true;
            ShowLineFromPlayer(m_cashPile->GetObject());
            GameplayEvents::SendShowFTUETextEvent(TEXT_GRAB_THE_CASH);
        }
        return GetCash() > before;
    });

    // The second customer takes a while to choose: the till is where the player is wanted next.
    ShowLineFromPlayer(m_cashierSpot->GetObject());
    GameplayEvents::SendShowFTUETextEvent(TEXT_NEXT_CUSTOMER);
    CustomerGenerator::Instance()->GenerateQueueCustomer(false);
    // A rack refilled before a restart may hold more than two buy: whenever the last shopper has
    // paid and guns are left, another comes, so that the till never waits for nobody.
    co_await Until([this] {
        // Checked before the customers, so an empty rack ends the wait without calling another
        // shopper.
        if (m_initialGunRackBank->GetNumStacked() == 0) {
            return true;
        }
        if (CustomerGenerator::Instance()->NumQueueCustomers() == 0) {
            CustomerGenerator::Instance()->GenerateQueueCustomer(false);
        }
        return false;
    });
    ArcadeIdleFTUEManager::Instance()->RemoveLine();
    // From here a restart no longer restocks the rack, even if the next step has not been shown.
    ArcadeIdleFTUEManager::SetFlag(GetRackFlag());
}

Routine ArcadeIdleInitialCustomersFtue::ShowWhereGunsAreMade()
{
    GameplayEvents::SendTogglePlayerCanMoveEvent(false);
    co_await Seconds(COLLECTION_DELAY);

    GameplayEvents::SendShowFTUETextEvent(TEXT_SOLD_OUT);
    // Raised before the camera is asked for, so that the last callback, which lowers it, cannot
    // come first.
    m_isViewAway = true;
    CameraManager::Instance()->ForceUseCameraForX(m_gunCollectionCamera,
        EMPTY_GUN_RACK_HOLD_TIME_MS,
        Bind(this, &ArcadeIdleInitialCustomersFtue::RevealCollectionSpot), Bind(this, [this] {
            m_isViewAway = false;
            GameplayEvents::SendTogglePlayerCanMoveEvent(true);
        }));
    co_await Until([this] { return !m_isViewAway; });
}

void ArcadeIdleInitialCustomersFtue::RevealCollectionSpot()
{
    const Ref<SceneObject> spot = m_gunCollectionSpotParent;
    spot->SetActive(true);
    // The punch is half of the spot's own scale: a scale of 2 gives a strength of 1.
    Tweens::PunchScale(
        spot, spot->GetLocalScale() * PUNCH_SCALE_MULTI, PUNCH_DURATION, PUNCH_VIBRATO);
    ShowLineFromPlayer(spot);
    m_gunCollectionInteractionSpot->ShowVisuals();
}

Routine ArcadeIdleInitialCustomersFtue::TeachRefilling()
{
    GameplayEvents::SendShowFTUETextEvent(TEXT_COLLECT_GUNS);
    // The count is compared as it stands, not from the start of this step: with 4 to collect, a
    // player who already has 4 passes after one interval.
    co_await Poll([this] { return Vexmoor::GetInt("total_guns_collected", 0) >= m_gunsToCollect; });

    const Ref<WeaponStackableBank> rack = m_initialGunRackBank;
    ShowLineFromPlayer(rack->GetObject());
    GameplayEvents::SendShowFTUETextEvent(TEXT_FILL_THE_RACK);
    co_await ShowTheWay(m_wayCamera, rack->GetObject());
    co_await Until([rack] { return rack->GetNumStacked() >= rack->GetMaxVisuals(); });
    ArcadeIdleFTUEManager::Instance()->RemoveLine();
    GameplayEvents::SendShowFTUETextEvent(NO_TEXT);
}
