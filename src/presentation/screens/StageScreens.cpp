/*
 * Tells listeners when the start screen comes and goes, and passes its tap on to the game manager,
 * while the game-over screen leads back to the start screen.
 */
#include "presentation/screens/StageScreens.h"

#include "core/facade/Vexmoor.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/LevelManager.h"
#include "world/events/GameplayEvents.h"

void StartScreen::Start()
{
    GameplayEvents::SendLevelProgressUpdateEvent(
        LevelManager::Instance()->ShareOfLevel(Vexmoor::CurrentStage()));
    GameplayEvents::SendOnStartScreen(true);
}

void StartScreen::OnDestroy()
{
    GameplayEvents::SendOnStartScreen(false);
}

void StartScreen::StartGame()
{
    // A refused tap changes nothing here, so the player can tap again.
    if (Vexmoor::CheckCanPlay()) {
        GameManager::Instance()->StartMinigame();
    }
}

void GameOverScreen::ResetGame()
{
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
}
