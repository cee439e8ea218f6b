/*
 * Keeps the tutorial's stages by type, starts and ends them on request, and saves their completion
 * as flags. A list of turns settles which stage guides the player: the front one guides, the
 * others wait in the order in which they asked, and removal from the list lets the next one move
 * up. The line is made on first demand and reused for each new target until it is removed.
 */
#include "world/tutorial/ArcadeIdleFTUEManager.h"

#include "core/facade/Vexmoor.h"
#include "world/tutorial/ArcadeIdleFTUEStage.h"
#include "world/tutorial/FTUEDashLine.h"

#include <algorithm>

bool ArcadeIdleFTUEManager::IsFlagSet(std::string_view subKey)
{
    return Vexmoor::GetBool(FTUE_COMPLETE_KEY, false, subKey);
}

void ArcadeIdleFTUEManager::SetFlag(std::string_view subKey)
{
    Vexmoor::SetBool(FTUE_COMPLETE_KEY, true, subKey);
}

void ArcadeIdleFTUEManager::RegisterFTUEStage(FtueStage stageType, Ref<ArcadeIdleFTUEStage> stage)
{
    m_registeredFTUEStages[stageType] = stage;
}

Ref<ArcadeIdleFTUEStage> ArcadeIdleFTUEManager::FindStage(FtueStage stageType) const
{
    const auto found = m_registeredFTUEStages.find(stageType);
    return found != m_registeredFTUEStages.end() ? found->second : nullptr;
}

bool ArcadeIdleFTUEManager::StartFTUEStage(FtueStage stageType)
{
    const Ref<ArcadeIdleFTUEStage> stage = FindStage(stageType);
    if (!stage || !stage->CanStartFTUE()) {
        return false;
    }
    stage->StartFTUE();
    return true;
}

void ArcadeIdleFTUEManager::EndFTUEStage(FtueStage stageType)
{
    // A stage that was never registered counts as complete, so past this check FindStage cannot
    // give null.
    if (!IsFTUEStageComplete(stageType)) {
        FindStage(stageType)->EndFTUE();
        FTUEComplete.Send(stageType);
    }
}

bool ArcadeIdleFTUEManager::IsFTUEStageComplete(FtueStage stageType) const
{
    const Ref<ArcadeIdleFTUEStage> stage = FindStage(stageType);
    return !stage || stage->IsFTUEComplete();
}

void ArcadeIdleFTUEManager::ShowLineToTarget(Ref<SceneObject> from, Ref<SceneObject> lineTarget)
{
    if (!m_activeDashLine) {
        m_activeDashLine = m_dashLinePrefab.Instantiate(GetObject());
    }
    m_activeDashLine->Config(from, lineTarget, true);
}

void ArcadeIdleFTUEManager::RemoveLine()
{
    // The field is emptied along with the destruction, so the next ShowLineToTarget makes a new
    // line.
    if (const Ref<FTUEDashLine> line = std::exchange(m_activeDashLine, {})) {
        line->Destroy();
    }
}

bool ArcadeIdleFTUEManager::AskForTurn(Ref<ArcadeIdleFTUEStage> stage)
{
    if (std::ranges::find(m_turns, stage) == m_turns.end()) {
        m_turns.push_back(stage);
    }
    return HasTurn(stage);
}

bool ArcadeIdleFTUEManager::HasTurn(Ref<ArcadeIdleFTUEStage> stage) const
{
    return !m_turns.empty() && m_turns.front() == stage;
}

void ArcadeIdleFTUEManager::EndTurn(Ref<ArcadeIdleFTUEStage> stage)
{
    std::erase(m_turns, stage);
}
