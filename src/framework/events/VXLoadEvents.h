#pragma once

#include "engine/base/Event.h"

namespace VXGameCore {

struct VXLoadEvents {
    /// Once in a run, even when there is no loading screen to close.
    static inline Event<> LoadScreenClosedEvent;

    static void SendLoadScreenClosedEvent() { LoadScreenClosedEvent.Send(); }
};

} // namespace VXGameCore
