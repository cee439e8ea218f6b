#pragma once

#include "engine/scene/Component.h"

namespace VXCore {

/// Game time stands still for as long as any of these exists. Whatever time scale the game sets
/// meanwhile, as a slow motion does, holds again once the last one is gone. Interface animation
/// that must go on meanwhile runs on unscaled time.
class PauseTimeScale : public Component {
public:
    void Awake() override
    {
        ++s_pauseCount;
        Time::SetPaused(true);
    }

    void OnDestroy() override
    {
        if (--s_pauseCount <= 0) {
            s_pauseCount = 0;
            Time::SetPaused(false);
        }
    }

private:
    static inline int s_pauseCount = 0;

    COMPONENT(PauseTimeScale, Component);
};

} // namespace VXCore
