#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/base/Event.h"
#include "engine/base/Strings.h"
#include "settings/tuning/LevelOrder.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VXGameplay {

enum class OrderType {
    LEVELS,
    LEVELS_WITH_STAGES,
    LEVELS_WITH_CHUNKS,
    LEVELS_WITH_STAGE_WITH_CHUNKS,
    OVERRIDE
};

/// Answers true to keep the level or stage with that id.
using FilterByClientId = std::function<bool(const std::string& clientId)>;

/// Where the level order gets its levels from.
class ILevelData {
public:
    virtual ~ILevelData() = default;

    /// In the order of loading.
    virtual std::vector<std::string> GetScenesInternal(int level, int stage) const = 0;
    /// How many of the last levels repeat once the player is past the end.
    virtual int LoopedLevelBuffer() const = 0;
    virtual int GetLevelSizeInternal(int level) const = 0;
    virtual OptionalText GetUniqueIdInternal(int level, int stage) const = 0;
    virtual void SetOrder(OrderType order) = 0;
    virtual std::optional<VXFirebase::Level> GetSeverLevelData(int level, int stage) const = 0;
    virtual int GetLevelCount() const = 0;
    virtual void ApplyDataFilter(const FilterByClientId& filter) = 0;
    virtual void ApplyStageFilter(const FilterByClientId& filter) = 0;
    virtual AssetRef<ConfigAsset> GetLevelCustomData(int level) const = 0;

    Event<> LevelsUpdatedEvent;
};

} // namespace VXGameplay
