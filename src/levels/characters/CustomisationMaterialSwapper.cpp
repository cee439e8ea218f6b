#include "levels/characters/CustomisationMaterialSwapper.h"

#include "framework/customisation/ObjectCustomisationEvents.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "levels/flow/LevelManager.h"

using namespace VXGameplay;

void CustomisationMaterialSwapper::CheckContent() const
{
    const auto isComplete = [](const MaterialSwitcher& row) { return row.item && row.material; };
    if (m_switchers.empty() || !std::ranges::all_of(m_switchers, isComplete)) {
        throw ContentError("switchers are needed, each with an item and a material");
    }
}

void CustomisationMaterialSwapper::Awake()
{
    ObjectCustomisationEvents::ItemEquipped.Subscribe(
        this, [this](const CosmeticItem& /*item*/) { Dress(); });
    // The skin shop shows the weapon in the skin that it marks as worn.
    ObjectCustomisationEvents::ObjectCustomisationScreenShown.Subscribe(this, [this](bool isShown) {
        if (isShown) {
            Dress();
        }
    });
    if (std::dynamic_pointer_cast<ShootingStageData>(
            LevelManager::Instance()->CurrentStageData())) {
        Dress();
    } else {
        // Goods on the counter and the shelf are plain, whatever the player has chosen to wear.
        Wear(m_switchers.front().material);
    }
}

void CustomisationMaterialSwapper::Dress()
{
    for (const auto& [item, material] : m_switchers) {
        if (ObjectCustomisationManager::Instance()->HasEquipped(item->clientID)) {
            Wear(material);
        }
    }
}

void CustomisationMaterialSwapper::Wear(const AssetRef<Material>& material)
{
    for (const Ref<Renderer>& renderer : m_renderers) {
        renderer->SetSharedMaterial(material, m_materialIndex);
    }
}
