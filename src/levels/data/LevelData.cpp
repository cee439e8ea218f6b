/*
 * Finds a level's stage asset by the file name at an index.
 */
#include "levels/data/LevelData.h"

AssetRef<StageData> LevelData::GetStageDataForIndex(int index) const
{
    if (index < 0 || index >= GetStageCount()) {
        return nullptr;
    }
    return Assets::Find<StageData>(stageDataFileNames[index]);
}
