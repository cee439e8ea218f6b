#pragma once

#include "engine/render/Material.h"
#include "world/areas/ArcadeIdleArea.h"
#include "world/stacks/CurrencyData.h"

class MeshRenderer;
class VirtualCamera;

namespace VXZindle {
struct ArcadeIdleAreaData;
} // namespace VXZindle

/// Owns the shop's areas: which are open, what they and their stations cost, and the show that
/// reveals the upgrade shop when the first is bought. It must start before the price spots do.
class ArcadeIdleAreaController : public BaseBehaviour {
public:
    struct AreaData {
        bool unlockedByDefault = false;
        /// The floor and dressing, which are grey while the area is locked.
        Ref<SceneObject> environmentVisuals;
        Ref<ArcadeIdleArea> arcadeIdleArea;

        FIELDS(unlockedByDefault, environmentVisuals, arcadeIdleArea);
    };

    void Awake() override;
    void Start() override { InitialiseAreas(); }

    bool IsAreaUnlocked(int index) const;
    /// Those that are open from the start count too.
    int GetNumAreasPurchased() const;
    /// For one that is open already it only refreshes the price spots.
    void TryPurchaseArea(int areaIndexToPurchase);

private:
    struct AreaVisualMaterialDatas {
        Ref<MeshRenderer> meshRenderer;
        std::vector<AssetRef<Material>> visualOriginalMaterials;
    };

    int GetAreaCount() const { return static_cast<int>(m_orderedAreaDatas.size()); }
    void InitialiseAreas();
    void UpdateAreaCostValues(int areaIndex);
    void EnableAreaFromIndex(int index, bool instant);
    void HideAreaFromIndex(int index);
    /// Notes the renderers of the area's floor and dressing with the materials that they show.
    void StoreMeshRenderersForArea(int index);
    /// Gives the noted renderers their own materials back.
    void ShowAreaWithUnlockedMaterials(int index);
    /// Unless instant, the floor is punched first; then the callback runs.
    void EnableEnvironmentVisualsForIndex(
        int index, bool showInstant, Callback tweenCompleteCallback);

    std::vector<ArcadeIdleArea::Costs> GetCostArrayForAreaRacks(int areaIndex) const;
    std::vector<ArcadeIdleArea::Costs> GetCostArrayForVendingMachines(int areaIndex) const;
    ArcadeIdleArea::Costs GetAreaPurchaseCost(int areaIndex) const;
    std::vector<PreFilledCurrencyData> GetAreaPrefilledValue(int areaIndex) const;
    /// Areas past the end of the records share the last one.
    static const VXZindle::ArcadeIdleAreaData& GetValidArcadeIdleAreaData(int desiredIndex);

    void RevealUpgradeShop();
    void OnFinishedEnabledFTUEUpgradeShop();
    Routine ShowUpgradeShop();
    Routine OnFinishedFTUEUpgradeShopShowDelay();

    std::vector<AreaData> m_orderedAreaDatas;
    /// Of all prices and piles.
    VXArcadeIdle::Currency m_overrideCurrencyData;
    AssetRef<Material> m_lockedMaterial;
    Ref<SceneObject> m_upgradeShop;
    Ref<VirtualCamera> m_upgradeShopFTUECamera;
    /// For each area, what the locked material stands in for.
    std::vector<std::vector<AreaVisualMaterialDatas>> m_visualMeshAndMaterialDatas;

    COMPONENT(ArcadeIdleAreaController, BaseBehaviour, m_orderedAreaDatas, m_overrideCurrencyData,
        m_lockedMaterial, m_upgradeShop, m_upgradeShopFTUECamera);
};
