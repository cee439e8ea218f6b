#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/window/Window.h"

/// Keeps the desktop's cursor out of sight, as for a recording.
class HideCursor : public BaseBehaviour {
public:
    void Update() override { Window::SetCursorVisible(false); }

    COMPONENT(HideCursor, BaseBehaviour);
};
