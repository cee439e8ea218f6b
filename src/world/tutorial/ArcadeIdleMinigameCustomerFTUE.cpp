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

void ArcadeIdleMinigameCustomerFTUE::StartFTUE()
{
    const Ref<MinigameCustomer> visitor = CustomerGenerator::Instance()->MinigameCustomer();
    if (!visitor) {
        return;
    }
    m_isVisitorWaiting = true;
    m_minigameCharacterFollowCamera->SetFollow(visitor->GetObject());
    m_minigameCharacterFollowCamera->SetLookAt(visitor->GetObject());
    CameraManager::Instance()->ForceUseCameraForX(m_minigameCharacterFollowCamera, FOLLOW_TIME_MS,
        {}, Bind(this, &ArcadeIdleMinigameCustomerFTUE::OnViewBack));
    GameplayEvents::SendTogglePlayerCanMoveEvent(false);
}

void ArcadeIdleMinigameCustomerFTUE::OnViewBack()
{
    // A quick player has accepted by now, and nothing would take the line away again.
    if (m_isVisitorWaiting) {
        ShowLineFromPlayer(m_minigameInteractionSpot->GetObject());
    }
    GameplayEvents::SendTogglePlayerCanMoveEvent(true);
}

bool ArcadeIdleMinigameCustomerFTUE::IsFTUEComplete() const
{
    const auto& settings = Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleCustomerSettings;
    return Super::IsFTUEComplete() && !settings.announceCustomers;
}

void ArcadeIdleMinigameCustomerFTUE::EndFTUE()
{
    m_isVisitorWaiting = false;
    ArcadeIdleFTUEManager::Instance()->RemoveLine();
    Super::EndFTUE();
}
