#pragma once

#include "levels/data/StageData.h"

/// A level: its stages in the order of play. The first two belong to the customer from whom the
/// player buys, and the next two to the one to whom the player sells.
class LevelData : public ConfigAsset {
public:
    static constexpr int BUYING_STAGE = 0;
    static constexpr int PRICING_STAGE = 1;
    static constexpr int SELLING_STAGE = 2;
    static constexpr int SHOOTING_STAGE = 3;
    static constexpr int MAX_NUM_BUYING_INDEX = PRICING_STAGE;
    static constexpr int MAX_NUM_SELLING_INDEX = SHOOTING_STAGE;

    std::vector<std::string> stageDataFileNames;

    /// None for an index that the level does not have.
    AssetRef<StageData> GetStageDataForIndex(int index) const;
    int GetStageCount() const { return static_cast<int>(stageDataFileNames.size()); }

    CONFIG(LevelData, ConfigAsset, stageDataFileNames);
};
