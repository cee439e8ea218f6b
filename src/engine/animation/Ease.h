#pragma once

/// The named easing curves: after `LINEAR`, ten families of three.
enum class Ease {
    // clang-format off
    LINEAR,
    IN_SINE, OUT_SINE, IN_OUT_SINE,
    IN_BACK, OUT_BACK, IN_OUT_BACK,
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_QUART, OUT_QUART, IN_OUT_QUART,
    IN_QUINT, OUT_QUINT, IN_OUT_QUINT,
    IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
    IN_CIRC, OUT_CIRC, IN_OUT_CIRC,
    IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
    IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE,
    NONE, ///< For a field in which no curve was chosen; it is linear.
    // clang-format on
};

/// Takes 0 to 0 and 1 to 1. Neither `progress` nor the result is clamped. A value that names no
/// curve is linear.
float Eased(Ease ease, float progress);
