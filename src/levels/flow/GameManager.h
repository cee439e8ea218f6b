#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "levels/flow/GameScreenManager.h"

class Canvas;

/// Leads the player from the shop through the stages of a level and back. It decides where the game
/// opens and what follows each stage; `LevelManager` does the loading.
class GameManager : public VXCore::SceneSingleton<GameManager> {
public:
    /// The physics step at a time scale of 1.
    static constexpr float FIXED_TIME_VALUE = 0.02f;
    static constexpr std::string_view STARTING_VALUE_GIVEN_KEY = "starting_value_given";
    static constexpr std::string_view WAS_IN_MINIGAME_KEY = "was_in_minigame";

    void Start() override;

    /// Loads the current stage and starts it, or first offers its VIP.
    void LoadMinigame(Callback callback = {});
    void StartMinigame();
    /// Once for each stage that is won: it advances the progress.
    void MinigameComplete(bool fadeTransition);
    void MinigameFailed();
    /// Swaps the stage that is loaded for the current one, which after a loss is the same.
    void ProgressToNextMinigame();
    void ResetToArcadeIdle(Callback callback = {});

    Ref<VXUserInterface::Screen> ReplaceAllScreens(GameScreenManager::ScreenID screen);
    /// Tells the progress bar that the current stage is done.
    void UpdateLevelProgress();
    /// Slows the game down at once, and lets it speed up again.
    void DoSlowMotion();
    void SetTimeScale(float scale);
    bool WasMinigameInProgress() const;

    /// True until the first shooting stage of this run has started.
    bool firstShootingOnBoot() const { return m_firstShootingOnBoot; }
    void SetFirstShootingOnBoot(bool isFirst) { m_firstShootingOnBoot = isFirst; }

private:
    void Init() override;
    void CapFps();
    void OnStartingStageLoaded();
    void OnStageLoaded(const Callback& callback);
    void ReturnFromEmptyStage(const Callback& callback);
    /// Answers whether a VIP is offered, who then holds up the start of the stage.
    bool TrySpawnVIP();
    void OnArcadeIdleReady(const Callback& callback);
    /// Replaces the visitor who was left at the counter by the one whom the player saw last.
    static void SeeOffMinigameCustomer(bool wasServed);
    /// Completes the stage in the progress manager, and answers whether the visit ends with it.
    bool IsLevelComplete();

    Ref<Canvas> m_canvas;
    bool m_firstShootingOnBoot = true;
    RoutineHandle m_slowMotion;

    COMPONENT(GameManager, SceneSingleton<GameManager>, m_canvas);
};
