#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "framework/scenes/ILevelData.h"

namespace VXGameplay {

/// Tells which scenes and which data make up a level and its stages. It holds none of that itself,
/// but asks the `ILevelData` component on its own object.
class LevelOrderManager : public VXCore::SceneSingleton<LevelOrderManager> {
public:
    OrderType Order() const { return m_order; }

    /// The key under which the scene handler loads that stage.
    static std::string GetSenarioKey(int level, int stage);

    std::vector<std::string> GetScenes(int level, int stage) const
    {
        return m_levelData->GetScenesInternal(level, stage);
    }
    int GetStageCount(int level) const { return m_levelData->GetLevelSizeInternal(level); }
    OptionalText GetUniqueId(int level, int stage) const
    {
        return m_levelData->GetUniqueIdInternal(level, stage);
    }
    std::optional<VXFirebase::Level> GetServerLevelData(int level, int stage) const
    {
        return m_levelData->GetSeverLevelData(level, stage);
    }
    int GetlevelCount() const { return m_levelData->GetLevelCount(); }
    int LoopedLevelBuffer() const { return m_levelData->LoopedLevelBuffer(); }
    std::vector<std::optional<VXFirebase::Level>> GetAllLevels() const;

    /// None when the level has no data, or data that is not a `T`.
    template <class T>
    AssetRef<T> GetLevelCustomData(int level) const
    {
        return std::dynamic_pointer_cast<T>(m_levelData->GetLevelCustomData(level));
    }

    void SetLevelDataFilter(FilterByClientId filter);
    void SetStageDataFilter(FilterByClientId filter);

    void CheckContent() const override;

private:
    void Init() override;

    OrderType m_order = OrderType::LEVELS;
    Ref<ILevelData> m_levelData;
    FilterByClientId m_levelDataFilter;
    FilterByClientId m_stageDataFilter;

    COMPONENT(LevelOrderManager, SceneSingleton<LevelOrderManager>, m_order);
};

} // namespace VXGameplay
