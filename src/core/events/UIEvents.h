#pragma once

#include "engine/base/Event.h"

namespace VXCore {

/// Events that carry the number of open pop-ups.
struct UIEvents {
    using BasicEvent = Event<>;
    /// With the number of open pop-ups.
    using BasicEvent1ArgInt = Event<int>;

    /// After a pop-up is set up, and also after one is destroyed.
    static inline BasicEvent1ArgInt PopUpShown;
    static inline BasicEvent1ArgInt PopUpClosed;

    static void SendPopUpShownEvent(int openPopUps) { PopUpShown.Send(openPopUps); }
    static void SendPopUpClosedEvent(int openPopUps) { PopUpClosed.Send(openPopUps); }
};

} // namespace VXCore
