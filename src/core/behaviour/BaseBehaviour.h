#pragma once

#include "engine/scene/Component.h"

/// The common base of the services' and the game's components.
class BaseBehaviour : public Component {
public:
    /// A component that sends web requests of its own drops them here; the base sends none.
    void CancelRequests() { }

    COMPONENT(BaseBehaviour, Component);
};
