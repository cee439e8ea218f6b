/*
 * Moves the game between the shop and the minigame stages, and keeps the saved mark by which a
 * restart finds its way back. Start picks one of the two; each load goes through LevelManager and
 * continues in a callback, LoadMinigame in OnStageLoaded and ResetToArcadeIdle in
 * OnArcadeIdleReady. A finished minigame leads to the level's result or to the stage that the
 * progress now points to, a failed one to another try. Init has to run before Start, whose
 * callback undoes the registration made there.
 */
#include "levels/flow/GameManager.h"

#include "analytics/game/MinigameAnalytics.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/logging/Debugger.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "framework/bank/BaseBank.h"
#include "framework/events/GameCoreEvents.h"
#include "framework/screens/ScreenManager.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/data/ConfigParams.h"
#include "levels/flow/LevelManager.h"
#include "levels/flow/Minigame.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/vip/VIPController.h"
#include "presentation/motion/AutoExtensionsCore.h"
#include "presentation/results/LevelCompleteScreen.h"
#include "presentation/screens/VipOfferScreen.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/customers/CustomerGenerator.h"
#include "world/customers/MinigameCustomer.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/events/GameplayEvents.h"

#include <fmt/core.h>

using ScreenID = GameScreenManager::ScreenID;
using VXCore::Zuvadiri;
using VXGameCore::GameCoreEvents;
using VXUserInterface::ScreenManager;

namespace {

constexpr int TARGET_FRAME_RATE = 60;

MinigameType LastMinigameType()
{
    return PersistencyManager::Instance()->LastMingiameType();
}

bool IsVipActive()
{
    // There may be no controller, and then no level counts as a VIP's.
    return VIPController::Current() && VIPController::Current()->WasVIPLevel();
}

} // namespace

void GameManager::Init()
{
    Input::SetMultiTouchEnabled(false);
    Zuvadiri::GameCore()->RegisterObject(this);
    Vexmoor::EnableBannerAds(true);
    CapFps();
}

void GameManager::CapFps()
{
    Engine::Get().SetTargetFrameRate(TARGET_FRAME_RATE);
}

void GameManager::Start()
{
    // Set before the loads below, as they lead to screens being pushed.
    ScreenManager::Instance()->SetRootCanvas(m_canvas);

    const auto& settings = Vexmoor::GetGameSettings()->brassholtSettings;
    // The mark makes this a single gift: a player who later spends everything gets no second one.
    if (!Vexmoor::GetBool(STARTING_VALUE_GIVEN_KEY, false)) {
        Vexmoor::SetBool(STARTING_VALUE_GIVEN_KEY, true);
        // The mark lives in another bucket than the cash: if that one alone was lost, the cash
        // that was saved stays.
        const auto bank = Zuvadiri::GameCore()->Bank().BaseBank();
        if (bank->FetchCurrentMoney() == 0) {
            bank->OverrideMoney(settings.economySettings.startingCash);
        }
    }

    const bool isAtBeginning = Vexmoor::CurrentLevel() == 0 && Vexmoor::CurrentStage() == 0;
    const Callback onLoaded = Bind(this, &GameManager::OnStartingStageLoaded);
    // Asked before WasMinigameInProgress, because completing a level leaves that mark set. A
    // restart from the result screen would otherwise go straight into a minigame and pass over the
    // reward.
    if (PersistencyManager::Instance()->IsRewardOwed()) {
        // The progress has moved on past the level, so its screen comes back over the shop.
        ResetToArcadeIdle(Bind(this, [this] {
            ReplaceAllScreens(ScreenID::LEVEL_COMPLETE)
                ->GetComponent<LevelCompleteScreen>()
                ->ShowAgain();
            OnStartingStageLoaded();
        }));
    } else if ((settings.minigameFirst && isAtBeginning) || WasMinigameInProgress()) {
        LoadMinigame(onLoaded);
    } else {
        ResetToArcadeIdle(onLoaded);
    }
}

void GameManager::OnStartingStageLoaded()
{
    // Undoes the registration from Init. Each branch of Start ends here once its scene is ready.
    Zuvadiri::GameCore()->UnregisterObject(this);
    GameCoreEvents::SendGameStartedEvent();
}

bool GameManager::WasMinigameInProgress() const
{
    return Vexmoor::GetBool(WAS_IN_MINIGAME_KEY, false);
}

void GameManager::LoadMinigame(Callback callback)
{
    // Set before loading and cleared in ResetToArcadeIdle, so it holds through a whole run of
    // stages and the loads between them.
    Vexmoor::SetBool(WAS_IN_MINIGAME_KEY, true);
    LevelManager::Instance()->LoadMinigameEnvironment();
    LevelManager::Instance()->LoadCurrentStage(
        Bind(this, [this, callback] { OnStageLoaded(callback); }));
}

