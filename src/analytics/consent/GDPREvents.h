#pragma once

#include "engine/base/Event.h"

namespace VXGDPR {

struct GDPREvents {
    /// Whenever it has been decided anew whether the player may be tracked.
    static inline Event<bool /*canTrack*/> GDPRCanTrackEvent;
    /// The same, two seconds later.
    static inline Event<bool /*canTrack*/> DelayedGDPRCanTrackEvent;
};

} // namespace VXGDPR
