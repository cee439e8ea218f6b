#pragma once

#include "engine/render/RenderQueue.h"
#include "engine/scene/Component.h"

/// A flat face that opaque geometry covers everywhere but in its opening, such as a wall with a
/// doorway. What lies wholly behind it, as the eye sees it, can show only through the opening or
/// round the face's edges, so a camera clips such things to those parts of the picture, or leaves
/// them out where none of those show them: in software rendering with several samples a pixel,
/// hidden surfaces cost as much as seen ones. The face lies in the object's XY plane at
/// z = `face`, and the opening may be empty.
class Occluder : public Component {
public:
    /// Where in a picture of `pixels` the box `bounds` may show past this face, seen from `eye`
    /// through `toClip`. Main thread only.
    Clipping Clip(const Bounds& bounds, Vec3 eye, const Mat4& toClip, Vec2i pixels) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The face's rectangle in its plane, in the object's units.
    Rect m_solid;
    Rect m_opening;
    float m_face = 0;

    COMPONENT(Occluder, Component, m_solid, m_opening, m_face);
};
