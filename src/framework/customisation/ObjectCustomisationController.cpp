/*
 * Shows or hides the looks of an object to match what the inventory has equipped. The controller
 * collects the looks below it and configures them; each look then listens to ItemEquipped until
 * Clean and, unless its automatic update is off, switches its own object on or off.
 */
#include "framework/customisation/ObjectCustomisationController.h"

#include "framework/customisation/ObjectCustomisationEvents.h"
#include "framework/customisation/ObjectCustomisationManager.h"

namespace VXGameplay {

void ObjectCustomisationItem::Config()
{
    // Lets Config run again, as when OrganiseCosmetics is called twice, without a second
    // subscription.
    Clean();
    // The item sent is ignored, since equipping one item can take another off.
    ObjectCustomisationEvents::ItemEquipped.Subscribe(
        this, [this](const CosmeticItem&) { UpdateItem(); });
    UpdateItem();
}

void ObjectCustomisationItem::UpdateItem()
{
    if (m_automaticallyUpdate) {
        ManuallyUpdate(ObjectCustomisationManager::Instance()->HasEquipped(m_data->clientID));
    }
}

void ObjectCustomisationItem::Clean()
{
    ObjectCustomisationEvents::ItemEquipped.UnsubscribeAll(this);
}

void ObjectCustomisationItem::CheckContent() const
{
    if (!m_data) {
        throw ContentError("a look needs its item's data");
    }
}

void ObjectCustomisationController::OnDestroy()
{
    for (const Ref<ObjectCustomisationItem>& cosmetic : m_cosmetics) {
        if (cosmetic) {
            cosmetic->Clean();
        }
    }
}

void ObjectCustomisationController::OrganiseCosmetics()
{
    // Hidden looks are included, because they must also hear when their item is equipped.
    m_cosmetics = GetComponentsInChildren<ObjectCustomisationItem>(Inactive::INCLUDE);
    for (const Ref<ObjectCustomisationItem>& cosmetic : m_cosmetics) {
        cosmetic->Config();
    }
}

Ref<SceneObject> ObjectCustomisationController::GetCurrentCustomization() const
{
    const auto shown = GetComponentInChildren<ObjectCustomisationItem>();
    return shown ? shown->GetObject() : nullptr;
}

} // namespace VXGameplay
