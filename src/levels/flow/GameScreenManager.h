#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace VXUserInterface {
class Screen;
}

/// The game's way to the screen stack, and the one list of its screens. A push or replacement of a
/// screen that is already on the stack is refused, and answers none.
class GameScreenManager {
public:
    enum class ScreenID {
        NONE,
        START_SCREEN,
        GAME_SCREEN,
        LEVEL_COMPLETE,
        GAME_OVER,
        LEVEL_SELECT,
        STAGE_COMPLETE,
        BUYING_MINIGAME,
        SELLING_MINIGAME,
        PRICING_MINIGAME,
        INSPECTION_MINIGAME,
        SHOOTING_MINIGAME,
        VIP_OFFER_SCREEN,
        OBJECT_CUSTOMISATION_SCREEN,
        ARCADE_IDLE_SCREEN,
    };

    /// The path of the screen's template.
    static std::string GetScreenDir(ScreenID screen);

    /// Switches off the screen below.
    static Ref<VXUserInterface::Screen> PushScreen(ScreenID screen, bool pushBehind = false);
    static Ref<VXUserInterface::Screen> ReplaceScreen(ScreenID screen, bool pushBehind = false);
    static Ref<VXUserInterface::Screen> ReplaceAllScreens(ScreenID screen);
    static void PopScreen();
};
