#pragma once

#include "engine/scene/Component.h"

namespace VXCore {

/// Game time stands still for as long as any of these exists.
class PauseTimeScale : public Component {
public:
    void Awake() override
    {
        ++s_pauseCount;
        Time::SetScale(0);
    }

    void OnDestroy() override
    {
        if (--s_pauseCount <= 0) {
            Time::SetScale(1);
        }
    }

private:
    static inline int s_pauseCount = 0;

    COMPONENT(PauseTimeScale, Component);
};

} // namespace VXCore
