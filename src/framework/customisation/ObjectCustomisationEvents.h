#pragma once

#include "engine/base/Event.h"
#include "framework/customisation/ObjectCustomisationData.h"
#include "framework/events/GameCoreEvents.h"

namespace VXGameplay {

struct ObjectCustomisationEvents {
    using ItemDelegate = Event<CosmeticItem>;
    using CategoryDelegate = Event<CosmeticCategory>;

    /// Bought with money; not sent for a video or a random unlock.
    static inline ItemDelegate ItemPurchased;
    /// Also sent when the item was taken off: ask the manager what is equipped now.
    static inline ItemDelegate ItemEquipped;
    static inline CategoryDelegate CategorySelected;
    /// On false, whoever pushed the screen pops it.
    static inline VXGameCore::GameCoreEvents::BoolDelegate ObjectCustomisationScreenShown;
    static inline VXGameCore::GameCoreEvents::BasicDelegate ObjectCustomisationButtonPressed;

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
