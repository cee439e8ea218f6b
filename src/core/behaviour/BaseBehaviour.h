#pragma once

#include "engine/scene/Component.h"

/// The common base of the services' and the game's components.
class BaseBehaviour : public Component {
    COMPONENT(BaseBehaviour, Component);
};
