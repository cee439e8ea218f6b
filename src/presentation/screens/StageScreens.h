#pragma once

#include "framework/screens/Screen.h"

/// Waits for a tap before the loaded stage starts.
class StartScreen : public VXUserInterface::Screen {
public:
    void Start() override;
    void OnDestroy() override;

    /// Unless play needs a connection and there is none.
    void StartGame();

    COMPONENT(StartScreen, Screen);
    METHODS(StartGame);
};

/// Shown after a loss in a stage that is played without the game manager.
class GameOverScreen : public VXUserInterface::Screen {
public:
    void ResetGame();

    COMPONENT(GameOverScreen, Screen);
    METHODS(ResetGame);
};

/// A screen for between two stages. The game manager moves on by itself, so its button has nothing
/// to do.
class StageCompleteScreen : public VXUserInterface::Screen {
public:
    void ResetGame() { }

    COMPONENT(StageCompleteScreen, Screen);
    METHODS(ResetGame);
};
