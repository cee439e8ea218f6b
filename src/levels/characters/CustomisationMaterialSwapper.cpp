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
    if (std::dynamic_pointer_cast<ShootingStageData>(
            LevelManager::Instance()->CurrentStageData())) {
        Dress();
    } else {
        ObjectCustomisationManager::Instance()->ToggleEquipped(m_switchers.front().item);
    }
}

void CustomisationMaterialSwapper::Dress()
{
    for (const auto& [item, material] : m_switchers) {
        if (ObjectCustomisationManager::Instance()->HasEquipped(item->clientID)) {
            for (const Ref<Renderer>& renderer : m_renderers) {
                renderer->SetSharedMaterial(material, m_materialIndex);
            }
        }
    }
}
