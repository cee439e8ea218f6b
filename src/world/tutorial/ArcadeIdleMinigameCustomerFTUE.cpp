/*
 * Introduces a waiting visitor: once the stage has its turn, a camera follows the visitor while
 * the player is held, then the line and banner lead to the counter. Guide keeps the turn when it
 * gets that far, and EndFTUE, which clears m_isVisitorWaiting, starts the routine that gives it
 * up. Guide checks that flag after its waits for the turn and for the camera, because the visit
 * can end in between.
 */
#include "world/tutorial/ArcadeIdleMinigameCustomerFTUE.h"

#include "core/facade/Vexmoor.h"
#include "engine/camera/VirtualCamera.h"
#include "levels/cameras/CameraManager.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/customers/CustomerGenerator.h"
#include "world/customers/MinigameCustomer.h"
#include "world/events/GameplayEvents.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"
#include "world/tutorial/InteractorFTUE.h"

namespace {

constexpr char TEXT_MEET_THE_VISITOR[] = "ArcadeIdle.FTUEMinigameCustomer";

} // namespace

void ArcadeIdleMinigameCustomerFTUE::StartFTUE()
{
    if (!CustomerGenerator::Instance()->MinigameCustomer()) {
        return;
    }
    m_isVisitorWaiting = true;
    StartRoutine(Guide());
}

Routine ArcadeIdleMinigameCustomerFTUE::Guide()
{
    co_await WaitForTurn();
    // Fetched after the wait, as the visitor seen by StartFTUE may be gone when the turn comes.
    const Ref<MinigameCustomer> visitor = CustomerGenerator::Instance()->MinigameCustomer();
    if (!m_isVisitorWaiting || !visitor) {
        EndTurn();
        co_return;
    }
    m_minigameCharacterFollowCamera->SetFollow(visitor->GetObject());
    m_minigameCharacterFollowCamera->SetLookAt(visitor->GetObject());
    m_isViewAway = true;
    // The player may move again even when the visitor has been accepted and the shop has gone.
    CameraManager::Instance()->ForceUseCameraForX(
        m_minigameCharacterFollowCamera, FOLLOW_TIME_MS, {}, Bind(this, [this] {
            m_isViewAway = false;
            GameplayEvents::SendTogglePlayerCanMoveEvent(true);
        }));
    GameplayEvents::SendTogglePlayerCanMoveEvent(false);
    co_await Until([this] { return !m_isViewAway; });

    // A player who stood at the counter has accepted by now.
    if (!m_isVisitorWaiting) {
        EndTurn();
        co_return;
    }
    const Ref<SceneObject> counter = m_minigameInteractionSpot->GetObject();
    ShowLineFromPlayer(counter);
    GameplayEvents::SendShowFTUETextEvent(TEXT_MEET_THE_VISITOR);
    co_await ShowTheWay(m_minigameCharacterFollowCamera, counter);
}

Routine ArcadeIdleMinigameCustomerFTUE::LeaveForTheLevel()
{
    // The turn is held a little longer, so a waiting stage does not begin guiding at once.
    co_await Seconds(LEAVING_TIME);
    EndTurn();
}

bool ArcadeIdleMinigameCustomerFTUE::IsFTUEComplete() const
{
    const auto& settings = Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleCustomerSettings;
    // While the settings announce customers the stage is never complete, whatever is saved, so it
    // can run again for later visitors.
    return Super::IsFTUEComplete() && !settings.announceCustomers;
}

void ArcadeIdleMinigameCustomerFTUE::EndFTUE()
{
    m_isVisitorWaiting = false;
    // While another stage guides, its banner and line stay.
    if (HasTurn()) {
        ArcadeIdleFTUEManager::Instance()->RemoveLine();
        GameplayEvents::SendShowFTUETextEvent("");
        StartRoutine(LeaveForTheLevel());
    }
    Super::EndFTUE();
}
