#pragma once

#include "engine/scene/ActionList.h"
#include "engine/ui/Selectable.h"

/// A control that acts when a finger presses it and lifts over it.
class Button : public Selectable {
public:
    ActionList& OnClick() { return m_onClick; }

    void OnPointerClick(const PointerEvent& /*pointer*/) override
    {
        if (CanBePressed()) {
            m_onClick.Send();
        }
    }

private:
    ActionList m_onClick;

    COMPONENT(Button, Selectable, m_onClick);
};
