/*
 * Serves level, stage and scene queries through the `ILevelData` interface from list assets held
 * on a component. The current order, both lists, the loop buffer and the seed value are the state
 * that the methods share. `SetOrder` changes the order at run time, and the order is the one value
 * left out of the `COMPONENT` list at the end of the class.
 */
#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/scenes/ILevelData.h"
#include "framework/scenes/SceneLists.h"

/// The source of levels that the game plays with: two authored lists, of which the order type picks
/// one. It belongs on the level order's object.
class LevelDataLocal : public BaseBehaviour, public VXGameplay::ILevelData {
public:
    std::vector<std::string> GetScenesInternal(int level, int stage) const override;
    int LoopedLevelBuffer() const override { return m_loopedLevelBuffer; }
    int GetLevelSizeInternal(int level) const override;
    OptionalText GetUniqueIdInternal(int level, int stage) const override;
    void SetOrder(VXGameplay::OrderType order) override;
    std::optional<VXFirebase::Level> GetSeverLevelData(int level, int stage) const override;
    int GetLevelCount() const override;
    void ApplyDataFilter(const VXGameplay::FilterByClientId& filter) override;
    void ApplyStageFilter(const VXGameplay::FilterByClientId& filter) override;
    AssetRef<ConfigAsset> GetLevelCustomData(int level) const override;

    void CheckContent() const override;

private:
    // Gives a reference, which cannot stand for "no list", whereas the `AssetRef` behind it can be
    // empty.
    const VXGameplay::SimpleSceneListData& SimpleList() const;
    const VXGameplay::MultiSceneListData& MultiList() const;
    std::vector<VXCore::SceneReference> ListScenes(int level, int stage) const;

    int m_loopedLevelBuffer = 0;
    AssetRef<VXGameplay::SimpleSceneListData> m_simpleList;
    AssetRef<VXGameplay::MultiSceneListData> m_multiList;
    int m_randomSeedFudge = 0;
    VXGameplay::OrderType m_order = VXGameplay::OrderType::LEVELS;

    COMPONENT(LevelDataLocal, BaseBehaviour, m_loopedLevelBuffer, m_simpleList, m_multiList,
        m_randomSeedFudge);
};
