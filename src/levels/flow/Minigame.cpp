/*
 * Keeps the living minigames in the order in which they woke, and passes the end of one to the
 * `GameManager`. Winning and losing share one flag, so whichever comes first settles the stage.
 */
#include "levels/flow/Minigame.h"

#include "analytics/game/MinigameAnalytics.h"
#include "framework/events/GameCoreEvents.h"
#include "levels/flow/GameManager.h"
#include "world/events/GameplayEvents.h"

Ref<Minigame> Minigame::Current()
{
    return s_loadedMinigames.empty() ? nullptr : s_loadedMinigames.back();
}

void Minigame::Awake()
{
    s_loadedMinigames.emplace_back(this);
}

void Minigame::OnDestroy()
{
    // Removed by value, as the one that goes need not be the last that woke.
    std::erase(s_loadedMinigames, Ref(this));
}

void Minigame::StartMinigame()
{
    if (!m_minigameAnalitics) {
        m_minigameAnalitics = GetObject()->AddComponent<StageCompleteAnalytics>();
    }
    GameplayEvents::SendMinigameStartEvent();
    GameScreenManager::ReplaceAllScreens(m_minigameData->screenID);
}

void Minigame::WinActions()
{
    // The flag is set even where there is no `GameManager` to tell.
    if (!std::exchange(m_completed, true) && GameManager::Exist()) {
        GameManager::Instance()->MinigameComplete(true);
    }
}

void Minigame::LoseActions()
{
    if (std::exchange(m_completed, true)) {
        return;
    }
    if (GameManager::Exist()) {
        GameManager::Instance()->MinigameFailed();
    } else {
        GameScreenManager::PushScreen(GameScreenManager::ScreenID::GAME_OVER);
    }
}
