/*
 * Drives the whole game from a test: tuning and progress are written first, then the game is
 * opened and stepped until its loading screen is gone. OpenStage goes through both PrepareProgress
 * and OpenGame, so Boot is called twice on that path. The waits use fatal assertions, which leave
 * only the helper itself, so a caller has to check for a fatal failure before it goes on.
 */
#include "support/PlayTest.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "framework/events/GameCoreEvents.h"
#include "framework/screens/ScreenManager.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/flow/GameManager.h"

PlayTest::PlayTest()
{
    // GameTest's bare main scene is a file among the test's own assets; without it the shipped
    // scene is used.
    std::filesystem::remove(m_assets.Path() / "Scenes/MainScene.json");
}

void PlayTest::Tune(std::string_view name, const Json& value) const
{
    constexpr std::string_view file = "FirebaseConfigs/ZindleGameSettings.json";
    Json settings = Json::Parse(Files::Read(Assets::LocateFolder().value() / file).value());
    Json tuning = settings["brassholtSettings"];
    tuning.Set(std::string(name), value);
    settings.Set("brassholtSettings", tuning);
    WriteAsset(file, settings.Dump());
}

void PlayTest::OpenGame()
{
    Boot();
    Tracked listener;
    bool hasStarted = false;
    // Subscribed before StartGame, so that an event raised during the start is not missed.
    VXGameCore::GameCoreEvents::GameStarted.Subscribe(&listener, [&] { hasStarted = true; });
    StartGame();
    ASSERT_TRUE(StepUntil([&] { return hasStarted; })) << "the game never started";
    ASSERT_TRUE(StepUntil([] { return !Scenes::FindObject("#LoadingScreen(Clone)"); }, 30))
        << "the loading screen stays up";
}

void PlayTest::PrepareProgress(int level, int stage)
{
    Boot();
    auto& progress = VXCore::Zuvadiri::GameCore()->ProgressManager();
    progress.OverrideLevel(level);
    progress.OverrideStage(stage);
}

void PlayTest::OpenStage(int level, int stage)
{
    PrepareProgress(level, stage);
    Vexmoor::SetBool(GameManager::WAS_IN_MINIGAME_KEY, true);
    OpenGame();
}

std::string CurrentScreenName()
{
    const auto screen = VXUserInterface::ScreenManager::Instance()->GetCurrentScreen();
    // An instance named "ArcadeIdleScreen(Clone)" answers "ArcadeIdleScreen".
    return screen ? Strings::Replace(screen->GetObject()->GetName(), "(Clone)", "") : "";
}

void PlayTest::FinishTransition()
{
    ASSERT_TRUE(StepUntil([] {
        return TransitionManager::Instance()->CurrentTransition()
            == TransitionManager::TransitionType::NONE;
    }));
    Step();
}
