/*
 * Builds a list of levels from records fetched from the server and answers queries about scenes,
 * sizes and ids out of it. `SetOrder` must run first: it fetches the records, shapes them by order
 * type into `m_levels` and then announces the update. Queries take a level number that may run
 * past the end of the list and map it to an entry through `LoopedIndex`. The two filters cut down
 * the built list in place, so a later `SetOrder` undoes them.
 */
#include "levels/order/LevelDataZindle.h"

#include "core/facade/FirebaseAccess.h"
#include "core/facade/Vexmoor.h"
#include "framework/scenes/SceneLists.h"
#include "settings/tuning/ZindleGameSettings.h"

#include <fmt/core.h>

using namespace VXGameplay;
using VXFirebase::Level;

namespace {

constexpr std::string_view COLLECTION = "Levels";
constexpr char CHUNK_SEPARATOR = ';';

/// The server logs a record that is missing, and it is left out.
std::vector<Level> FetchRecords()
{
    const VXCore::FirebaseServerAccess& server = VXCore::Zuvadiri::Firebase()->Server;
    std::vector<Level> records;
    // The order record alone decides which levels exist and in what sequence; without it the
    // result is empty.
    if (const auto order = server.Get<VXFirebase::LevelOrder>("LevelOrder", COLLECTION)) {
        for (const std::string& id : order->orderedLevelIDs) {
            if (const auto record = server.Get<Level>(id, COLLECTION)) {
                records.push_back(*record);
            }
        }
    }
    return records;
}

} // namespace

LevelDataZindle::LevelDataZindle()
{
    if (const auto* settings = Vexmoor::GetGameSettings()) {
        m_loopedLevelBuffer = settings->gameplaySettings.repeatLastXLevels;
    }
}

void LevelDataZindle::SetStartEndChunk(std::string start, std::string end)
{
    m_startChunk = std::move(start);
    m_endChunk = std::move(end);
}

void LevelDataZindle::SetOrder(OrderType order)
{
    m_order = order;
    // Emptied first because the cases below only append, so a second call would otherwise double
    // the levels.
    m_levels.clear();
    const std::vector<Level> records = FetchRecords();
    switch (order) {
    case OrderType::LEVELS:
        for (const Level& record : records) {
            m_levels.push_back({ { record }, { record.clientID } });
        }
        break;
    case OrderType::LEVELS_WITH_STAGES:
        for (const Level& record : records) {
            m_levels.push_back({ { record }, record.stageIDs });
        }
        break;
    case OrderType::LEVELS_WITH_CHUNKS:
        BuildFromChunks(records);
        break;
    case OrderType::LEVELS_WITH_STAGE_WITH_CHUNKS:
        break;
    case OrderType::OVERRIDE:
        OverrideGetLevelsSuccess(records);
        break;
    }
    // Sent after the build, so that listeners who query at once see the new list.
    LevelsUpdatedEvent.Send();
}

// A record with stage ids makes a level of its own: ids x and y give "x;y;". Other records pile up
// until one is tagged as the end: a, b and a closing c give one level "a;b;c;", which carries the
// record of c.
void LevelDataZindle::BuildFromChunks(const std::vector<Level>& records)
{
    std::string looseChunks;
    for (const Level& record : records) {
        if (!record.stageIDs.empty()) {
            const std::string chunks = Strings::Join(record.stageIDs, { &CHUNK_SEPARATOR, 1 });
            m_levels.push_back({ { record }, { chunks + CHUNK_SEPARATOR } });
            continue;
        }
        looseChunks += record.clientID + CHUNK_SEPARATOR;
        if (Strings::ToLower(record.levelType) == END_STAGE_TAG) {
            m_levels.push_back({ { record }, { std::exchange(looseChunks, {}) } });
        }
    }
}

int LevelDataZindle::LoopedIndex(int level) const
{
    // `value()` throws when no index comes back for the level.
    return LoopedLevel(level, GetLevelCount(), m_loopedLevelBuffer).value();
}

std::vector<std::string> LevelDataZindle::GetScenesInternal(int level, int stage) const
{
    const std::string& scenes = m_levels[LoopedIndex(level)].scenes.at(stage);
    std::vector names { m_startChunk };
    // Here a stage id is one scene name and is taken whole. Under the other orders the text is
    // split, so "a;b;" gives the scenes a and b between the start and end chunks.
    if (m_order == OrderType::LEVELS_WITH_STAGES) {
        names.push_back(scenes);
    } else {
        for (const std::string_view chunk : Strings::Split(scenes, CHUNK_SEPARATOR)) {
            names.emplace_back(chunk);
        }
    }
    names.push_back(m_endChunk);
    std::erase(names, "");
    return names;
}

int LevelDataZindle::GetLevelSizeInternal(int level) const
{
    return static_cast<int>(m_levels[LoopedIndex(level)].scenes.size());
}

OptionalText LevelDataZindle::GetUniqueIdInternal(int level, int stage) const
{
    // Built on the looped index, so a repeated level has the id of its first showing, such as
    // "l2s0" for index 2 and stage 0.
    return fmt::format("l{}s{}", LoopedIndex(level), stage);
}

std::optional<Level> LevelDataZindle::GetSeverLevelData(int level, int stage) const
{
    return m_levels[LoopedIndex(level)].records.at(stage);
}

void LevelDataZindle::ApplyDataFilter(const FilterByClientId& filter)
{
    // One refused stage drops the whole level, and the levels after it move down an index. For a
    // chunked level the filter is given the joined text, separators included.
    std::erase_if(m_levels,
        [&](const BuiltLevel& level) { return !std::ranges::all_of(level.scenes, filter); });
}

void LevelDataZindle::ApplyStageFilter(const FilterByClientId& filter)
{
    for (auto& [records, scenes] : m_levels) {
        // Runs from the last stage to the first, so that an erase does not shift the stages still
        // to be checked.
        for (auto stage = std::ssize(scenes) - 1; stage >= 0; --stage) {
            if (filter(scenes[stage])) {
                continue;
            }
            // Records go with their stages only when there is one for each. The sizes must be
            // compared before the scene is erased below.
            if (records.size() == scenes.size()) {
                records.erase(records.begin() + stage);
            }
            scenes.erase(scenes.begin() + stage);
        }
    }
}

AssetRef<ConfigAsset> LevelDataZindle::GetLevelCustomData(int /*level*/) const
{
    throw std::logic_error("not implemented: remote levels have no custom data");
}
