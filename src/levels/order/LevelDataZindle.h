#pragma once

#include "framework/scenes/ILevelData.h"

/// A source of levels over the remote catalogue, rebuilt at each `SetOrder`. It has no custom data,
/// so the game's own level flow cannot run on it.
class LevelDataZindle : public VXGameplay::ILevelData {
public:
    /// The level type of the chunk that closes a level.
    static constexpr std::string_view END_STAGE_TAG = "end_stage";

    LevelDataZindle();

    /// The scenes that go before and after those of every stage; an empty name is none.
    void SetStartEndChunk(std::string start, std::string end);

    std::vector<std::string> GetScenesInternal(int level, int stage) const override;
    int LoopedLevelBuffer() const override { return m_loopedLevelBuffer; }
    int GetLevelSizeInternal(int level) const override;
    OptionalText GetUniqueIdInternal(int level, int stage) const override;
    void SetOrder(VXGameplay::OrderType order) override;
    std::optional<VXFirebase::Level> GetSeverLevelData(int level, int stage) const override;
    int GetLevelCount() const override { return static_cast<int>(m_levels.size()); }
    void ApplyDataFilter(const VXGameplay::FilterByClientId& filter) override;
    void ApplyStageFilter(const VXGameplay::FilterByClientId& filter) override;
    AssetRef<ConfigAsset> GetLevelCustomData(int level) const override;

protected:
    /// Gets the records in place of the building, under the order `OVERRIDE`.
    virtual void OverrideGetLevelsSuccess(const std::vector<VXFirebase::Level>& /*records*/) { }

private:
    struct BuiltLevel {
        std::vector<VXFirebase::Level> records;
        /// One for each stage. The chunks of a stage are each followed by ";".
        std::vector<std::string> scenes;
    };

    void BuildFromChunks(const std::vector<VXFirebase::Level>& records);
    /// Throws when there is no such level.
    int LoopedIndex(int level) const;

    std::vector<BuiltLevel> m_levels;
    std::string m_startChunk;
    std::string m_endChunk;
    int m_loopedLevelBuffer = 0;
    VXGameplay::OrderType m_order = VXGameplay::OrderType::LEVELS;
};
