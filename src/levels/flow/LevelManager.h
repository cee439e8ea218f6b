#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "levels/data/LevelData.h"

/// Loads and unloads the scenes of play: the shop, the interior that the stages share, the current
/// stage and the inspection on top of it. It also knows which level and stage data are current.
class LevelManager : public VXCore::SceneSingleton<LevelManager> {
public:
    // When the interior is already as asked, these two do not call back.
    void LoadMinigameEnvironment(Callback callback = {});
    void UnloadMinigameEnvironment(Callback callback = {});

    /// For a stage that has no scene it calls back at once.
    void LoadCurrentStage(Callback callback = {});
    void UnloadLastStage(Callback callback = {});
    void LoadInspectionMinigame(Callback callback = {});
    void UnloadInspectionMinigame(Callback callback = {});

    /// The shop is loaded once in a run, and from then on only shown and hidden.
    void LoadArcadeIdleScene(Callback callback = {});
    void DeactivateArcadeIdleScene();
    void ToggleArcadeIdleSceneRoot(bool active);

    /// Of the stage that was loaded last, even when that is gone again.
    const AssetRef<StageData>& CurrentStageData() const { return m_currentStageData; }
    // None for a level or stage that there is not.
    AssetRef<LevelData> FindLevelData(int level) const;
    AssetRef<StageData> FindStageData(int level, int stage) const;
    AssetRef<LevelData> GetCurrentLevelData() const;
    /// Of the level whose stage was played last; none before the first.
    AssetRef<LevelData> GetLastLevelData() const;
    int CurrentLevelSize() const;
    /// The id under which analytics counts the attempts at the current stage: the level order's,
    /// or else the name of the level's data.
    std::string CurrentStageId() const;
    /// What fraction of the current level that many stages are.
    float ShareOfLevel(int stages) const;
    bool IsFTUELevel() const;

private:
    void Init() override { }
    void OnArcadeIdleSceneLoaded();

    std::string m_arcadeIdleSceneName;
    std::string m_startSceneName;
    std::string m_inspectionMinigameSceneName;

    AssetRef<StageData> m_currentStageData;
    std::string m_loadedScenarioKey;
    std::string m_loadedArcadeIdleKey;
    /// Follows the requests, not their completion.
    bool m_environmentLoaded = false;

    COMPONENT(LevelManager, SceneSingleton<LevelManager>, m_arcadeIdleSceneName, m_startSceneName,
        m_inspectionMinigameSceneName);
};
