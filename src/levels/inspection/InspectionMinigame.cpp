/*
 * Runs the inspection as a chain of callbacks: the item is set, and after a delay the camera moves
 * in and the magnifying glass is let loose. From there the scene waits for the global event that
 * the issue was found. That event leads out again through sound, text, a second delay and a fade
 * to the buying camera, after which the scene is unloaded and an ad is requested.
 */
#include "levels/inspection/InspectionMinigame.h"

#include "ads/game/AdLocations.h"
#include "analytics/game/MinigameAnalytics.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/flow/LevelManager.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/inspection/MagnifyingGlassController.h"
#include "levels/items/ItemController.h"
#include "world/events/GameplayEvents.h"

using CameraType = CameraManager::CameraType;
using VXCore::Zuvadiri;

void InspectionMinigame::Start()
{
    GameplayEvents::InspectionIssueFound.Subscribe(
        this, &InspectionMinigame::GameplayEvents_InspectionIssueFound);
    m_itemController->SetData(PersistencyManager::Instance()->CurrentShopItemData());
    StartMinigame();
    StartRoutine(CoroutineUtils::Delay(START_DELAY, Bind(this, &InspectionMinigame::ChangeCamera)));
}

void InspectionMinigame::ChangeCamera()
{
    TransitionManager::Instance()->HandleCameraTransition(
        CameraType::INSPECTION_MINIGAME, {}, Bind(this, &InspectionMinigame::StartSearch));
}

void InspectionMinigame::StartSearch()
{
    Vexmoor::PlayOneShotSFX(Zuvadiri::Audio()->AudioSoundList().startScanning);
    // Until this call the glass ignores the pointer, so the search cannot begin while the camera
    // is still on its way.
    m_magnifyingGlassController->SetCanMove(true);
    GameplayEvents::SendStartInspectionFTUE();
}

void InspectionMinigame::GameplayEvents_InspectionIssueFound()
{
    // The flag is set and tested in one step, so a repeated event cannot schedule the ending
    // twice.
    if (std::exchange(m_endingMinigame, true)) {
        return;
    }
    Vexmoor::PlayOneShotSFX(Zuvadiri::Audio()->AudioSoundList().scanningComplete);
    FeedbackAnalytics::SendEvent(FeedbackAnalytics::Feedback::inspected, true);
    GameplayEvents::SendShowFlavourText(ListExtensions::GetRandom(m_inspectionFlavourTexts), true);
    // The finger may still be down at this point. The glass stops reading the pointer once the
    // flaw is found and so would not report the end of the drag itself.
    GameplayEvents::SendPlayerDraggingEvent(false);
    StartRoutine(
        CoroutineUtils::Delay(FINISH_DELAY, Bind(this, &InspectionMinigame::CompleteFlow)));
}

void InspectionMinigame::CompleteFlow()
{
    TransitionManager::Instance()->StartFadeTransition(
        CameraType::BUYING_MINIGAME, Bind(this, &InspectionMinigame::UnloadInspection));
}

void InspectionMinigame::UnloadInspection()
{
    // This scene is gone by the time that an ad has been shown.
    Callback report = m_minigameAnalitics->PrepareEvent(StageCompleteAnalytics::Outcome::complete);
    GameplayEvents::SendInspectionFinished();
    LevelManager::Instance()->UnloadInspectionMinigame();
    Vexmoor::ShowInterstitialAd(
        AdLocations::Ints::INTERSTITIAL_AFTER_INSPECTION, std::move(report));
}
