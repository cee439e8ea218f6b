/*
 * Opens and closes scenes in two ways: the interior directly through `Scenes`, and the shop, the
 * stages and the inspection as scenarios of `SceneHandler`, each under a key. The keys are what
 * joins a load to its later unload or toggle, so they are kept or can be named again. The lookups
 * of level data start from the progress that `Vexmoor` holds at the time of the call. The data of
 * the loaded stage is instead held from one load to the next.
 */
#include "levels/flow/LevelManager.h"

#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/Vexmoor.h"
#include "framework/scenes/LevelOrderManager.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/scenes/SceneRoot.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/cameras/CameraManager.h"
#include "levels/flow/PersistencyManager.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/events/GameplayEvents.h"

using VXGameplay::LevelOrderManager;
using VXGameplay::SceneHandler;

namespace {

// A name that is not open is passed over, and the active scene stays as it was.
void MakeActiveIfOpen(std::string_view sceneName)
{
    if (const Ref<Scene> scene = Scenes::Find(sceneName)) {
        Scenes::SetActive(scene);
    }
}

} // namespace

// The flag is set before the load begins, so a second request during the frame of waiting does not
// open the interior twice.
void LevelManager::LoadMinigameEnvironment(Callback callback)
{
    if (std::exchange(m_environmentLoaded, true)) {
        return;
    }
    Scenes::Load(m_startSceneName, LoadMode::ADDITIVE);
    // The scene is looked up one frame after the request, not in the same call. The callback runs
    // after that attempt, whether or not the scene was found.
    StartRoutine(CoroutineUtils::WaitFrames(1, [this, callback] {
        MakeActiveIfOpen(m_startSceneName);
        CallIfSet(callback);
    }));
}

void LevelManager::UnloadMinigameEnvironment(Callback callback)
{
    if (std::exchange(m_environmentLoaded, false)) {
        Scenes::Unload(m_startSceneName);
        StartRoutine(CoroutineUtils::WaitFrames(1, std::move(callback)));
    }
}

void LevelManager::LoadCurrentStage(Callback callback)
{
    const int level = Vexmoor::CurrentLevel();
    const int stage = Vexmoor::CurrentStage();
    // The key is kept because progress may have moved on by the time of `UnloadLastStage`; worked
    // out again then, it would name the next stage.
    m_loadedScenarioKey = LevelOrderManager::GetSenarioKey(level, stage);
    m_currentStageData = FindStageData(level, stage);
    if (m_currentStageData && m_currentStageData->minigameScene.Exists()) {
        SceneHandler::Instance()->LoadScenario(
            m_loadedScenarioKey, m_currentStageData->minigameScene.GetName(), std::move(callback));
    } else {
        CallIfSet(callback);
    }
}

void LevelManager::UnloadLastStage(Callback callback)
{
    if (m_loadedScenarioKey.empty()) {
        CallIfSet(callback);
    } else {
        SceneHandler::Instance()->UnloadScenario(m_loadedScenarioKey, std::move(callback));
    }
}

// The scene's name serves as the key too. The stage's own key is left alone, so the stage beneath
// can still be unloaded afterwards.
void LevelManager::LoadInspectionMinigame(Callback callback)
{
    SceneHandler::Instance()->LoadScenario(
        m_inspectionMinigameSceneName, m_inspectionMinigameSceneName, std::move(callback));
}

void LevelManager::UnloadInspectionMinigame(Callback callback)
{
    SceneHandler::Instance()->UnloadScenario(m_inspectionMinigameSceneName, std::move(callback));
}

