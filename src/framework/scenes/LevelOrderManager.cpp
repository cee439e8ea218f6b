/*
 * Passes questions about levels on to the level source on the same object. `Init` fetches that
 * source and tells it which order to use; the queries use the pointer unchecked, so they must come
 * after it.
 */
#include "framework/scenes/LevelOrderManager.h"

#include <fmt/core.h>

namespace VXGameplay {

void LevelOrderManager::CheckContent() const
{
    if (!GetComponent<ILevelData>()) {
        throw ContentError("the level order needs a source of levels on its object");
    }
}

void LevelOrderManager::Init()
{
    m_levelData = GetComponent<ILevelData>();
    m_levelData->SetOrder(m_order);
}

// Level 1, stage 11 gives "l1s11" and level 11, stage 1 gives "l11s1", so the letters keep the two
// apart.
std::string LevelOrderManager::GetSenarioKey(int level, int stage)
{
    return fmt::format("l{0}s{1}", level, stage);
}

// Entry i is stage 0 of level i. A level without a server record keeps its place as an empty
// entry.
std::vector<std::optional<VXFirebase::Level>> LevelOrderManager::GetAllLevels() const
{
    const int count = GetlevelCount();
    std::vector<std::optional<VXFirebase::Level>> levels;
    // Cast as it is, a negative count would become a huge size.
    levels.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int level = 0; level < count; ++level) {
        levels.push_back(GetServerLevelData(level, 0));
    }
    return levels;
}

void LevelOrderManager::SetLevelDataFilter(FilterByClientId filter)
{
    m_levelDataFilter = std::move(filter);
    if (m_levelData) {
        m_levelData->ApplyDataFilter(m_levelDataFilter);
    }
}

void LevelOrderManager::SetStageDataFilter(FilterByClientId filter)
{
    m_stageDataFilter = std::move(filter);
    if (m_levelData) {
        m_levelData->ApplyStageFilter(m_stageDataFilter);
    }
}

} // namespace VXGameplay
