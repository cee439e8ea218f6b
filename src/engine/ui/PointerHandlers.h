#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"

class SceneObject;

/// A finger on the interface. Positions are in screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The object of the graphic on which the finger came down.
    Ref<SceneObject> pressedGraphic;
};

/// For a component that takes presses. A press goes to the nearest object with such a component,
/// from the graphic under the finger upward.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*pointer*/) { }
    /// Follows every press: when the finger lifts, wherever that is, or when a drag of another
    /// object takes it over.
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) { }
    /// After the up, when the finger lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*pointer*/) { }
};

/// For a component that takes drags, found in the same way. A drag begins once the finger has moved
/// a little way from where it came down.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& /*pointer*/) { }
    virtual void OnDrag(const PointerEvent& pointer) = 0;
    virtual void OnEndDrag(const PointerEvent& /*pointer*/) { }
};
