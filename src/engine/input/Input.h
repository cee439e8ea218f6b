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

/// The keys of a keyboard, where there is one, by what they show: `KeyCode::D` is 'd'.
enum class KeyCode : char {
    // clang-format off
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    DIGIT_0 = '0', DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9,
    BACKSPACE = '\b', TAB = '\t', RETURN = '\r', ESCAPE = '\x1B', SPACE = ' ',
    // clang-format on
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

// Keys, which a phone has none of: for debugging aids at a desk. As with a finger, a key's going
// down and its coming up never share a frame.
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);

// What a window, or a test, reports; it shows at the next `FramePhase::INPUT`. A key that is held
// and reported down again is passed over, as the keyboard's own repeats are.
void PressKey(KeyCode key);
void ReleaseKey(KeyCode key);
/// Of every key that is held, as when the window loses the focus.
void ReleaseAllKeys();

} // namespace Input
