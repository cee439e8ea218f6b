/*
 * Answers questions about levels from two optional scene lists, with the order type deciding which
 * one counts. The simple list has one scene for a level; the multi list has several, which are
 * either stages loaded one at a time or chunks loaded together. The level and the looped buffer
 * are passed on to the list, which picks the record. Filters are not supported here and lead to a
 * logged error.
 */
#include "levels/order/LevelDataLocal.h"

#include "core/logging/Debugger.h"

using namespace VXGameplay;

namespace {

constexpr int LARGEST_BUFFER = 99999;
constexpr const char* FILTERS_NEED_SERVER = "Can only use function with Zindle";

} // namespace

void LevelDataLocal::CheckContent() const
{
    if (m_loopedLevelBuffer < 0 || m_loopedLevelBuffer > LARGEST_BUFFER) {
        throw ContentError("the looped level buffer must lie between 0 and 99999");
    }
}

const SimpleSceneListData& LevelDataLocal::SimpleList() const
{
    // Stands in for a list that is not set, so callers can use the reference without a null test.
    // It is static because the reference outlives the call.
    static const SimpleSceneListData empty;
    return m_simpleList ? *m_simpleList : empty;
}

const MultiSceneListData& LevelDataLocal::MultiList() const
{
    static const MultiSceneListData empty;
    return m_multiList ? *m_multiList : empty;
}

void LevelDataLocal::SetOrder(OrderType order)
{
    m_order = order;
    // The order must be stored first, because the level count depends on it. A buffer of 10
    // becomes 6 when the new order has 6 levels, and going back to a longer list does not restore
    // the 10.
    m_loopedLevelBuffer = std::min(m_loopedLevelBuffer, GetLevelCount());
}

int LevelDataLocal::GetLevelCount() const
{
    return m_order == OrderType::LEVELS ? SimpleList().GetLevelCount()
                                        : MultiList().GetLevelCount();
}

int LevelDataLocal::GetLevelSizeInternal(int level) const
{
    // With chunks this counts the chunks, without the start, in-between and final scenes that are
    // loaded around them.
    return m_order == OrderType::LEVELS
        ? 1
        : static_cast<int>(MultiList().GetScenes(level, m_loopedLevelBuffer).size());
}

std::vector<VXCore::SceneReference> LevelDataLocal::ListScenes(int level, int stage) const
{
    const MultiSceneListData& multi = MultiList();
    switch (m_order) {
    case OrderType::LEVELS:
        return { SimpleList().startScene, SimpleList().GetScene(level, m_loopedLevelBuffer),
            SimpleList().finalScene };
    case OrderType::LEVELS_WITH_STAGES:
        return { multi.startScene, multi.GetScenes(level, m_loopedLevelBuffer).at(stage),
            multi.finalScene };
    // The stage plays no part here, since the chunks of a level are listed together.
    case OrderType::LEVELS_WITH_CHUNKS: {
        std::vector scenes { multi.startScene };
        for (const VXCore::SceneReference& chunk : multi.GetScenes(level, m_loopedLevelBuffer)) {
            // The start scene is already in the list, so a size above 1 means that a chunk came
            // before. Two chunks give start, first, in-between, second, final.
            if (scenes.size() > 1) {
                scenes.push_back(multi.inbetweenScene);
            }
            scenes.push_back(chunk);
        }
        scenes.push_back(multi.finalScene);
        return scenes;
    }
    default:
        return {};
    }
}

std::vector<std::string> LevelDataLocal::GetScenesInternal(int level, int stage) const
{
    std::vector<std::string> names;
    for (const VXCore::SceneReference& scene : ListScenes(level, stage)) {
        // Start, in-between and final scenes may be left unset. Such entries are dropped here, so
        // a position in the result does not tell which role a scene has.
        if (scene.Exists()) {
            names.push_back(scene.GetName());
        }
    }
    return names;
}

OptionalText LevelDataLocal::GetUniqueIdInternal(int level, int stage) const
{
    switch (m_order) {
    case OrderType::LEVELS:
        return SimpleList().GetScene(level, m_loopedLevelBuffer).GetName();
    case OrderType::LEVELS_WITH_CHUNKS:
        return MultiList().GetScenes(level, m_loopedLevelBuffer).at(stage).GetName();
    default:
        return std::nullopt;
    }
}

AssetRef<ConfigAsset> LevelDataLocal::GetLevelCustomData(int level) const
{
    switch (m_order) {
    case OrderType::LEVELS:
        return SimpleList().GetSceneData(level, m_loopedLevelBuffer).m_customData;
    case OrderType::LEVELS_WITH_STAGES:
    // Custom data belongs to the whole level, so both multi-scene orders read the same record and
    // no stage is asked for.
    case OrderType::LEVELS_WITH_CHUNKS:
        return MultiList().GetSceneData(level, m_loopedLevelBuffer).m_customData;
    default:
        return nullptr;
    }
}

std::optional<VXFirebase::Level> LevelDataLocal::GetSeverLevelData(int level, int /*stage*/) const
{
    switch (m_order) {
    case OrderType::LEVELS:
        return SimpleList().GetLevelData(level, m_loopedLevelBuffer);
    case OrderType::LEVELS_WITH_CHUNKS:
        return MultiList().GetLevelData(level, m_loopedLevelBuffer);
    default:
        Debugger::Error("unsupported order type");
        return std::nullopt;
    }
}

void LevelDataLocal::ApplyDataFilter(const FilterByClientId& /*filter*/)
{
    // The lists stay as they were, and the caller learns of the refusal through the log alone.
    Debugger::Error(FILTERS_NEED_SERVER);
}

void LevelDataLocal::ApplyStageFilter(const FilterByClientId& /*filter*/)
{
    Debugger::Error(FILTERS_NEED_SERVER);
}
