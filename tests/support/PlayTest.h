#pragma once

#include "support/GameTest.h"

/// The template's name of the screen on top, as in "ArcadeIdleScreen"; empty with none.
std::string CurrentScreenName();

/// The whole game: unlike `GameTest`, whose main scene is bare, it runs the shipped one. To prepare
/// the save, call `Boot`, set values through `Vexmoor`, and then open the game.
class PlayTest : public GameTest {
protected:
    PlayTest();

    /// Changes the shipped tuning, as in `Tune("minigameFirst", true)`. Once, before the launch.
    void Tune(std::string_view name, const Json& value) const;

    /// Runs on until the game has opened where its save says, and the loading screen is gone.
    void OpenGame();
    /// The same, from a save that was left in that stage. Both numbers count from 0.
    void OpenStage(int level, int stage);
    /// Sets the progress without entering the level. Call it before `OpenGame`.
    void PrepareProgress(int level, int stage);

    static std::string CurrentScreen() { return CurrentScreenName(); }
    /// Runs until no fade or camera transition is under way.
    static void FinishTransition();
};
