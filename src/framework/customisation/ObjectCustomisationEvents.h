#pragma once

#include "engine/base/Event.h"
#include "framework/customisation/ObjectCustomisationData.h"

namespace VXGameplay {

struct ObjectCustomisationEvents {
    /// Bought with money; not sent for a video or a random unlock.
    static inline Event<CosmeticItem> ItemPurchased;
    /// Also sent when the item was taken off: ask the manager what is equipped now.
    static inline Event<CosmeticItem> ItemEquipped;
    static inline Event<CosmeticCategory> CategorySelected;
    /// On false, whoever pushed the screen pops it.
    static inline Event<bool /*shown*/> ObjectCustomisationScreenShown;
    static inline Event<> ObjectCustomisationButtonPressed;

    static void SendItemPurchased(const CosmeticItem& itemData) { ItemPurchased.Send(itemData); }
    static void SendItemEquipped(const CosmeticItem& itemData) { ItemEquipped.Send(itemData); }
    static void SendCategorySelected(const CosmeticCategory& categoryData)
    {
        CategorySelected.Send(categoryData);
    }
    static void SendObjectCustomisationScreenShown(bool shown)
    {
        ObjectCustomisationScreenShown.Send(shown);
    }
    static void SendObjectCustomisationButtonPressed() { ObjectCustomisationButtonPressed.Send(); }
};

} // namespace VXGameplay
