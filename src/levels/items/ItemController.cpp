/*
 * Shows an item by passing the model of its record to the model swapper, then finds the outline
 * within that model and switches it off. The overriding variant goes on to give its minigame to
 * the poses inside the model.
 */
#include "levels/items/ItemController.h"

#include "framework/outline/MeshOutline.h"
#include "levels/items/ShopItemOrientation.h"
#include "world/events/GameplayEvents.h"

void ItemController::SetData(AssetRef<ShopItemData> data)
{
    m_shopItemData = std::move(data);
    ProcessData();
}

void ItemController::ProcessData()
{
    UpdateModel(m_shopItemData ? m_shopItemData->model : Template<>());
    m_outline = GetComponentInChildren<MeshOutline>(Inactive::INCLUDE);
    SetOutlineVisibility(false);
}

void ItemController::SetOutlineVisibility(bool isVisible)
{
    if (m_outline) {
        m_outline->SetEnabled(isVisible);
    }
}

void ItemController::SetRejected(bool isRejected)
{
    m_isRejected = isRejected;
    GameplayEvents::SendShopItemRejected(m_shopItemData);
}

void ItemOrientationOverriddenController::ProcessData()
{
    ItemController::ProcessData();
    if (const Ref<SceneObject> model = ModelInstance()) {
        // This has to come before the poses start, because they read the override just once, in
        // their Start.
        for (const Ref pose : model->GetComponentsInChildren<ShopItemOrientation>()) {
            pose->SetOverriddenMinigameData(m_overriddenPivotData);
        }
    }
}
