/*
 * Links game code to the load manager, the progress manager and the survey manager. Objects are
 * registered and unregistered with a type name, while stage and level calls go through the nested
 * ProgressManagerAccess, which has its own reference to the progress manager. The methods check
 * their manager first; without one, numbers read as 0, yes/no answers as false, and commands are
 * dropped.
 */
#include "core/facade/GameCoreAccess.h"

#include "framework/loading/VXLoadManager.h"
#include "framework/progress/ProgressManager.h"

namespace VXCore {

void Zuvadiri::InitialiseGameCoreZuvadiri(Ref<VXGameCore::VXLoadManager> loadManager,
    Ref<VXGameCore::ProgressManager> progressManager, Ref<VXGameCore::BaseBank> baseBank,
    Ref<ISurveyManager> surveyManager)
{
    Fill(Instance().m_gameCoreAccess, loadManager, progressManager, baseBank, surveyManager);
}

void GameCoreAccess::ShowSurvey(bool /*noCheck*/)
{
    if (m_surveyManager) {
        m_surveyManager->OpenSurvey();
    }
}

void GameCoreAccess::Register(Ref<Tracked> object, std::string_view typeName)
{
    if (m_loadManager) {
        // An object registered while there is no load manager isn't remembered here, so the load
        // manager has to be in place before objects register.
        m_loadManager->AddObject(object, typeName);
    }
}

void GameCoreAccess::Unregister(Ref<Tracked> object, std::string_view typeName)
{
    if (m_loadManager) {
        m_loadManager->UnregisterObject(object, typeName);
    }
}

int GameCoreAccess::ProgressManagerAccess::GetCurrentLevel() const
{
    // 0 is also the answer when there is no manager, so a caller shouldn't take it as proof of
    // real progress.
    return m_progressManager ? m_progressManager->CurrentLevel() : 0;
}

int GameCoreAccess::ProgressManagerAccess::GetCurrentStage() const
{
    return m_progressManager ? m_progressManager->CurrentStage() : 0;
}

int GameCoreAccess::ProgressManagerAccess::GetLastActiveLevel() const
{
    return m_progressManager ? m_progressManager->LastActiveLevel() : 0;
}

int GameCoreAccess::ProgressManagerAccess::GetLastActiveStage() const
{
    return m_progressManager ? m_progressManager->LastActiveStage() : 0;
}

bool GameCoreAccess::ProgressManagerAccess::IsStageActive() const
{
    return m_progressManager && m_progressManager->IsStageActive();
}

void GameCoreAccess::ProgressManagerAccess::StartStage(
    int stageNumber, int levelNumber, const std::string& levelId)
{
    if (m_progressManager) {
        // The stage number comes before the level number. Both are ints, so a swapped call would
        // compile: StartStage(2, 7, id) means stage 2 and level 7.
        m_progressManager->StartStage(stageNumber, levelNumber, levelId);
    }
}

bool GameCoreAccess::ProgressManagerAccess::CompleteStage(
    int levelSize, int score, int stageNumber, const std::string& levelId)
{
    // False can come from the manager or from its absence, and in the second case the result has
    // gone nowhere.
    return m_progressManager
        && m_progressManager->CompleteStage(levelSize, score, stageNumber, levelId);
}

void GameCoreAccess::ProgressManagerAccess::FailStage(
    int score, int stageNumber, const std::string& levelId)
{
    if (m_progressManager) {
        // The score comes first and there is no level size, so the arguments don't line up with
        // those of CompleteStage. QuitStage takes the same order as this.
        m_progressManager->FailStage(score, stageNumber, levelId);
    }
}

void GameCoreAccess::ProgressManagerAccess::QuitStage(
    int score, int stageNumber, const std::string& levelId)
{
    if (m_progressManager) {
        m_progressManager->QuitStage(score, stageNumber, levelId);
    }
}

void GameCoreAccess::ProgressManagerAccess::OverrideLevel(int level)
{
    if (m_progressManager) {
        m_progressManager->OverrideLevel(level);
    }
}

void GameCoreAccess::ProgressManagerAccess::OverrideStage(int stage)
{
    if (m_progressManager) {
        m_progressManager->OverrideStage(stage);
    }
}

void GameCoreAccess::ProgressManagerAccess::OverrideLastActiveLevel(int level)
{
    if (m_progressManager) {
        m_progressManager->OverrideLastActiveLevel(level);
    }
}

} // namespace VXCore