void LevelManager::LoadArcadeIdleScene(Callback callback)
{
    // Set before either branch, since `ToggleArcadeIdleSceneRoot` finds the shop's roots by this
    // key.
    m_loadedArcadeIdleKey = m_arcadeIdleSceneName + "_arcadeIdle";
    const Callback onReady = Bind(this, [this, callback] {
        OnArcadeIdleSceneLoaded();
        CallIfSet(callback);
    });
    // A shop that is already open has its roots switched on first, then becomes the active scene,
    // then the caller is told, and the event goes out last. On a first load this method sends no
    // such event.
    if (Scenes::Find(m_arcadeIdleSceneName)) {
        ToggleArcadeIdleSceneRoot(true);
        onReady();
        GameplayEvents::SendArcadeIdleActivatedEvent();
    } else {
        SceneHandler::Instance()->LoadScenario(
            m_loadedArcadeIdleKey, m_arcadeIdleSceneName, onReady);
    }
}

void LevelManager::OnArcadeIdleSceneLoaded()
{
    MakeActiveIfOpen(m_arcadeIdleSceneName);
}

void LevelManager::DeactivateArcadeIdleScene()
{
    if (Scenes::Find(m_arcadeIdleSceneName)) {
        ToggleArcadeIdleSceneRoot(false);
    }
    // These two run even when the shop is not open.
    CameraManager::Instance()->TogglePostProcessing(false);
    Vexmoor::StopSFX(ProjectAudioChannels::AMBIENT);
}

void LevelManager::ToggleArcadeIdleSceneRoot(bool active)
{
    for (const auto& root :
        SceneHandler::Instance()->GetAllRootsForScenario(m_loadedArcadeIdleKey)) {
        root->GetObject()->SetActive(active);
    }
}

// Negative numbers do occur: before level 0 is finished, `GetLastLevelData` can ask for level 0 -
// 1 = -1.
AssetRef<LevelData> LevelManager::FindLevelData(int level) const
{
    return level < 0 ? nullptr
                     : LevelOrderManager::Instance()->GetLevelCustomData<LevelData>(level);
}

AssetRef<StageData> LevelManager::FindStageData(int level, int stage) const
{
    const AssetRef<LevelData> data = FindLevelData(level);
    return data ? data->GetStageDataForIndex(stage) : nullptr;
}

AssetRef<LevelData> LevelManager::GetCurrentLevelData() const
{
    return FindLevelData(Vexmoor::CurrentLevel());
}

// Progress may still be on the level that was just played. With buying and selling separate, at
// level 4 after a buying stage the answer is level 4, while after selling or shooting it is level
// 3. Without that setting it is the level before.
AssetRef<LevelData> LevelManager::GetLastLevelData() const
{
    const MinigameType lastType = PersistencyManager::Instance()->LastMingiameType();
    const bool isHalfwayThrough = Vexmoor::GetGameSettings()->brassholtSettings.buyAndSellSeparate
        && lastType != MinigameType::SELLING && lastType != MinigameType::SHOOTER;
    return FindLevelData(Vexmoor::CurrentLevel() - (isHalfwayThrough ? 0 : 1));
}

int LevelManager::CurrentLevelSize() const
{
    const AssetRef<LevelData> data = GetCurrentLevelData();
    return data ? data->GetStageCount() : 0;
}

std::string LevelManager::CurrentStageId() const
{
    const OptionalText orderId = LevelOrderManager::Instance()->GetUniqueId(
        Vexmoor::CurrentLevel(), Vexmoor::CurrentStage());
    if (orderId && !orderId->empty()) {
        return *orderId;
    }
    // The stages of a level that have no id of their own share this name.
    const AssetRef<LevelData> level = GetCurrentLevelData();
    return level ? level->GetName() : "";
}

// Both numbers become floats first, as whole division would make 1 stage of 4 come to 0 instead of
// 0.25. A level without data has size 0, which reaches `Divide` as the divisor.
float LevelManager::ShareOfLevel(int stages) const
{
    return Maths::Divide(static_cast<float>(stages), static_cast<float>(CurrentLevelSize()));
}

bool LevelManager::IsFTUELevel() const
{
    return Vexmoor::CurrentLevel() == 0;
}
