#include "engine/render/Occluder.h"

#include "engine/render/RenderSystem.h"

namespace {

constexpr Rect NOTHING { Vec2(std::numeric_limits<float>::max()),
    Vec2(std::numeric_limits<float>::lowest()) };

Rect Around(Rect rect, Vec2 point)
{
    return { glm::min(rect.min, point), glm::max(rect.max, point) };
}

bool IsEmpty(const Rect& rect)
{
    return glm::any(glm::greaterThanEqual(rect.min, rect.max));
}

Rect Overlap(const Rect& a, const Rect& b)
{
    return { glm::max(a.min, b.min), glm::min(a.max, b.max) };
}

} // namespace

Clipping Occluder::Clip(const Bounds& bounds, Vec3 eye, const Mat4& toClip, Vec2i pixels) const
{
    const Mat4& toWorld = GetObject()->GetWorldMatrix();
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 from = toLocal * Vec4(eye, 1);
    const float eyeSide = from.z - m_face;
    if (eyeSide == 0) {
        return {};
    }
    // Each ray from the eye to the box meets the face within the box's shadow on it, as the box
    // is convex and wholly on the far side.
    Rect shadow = NOTHING;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 world((corner & 1) ? bounds.max.x : bounds.min.x,
            (corner & 2) ? bounds.max.y : bounds.min.y, (corner & 4) ? bounds.max.z : bounds.min.z);
        const Vec3 local = toLocal * Vec4(world, 1);
        const float side = local.z - m_face;
        if (side * eyeSide >= 0) {
            return {};
        }
        shadow = Around(shadow, Vec2(from + (local - from) * (eyeSide / (eyeSide - side))));
    }
    // Where the shadow falls on what is not solid.
    const float low = std::max(shadow.min.y, m_solid.min.y);
    const float high = std::min(shadow.max.y, m_solid.max.y);
    const Rect open[] {
        Overlap(shadow, m_opening),
        { shadow.min, { shadow.max.x, std::min(shadow.max.y, m_solid.min.y) } },
        { { shadow.min.x, std::max(shadow.min.y, m_solid.max.y) }, shadow.max },
        { { shadow.min.x, low }, { std::min(shadow.max.x, m_solid.min.x), high } },
        { { std::max(shadow.min.x, m_solid.max.x), low }, { shadow.max.x, high } },
    };
    const Rect whole { Vec2(0), Vec2(pixels) };
    Clipping clipping;
    for (const Rect& onFace : open) {
        if (IsEmpty(onFace)) {
            continue;
        }
        Rect onScreen = NOTHING;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 point((corner & 1) ? onFace.max.x : onFace.min.x,
                (corner & 2) ? onFace.max.y : onFace.min.y);
            const Vec4 clip = toClip * (toWorld * Vec4(point, m_face, 1));
            if (clip.w <= 0) {
                return {};
            }
            onScreen = Around(onScreen, (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(pixels));
        }
        // A pixel that an edge crosses has samples on both sides.
        onScreen =
            Overlap({ glm::floor(onScreen.min) - 1.0f, glm::ceil(onScreen.max) + 1.0f }, whole);
        if (IsEmpty(onScreen)) {
            continue;
        }
        if (onScreen == whole || clipping.partCount == Clipping::MOST_PARTS) {
            return {};
        }
        clipping.parts[clipping.partCount++] = onScreen;
    }
    clipping.isHidden = clipping.partCount == 0;
    return clipping;
}

void Occluder::OnEnable()
{
    RenderSystem::Get().occluders.emplace_back(this);
}

void Occluder::OnDisable()
{
    std::erase(RenderSystem::Get().occluders, this);
}
