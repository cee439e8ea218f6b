#pragma once

#include "engine/scene/Component.h"

#include <optional>

/// A flat face that opaque geometry covers everywhere but in its opening, such as a wall with a
/// doorway. What lies wholly behind it, as the eye sees it, can show only through the opening, so
/// a camera clips such things to the opening's place on the screen, or leaves them out where the
/// opening does not show them at all: in software rendering with several samples a pixel, hidden
/// surfaces cost as much as seen ones. The face lies in the object's XY plane at z = `face`, and
/// the opening may be empty.
class Occluder : public Component {
public:
    /// Where in the picture `bounds` may show past this face, seen from `eye` through `toClip`,
    /// in pixels of a picture of `pixels`: the whole picture when the face hides none of it, and
    /// an empty rectangle when it hides all of it. Main thread only.
    Rect Clip(const Bounds& bounds, Vec3 eye, const Mat4& toClip, Vec2i pixels) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The face's rectangle in its plane, in the object's units.
    Rect m_solid;
    Rect m_opening;
    float m_face = 0;

    COMPONENT(Occluder, Component, m_solid, m_opening, m_face);
};