void GameManager::OnStageLoaded(const Callback& callback)
{
    if (!Minigame::Current()) {
        Debugger::Error(fmt::format("Level {}, stage {} has no scene with a minigame",
            Vexmoor::CurrentLevel(), Vexmoor::CurrentStage()));
        // The callback goes along, so OnStartingStageLoaded still runs when this happens as the
        // game starts.
        ReturnFromEmptyStage(callback);
        return;
    }
    // When a VIP appears, the offer screen comes up and the minigame is not started here.
    if (!TrySpawnVIP()) {
        StartMinigame();
    }
    // Only reached once the stage is known to hold a minigame; the early return above leaves the
    // shop's scene as it was.
    LevelManager::Instance()->DeactivateArcadeIdleScene();
    CallIfSet(callback);
}

bool GameManager::TrySpawnVIP()
{
    const Ref<VIPController> vips = VIPController::Current();
    if (!vips || !vips->SpawnVIP(false)) {
        return false;
    }
    const auto screen = GameScreenManager::ReplaceAllScreens(ScreenID::VIP_OFFER_SCREEN);
    screen->GetComponent<VipOfferScreen>()->Config();
    return true;
}

void GameManager::ReturnFromEmptyStage(const Callback& callback)
{
    // A shop that has yet to load chooses its own camera.
    const Ref<CameraManager> cameras = CameraManager::Instance();
    cameras->EnableCamera(CameraManager::CameraType::ARCADE_IDLE_PLAYER_FOLLOW);
    ResetToArcadeIdle(callback);
}

void GameManager::StartMinigame()
{
    Zuvadiri::GameCore()->ProgressManager().StartStage(
        -1, -1, LevelManager::Instance()->CurrentStageId());
    // Listeners hear of the start before the minigame itself begins.
    GameplayEvents::SendMinigameStartEvent();
    Minigame::Current()->StartMinigame();
}

void GameManager::MinigameComplete(bool fadeTransition)
{
    // Read first, because IsLevelComplete may move the progress on: a VIP's purchase on level 4
    // leaves it at level 5, stage 0, while the reward owed is for level 4.
    const int playedLevel = Vexmoor::CurrentLevel();
    if (IsLevelComplete()) {
        // Has to follow IsLevelComplete, which needs the VIP still active for its own check.
        if (IsVipActive() && LastMinigameType() != MinigameType::BUYING) {
            VIPController::Current()->SetVIPActive(false);
        }
        // Saved below with the progress that has moved past the level.
        PersistencyManager::Instance()->OweReward(playedLevel);
        ReplaceAllScreens(ScreenID::LEVEL_COMPLETE);
        GameCoreEvents::SendGameplayLevelCompletedEvent();
    } else if (fadeTransition) {
        // Loading the next minigame waits for the transition's callback, while the stage event and
        // the save below do not.
        TransitionManager::Instance()->StartFadeTransition(
            CameraManager::CameraType::NONE, Bind(this, [this] {
                LevelManager::Instance()->LoadMinigameEnvironment();
                ProgressToNextMinigame();
            }));
    } else {
        ProgressToNextMinigame();
    }
    GameCoreEvents::SendGameplayStageCompleteEvent();
    // One save for all branches, so that the progress and an owed reward are stored together.
    Vexmoor::Save();
}

// Moves the progress as well as answering, so it is to be called once for each finished minigame;
// a second call would complete another stage. The special cases count only when the progress
// manager itself finds the level unfinished.
bool GameManager::IsLevelComplete()
{
    auto& progress = Zuvadiri::GameCore()->ProgressManager();
    // Taken before CompleteStage moves the stage on, since the pricing check below is about the
    // stage just played.
    const int finishedStage = progress.GetCurrentStage();
    const Ref<LevelManager> levels = LevelManager::Instance();
    if (progress.CompleteStage(levels->CurrentLevelSize(), -1, -1, levels->CurrentStageId())) {
        return true;
    }
    const MinigameType lastType = LastMinigameType();
    // When buying and selling are separate, a pricing minigame ends the level only if its stage
    // index was MAX_NUM_BUYING_INDEX; after any other the level goes on.
    if (Vexmoor::GetGameSettings()->brassholtSettings.buyAndSellSeparate
        && lastType == MinigameType::PRICING) {
        return finishedStage == LevelData::MAX_NUM_BUYING_INDEX;
    }
    // A VIP who has bought something ends the level, whatever stages remain.
    if (IsVipActive() && (lastType == MinigameType::SELLING || lastType == MinigameType::SHOOTER)) {
        // CompleteStage has not ended the level here, so the move is made by hand, for example
        // from level 4, stage 2 to level 5, stage 0.
        progress.OverrideLevel(progress.GetCurrentLevel() + 1);
        progress.OverrideStage(0);
        return true;
    }
    return false;
}

