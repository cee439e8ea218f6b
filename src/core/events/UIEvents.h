#pragma once

#include "engine/base/Event.h"

namespace VXCore {

/// Events that carry the number of open pop-ups.
struct UIEvents {
    /// After a pop-up is set up, and also after one is destroyed.
    static inline Event<int> PopUpShown;
    static inline Event<int> PopUpClosed;

    static void SendPopUpShownEvent(int openPopUps) { PopUpShown.Send(openPopUps); }
    static void SendPopUpClosedEvent(int openPopUps) { PopUpClosed.Send(openPopUps); }
};

} // namespace VXCore
