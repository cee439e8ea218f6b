#pragma once

#include "engine/base/Maths.h"

#include <span>

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED };

/// A finger in this frame. Positions are in pixels from the screen's bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::STATIONARY;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
};

/// The fingers on the screen; the mouse is finger 0. A press and its release never share a frame,
/// however quick the tap, so code that looks once a frame sees both.
namespace Input {

std::span<const Touch> GetTouches();

/// While it is off, a press is passed over if another finger is down. It starts on.
void SetMultiTouchEnabled(bool enabled);

// The first finger.
bool IsPressed();
bool WasPressedThisFrame();
bool WasReleasedThisFrame();
/// Where it is, or last was.
Vec2 GetPosition();

// What a window, or a test that plays, reports. It shows at the next `FramePhase::INPUT`.
void Press(Vec2 position, int fingerId = 0);
void Move(Vec2 position, int fingerId = 0);
void Release(Vec2 position, int fingerId = 0);

} // namespace Input
