#pragma once

#include "engine/base/Maths.h"

namespace VXGameplay {

/// What a touch control steers. Offsets have x to the right and y up.
class IControllable {
public:
    virtual ~IControllable() = default;

    virtual void ControlChanged(Vec2 offset) = 0;
    virtual void ControlStop() = 0;
    virtual void ControlStart() = 0;
};

/// Gets the tilt of a `VirtualJoystick`.
class IJoyControllable : public IControllable { };

/// Gets the finger's distance from where it came down, in screen widths, from an `OffsetControl`.
class IOffsetControllable : public IControllable { };

/// Gets the finger's travel in each frame, in screen widths, from one of the drag controls.
class IDragControllable : public IControllable { };

} // namespace VXGameplay
