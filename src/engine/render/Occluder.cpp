#include "engine/render/Occluder.h"

#include "engine/render/RenderSystem.h"

namespace {

Rect Around(Rect rect, Vec2 point)
{
    return { glm::min(rect.min, point), glm::max(rect.max, point) };
}

bool Holds(const Rect& outer, const Rect& inner)
{
    return glm::all(glm::lessThanEqual(outer.min, inner.min))
        && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

constexpr Rect NOTHING { Vec2(std::numeric_limits<float>::max()),
    Vec2(std::numeric_limits<float>::lowest()) };

} // namespace

Rect Occluder::Clip(const Bounds& bounds, Vec3 eye, const Mat4& toClip, Vec2i pixels) const
{
    const Rect whole { Vec2(0), Vec2(pixels) };
    const Mat4& toWorld = GetObject()->GetWorldMatrix();
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 from = toLocal * Vec4(eye, 1);
    const float eyeSide = from.z - m_face;
    // Each ray from the eye to the box meets the face within the box's shadow on it, as the box
    // is convex and wholly on the far side.
    Rect shadow = NOTHING;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 world((corner & 1) ? bounds.max.x : bounds.min.x,
            (corner & 2) ? bounds.max.y : bounds.min.y, (corner & 4) ? bounds.max.z : bounds.min.z);
        const Vec3 local = toLocal * Vec4(world, 1);
        const float side = local.z - m_face;
        if (eyeSide == 0 || side * eyeSide >= 0) {
            return whole;
        }
        shadow = Around(shadow, Vec2(from + (local - from) * (eyeSide / (eyeSide - side))));
    }
    if (!Holds(m_solid, shadow)) {
        return whole;
    }
    const Rect seen { glm::max(shadow.min, m_opening.min), glm::min(shadow.max, m_opening.max) };
    if (glm::any(glm::greaterThanEqual(seen.min, seen.max))) {
        return {};
    }
    Rect onScreen = NOTHING;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 point(
            (corner & 1) ? seen.max.x : seen.min.x, (corner & 2) ? seen.max.y : seen.min.y);
        const Vec4 clip = toClip * (toWorld * Vec4(point, m_face, 1));
        if (clip.w <= 0) {
            return whole;
        }
        onScreen = Around(onScreen, (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(pixels));
    }
    // A pixel that the opening's edge crosses has samples on both sides.
    return { glm::max(glm::floor(onScreen.min) - 1.0f, whole.min),
        glm::min(glm::ceil(onScreen.max) + 1.0f, whole.max) };
}

void Occluder::OnEnable()
{
    RenderSystem::Get().occluders.emplace_back(this);
}

void Occluder::OnDisable()
{
    std::erase(RenderSystem::Get().occluders, this);
}
