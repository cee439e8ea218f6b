/*
 * Turns a `ScreenID` into the path of its template and hands that to the framework's
 * `ScreenManager`, which does the work on the stack. Nothing is stored here, so the calls depend
 * on one another only through that stack.
 */
#include "levels/flow/GameScreenManager.h"

#include "framework/screens/ScreenManager.h"

using VXUserInterface::Screen;
using VXUserInterface::ScreenManager;

namespace {

/// In the order of `ScreenID`.
constexpr std::array ScreenDir {
    "NONE",
    "Prefabs/Screens/StartScreen",
    "Prefabs/Screens/GameScreen",
    "Prefabs/Screens/LevelCompleteScreen",
    "Prefabs/Screens/GameOverScreen",
    "Prefabs/Screens/LevelSelectScreen",
    "Prefabs/Screens/StageCompleteScreen",
    "Prefabs/Screens/BuyingMinigameScreen",
    "Prefabs/Screens/SellingMinigameScreen",
    "Prefabs/Screens/PricingMinigameScreen",
    "Prefabs/Screens/InspectionMinigameScreen",
    "Prefabs/Screens/ShootingMinigameScreen",
    "Prefabs/Screens/VipCustomerScreen",
    "Prefabs/Screens/ObjectCustomisationScreen",
    "Prefabs/Screens/ArcadeIdleScreen",
};

} // namespace

std::string GameScreenManager::GetScreenDir(ScreenID screen)
{
    // The id is used as an index, so a new id needs its path at the same place in `ScreenDir`:
    // `BUYING_MINIGAME` is 7 and finds the eighth entry. For an id beyond the list, `at` throws.
    return ScreenDir.at(static_cast<size_t>(screen));
}

Ref<Screen> GameScreenManager::PushScreen(ScreenID screen, bool pushBehind)
{
    return ScreenManager::Instance()->PushScreen(GetScreenDir(screen), pushBehind, true);
}

Ref<Screen> GameScreenManager::ReplaceScreen(ScreenID screen, bool pushBehind)
{
    return ScreenManager::Instance()->ReplaceScreen(GetScreenDir(screen), pushBehind);
}

Ref<Screen> GameScreenManager::ReplaceAllScreens(ScreenID screen)
{
    return ScreenManager::Instance()->ReplaceAllScreens(GetScreenDir(screen));
}

void GameScreenManager::PopScreen()
{
    ScreenManager::Instance()->PopScreen();
}