void GameManager::MinigameFailed()
{
    GameCoreEvents::SendGameOverEvent();
    // The stage was not completed, so the progress still points to it and the same one is loaded
    // again.
    ProgressToNextMinigame();
}

void GameManager::ProgressToNextMinigame()
{
    GameCoreEvents::SendGameRestartedEvent();
    // Loading waits until the old stage is gone, so that OnStageLoaded does not take the minigame
    // just played for the new one.
    LevelManager::Instance()->UnloadLastStage(Bind(this, [this] { LoadMinigame(); }));
}

void GameManager::ResetToArcadeIdle(Callback callback)
{
    GameCoreEvents::SendGameRestartedEvent();
    LevelManager::Instance()->LoadArcadeIdleScene(
        Bind(this, [this, callback] { OnArcadeIdleReady(callback); }));
    ReplaceAllScreens(ScreenID::ARCADE_IDLE_SCREEN);
    // Cleared and saved without waiting for the shop's callback, so a quit during the load no
    // longer resumes the minigame.
    Vexmoor::SetBool(WAS_IN_MINIGAME_KEY, false);
    Vexmoor::Save();
}

void GameManager::OnArcadeIdleReady(const Callback& callback)
{
    // The stage and its surroundings are dropped only now that the shop is there to take their
    // place.
    LevelManager::Instance()->UnloadLastStage();
    LevelManager::Instance()->UnloadMinigameEnvironment();
    CameraManager::Instance()->TogglePostProcessing(true);
    CallIfSet(callback);

    const MinigameType lastMinigame = PersistencyManager::Instance()->LastMingiameType();
    if (CustomerGenerator::Exist()) {
        // NONE means that no minigame has been played, so there is no served customer to show
        // leaving.
        SeeOffMinigameCustomer(lastMinigame != MinigameType::NONE);
    }
    ArcadeIdleManager::Instance()->GetArcadeIdleEndAnalytics()->OnArcadeIdleStarted(lastMinigame);
}

void GameManager::SeeOffMinigameCustomer(bool wasServed)
{
    const Ref<CustomerGenerator> generator = CustomerGenerator::Instance();
    if (const Ref<MinigameCustomer> waiting = generator->MinigameCustomer()) {
        // Destroyed at once, so that the lookup at the end finds the newly spawned customer or
        // none, not this one.
        waiting->GetObject()->DestroyImmediately();
    }
    if (wasServed) {
        generator->SpawnMinigameCustomerToLeave();
    }
    if (const Ref<MinigameCustomer> leaving = generator->MinigameCustomer()) {
        leaving->DispatchWhenPossible(MinigameCustomer::Feedback::GOOD);
    }
}

// Returns the new screen so that the caller can set it up. The loop relies on each pop shortening
// the stack.
Ref<VXUserInterface::Screen> GameManager::ReplaceAllScreens(ScreenID screen)
{
    const Ref<ScreenManager> screens = ScreenManager::Instance();
    while (screens->GetScreenStackCount() > 0) {
        screens->PopScreen();
    }
    return GameScreenManager::PushScreen(screen);
}

void GameManager::UpdateLevelProgress()
{
    // Stages count from 0 and the current one is included: at stage 2 the share asked for is that
    // of 3 stages.
    GameplayEvents::SendLevelProgressUpdateEvent(
        LevelManager::Instance()->ShareOfLevel(Vexmoor::CurrentStage() + 1));
}

void GameManager::DoSlowMotion()
{
    const ShootingSettingsBlock& settings = ConfigParams::Instance()->shootingSettings;
    // The recovery runs in game time, so from a standstill it would never come.
    if (settings.slowDownFactor <= 0) {
        return;
    }
    // An earlier recovery still running would go on writing its own scale over the new one.
    m_slowMotion.Stop();
    SetTimeScale(settings.slowDownFactor);
    m_slowMotion = AutoExtensionsCore::AutoLerpTo(settings.slowDownFactor, 1,
        settings.slowDownLength, Bind(this, &GameManager::SetTimeScale));
}

void GameManager::SetTimeScale(float scale)
{
    Time::SetScale(scale);
    // The step shrinks with the scale, which keeps the number of physics steps in a real second
    // the same: at 0.5 half as much game time passes, and each step covers half as much of it.
    Time::SetFixedStep(scale * FIXED_TIME_VALUE);
}
