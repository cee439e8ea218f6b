#pragma once

#include "engine/base/Event.h"

namespace VXGameCore {

struct VXLoadEvents {
    /// Once in a run, even when there is no loading screen to close.
    static inline Event<> LoadScreenClosedEvent;
    /// The loading screen has waited as long as it waits for remote settings; also after they have
    /// arrived, if the screen is still up by then.
    static inline Event<> SettingsWaitRanOut;
};

} // namespace VXGameCore
