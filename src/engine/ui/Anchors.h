#pragma once

#include "engine/assets/Fields.h"

/// A point or a span of a rectangle, in fractions of it from the bottom left. In a file it is
/// `[left, bottom, right, top]` or a name: "CENTRE", "TOP", "LEFT", "BOTTOM_RIGHT" and so on for
/// points, "STRETCH" for the whole, and "STRETCH_TOP", "STRETCH_BOTTOM", "STRETCH_LEFT",
/// "STRETCH_RIGHT", "STRETCH_X" and "STRETCH_Y" for a span along an edge or a middle line.
struct Anchors {
    Vec2 min { 0.5f };
    Vec2 max { 0.5f };

    static Anchors At(Vec2 point) { return { point, point }; }
    static Anchors Stretch() { return { Vec2(0), Vec2(1) }; }

    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool operator==(const Anchors&) const = default;
};

DECLARE_FIELD_CODEC(Anchors);
