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
};

} // namespace VXGameplay
