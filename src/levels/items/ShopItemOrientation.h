#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "levels/data/MinigameData.h"

/// A pose within an item's template. In the minigames that it lists, its target starts out with
/// this object's place, rotation and scale.
class ShopItemOrientation : public BaseBehaviour {
public:
    void Start() override;

    void UpdateOrientation(const AssetRef<MinigameData>& minigame);

    const AssetRef<MinigameData>& OverriddenMinigameData() const
    {
        return m_overriddenMinigameData;
    }
    /// Before the start: stands in for the current minigame.
    void SetOverriddenMinigameData(AssetRef<MinigameData> minigame)
    {
        m_overriddenMinigameData = std::move(minigame);
    }

private:
    Ref<SceneObject> m_target;
    std::vector<AssetRef<MinigameData>> m_minigameDatas;
    AssetRef<MinigameData> m_overriddenMinigameData;

    COMPONENT(ShopItemOrientation, BaseBehaviour, m_target, m_minigameDatas);
};
