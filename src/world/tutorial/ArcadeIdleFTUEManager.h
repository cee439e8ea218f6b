#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "engine/base/Event.h"
#include "engine/scene/Template.h"
#include "world/economy/ArcadeIdleGameEnums.h"

#include <map>
#include <vector>

class ArcadeIdleFTUEStage;
class FTUEDashLine;

/// Starts and ends the stages of the shop's tutorial, and owns the one line that points the way. A
/// stage that is not in the scene counts as complete.
class ArcadeIdleFTUEManager : public VXCore::SceneSingleton<ArcadeIdleFTUEManager> {
public:
    using FtueStage = ArcadeIdleGameEnums::FtueStage;

    /// Of every saved flag of the tutorial; the sub-key says which.
    static constexpr std::string_view FTUE_COMPLETE_KEY = "ftue_complete";

    static inline Event<FtueStage> FTUEComplete;

    static bool IsFlagSet(std::string_view subKey);
    static void SetFlag(std::string_view subKey);

    void RegisterFTUEStage(FtueStage stageType, Ref<ArcadeIdleFTUEStage> stage);
    /// False for one that is running or complete.
    bool StartFTUEStage(FtueStage stageType);
    /// Does nothing for one that is complete.
    void EndFTUEStage(FtueStage stageType);
    bool IsFTUEStageComplete(FtueStage stageType) const;

    void ShowLineToTarget(Ref<SceneObject> from, Ref<SceneObject> lineTarget);
    void RemoveLine();

    /// One stage guides the player at a time, with its banner and its line: a stage that asks while
    /// another guides waits until those that asked before it are done. Answers whether it is the
    /// stage's turn; asking again keeps its place.
    bool AskForTurn(Ref<ArcadeIdleFTUEStage> stage);
    bool HasTurn(Ref<ArcadeIdleFTUEStage> stage) const;
    /// Also gives up a place that is still waiting.
    void EndTurn(Ref<ArcadeIdleFTUEStage> stage);

private:
    void Init() override { }
    Ref<ArcadeIdleFTUEStage> FindStage(FtueStage stageType) const;

    Template<FTUEDashLine> m_dashLinePrefab;
    std::map<FtueStage, Ref<ArcadeIdleFTUEStage>> m_registeredFTUEStages;
    Ref<FTUEDashLine> m_activeDashLine;
    /// The stage that guides first, then those that wait.
    std::vector<Ref<ArcadeIdleFTUEStage>> m_turns;

    COMPONENT(ArcadeIdleFTUEManager, SceneSingleton<ArcadeIdleFTUEManager>, m_dashLinePrefab);
};
