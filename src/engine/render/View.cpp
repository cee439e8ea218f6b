/*
 * Works out what a projection can see and how the sun's shadow map is laid over the world. Frustum
 * turns a matrix into six planes and tests boxes against them. ShadowView::Fit finds the part of
 * the camera's view that lies between the shadow heights, measures it in the sun's space and
 * builds a projection round it. ShadowOf then uses the light direction and lowest height that Fit
 * stored.
 */
#include "engine/render/View.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace {

/// The shadow map's sides change in steps of this ratio, so that they mostly stand still.
constexpr float SIZE_STEP = 1.1f;
/// Room for the fade at the map's edge.
constexpr float MARGIN = 1.05f;

/// Widens `bounds` by the part of an edge that lies between two heights, turned by `turn`.
void IncludeEdge(std::optional<Bounds>& bounds, Vec3 from, Vec3 to, Vec2 heights, Quat turn)
{
    if (from.y > to.y) {
        std::swap(from, to);
    }
    if (to.y < heights[0] || from.y > heights[1]) {
        return;
    }
    const float rise = to.y - from.y;
    // An edge from height -10 to 10 with heights 0 and 2 gives shares 0.5 and 0.6. A level edge
    // has no rise, so the shares 0 and 1 take both of its ends.
    for (const float share : { Maths::Divide(heights[0] - from.y, rise, 0),
             Maths::Divide(heights[1] - from.y, rise, 1) }) {
        const Vec3 point = turn * Maths::Lerp(from, to, share);
        bounds = bounds.value_or(Bounds { point, point }).Including(point);
    }
}

float RoundUpToStep(float size)
{
    // The next whole power of the step, and at least 1: a size of 10 becomes 1.1 to the 25th,
    // about 10.83.
    return std::pow(SIZE_STEP, std::ceil(std::log(std::max(size, 1.0f)) / std::log(SIZE_STEP)));
}

} // namespace

Frustum::Frustum(const Mat4& toClip, NearPlane nearPlane)
{
    const Mat4 rows = glm::transpose(toClip);
    // A point is inside when -w <= x <= w, and likewise for y and z, so each plane is the matrix's
    // last row plus or minus another. An open near side gets a plane of zeros, which no box fails.
    m_planes = { rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1],
        rows[3] - rows[2], nearPlane == NearPlane::CUTS ? rows[3] + rows[2] : Vec4() };
}

bool Frustum::Touches(const Bounds& bounds) const
{
    const Vec3 centre = bounds.Centre();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        const Vec3 inward = plane;
        // Tests the box's corner that lies furthest inward. Only the sign counts, so the planes
        // need no normalising.
        return glm::dot(inward, centre) + glm::dot(glm::abs(inward), half) + plane.w >= 0;
    });
}

Bounds ShadowView::ShadowOf(const Bounds& caster) const
{
    const float drop = std::max(caster.max.y - lowestHeight, 0.0f);
    // With a drop of 5 and a direction of (0.6, -0.8, 0), the shadow reaches (3.75, -5, 0) away.
    // The lower bound of 0.01 keeps this finite when the sun is level.
    const Vec3 cast = lightDirection * drop / std::max(-lightDirection.y, 0.01f);
    Bounds shadow = caster.Including(caster.min + cast).Including(caster.max + cast);
    shadow.min.y = std::min(caster.min.y, lowestHeight);
    return shadow;
}

std::optional<ShadowView> ShadowView::Fit(
    const Camera& camera, const LightSettings& light, const GraphicsSettings& settings)
{
    if (settings.shadowResolution <= 0 || light.shadowStrength <= 0) {
        return std::nullopt;
    }
    constexpr Vec2 CORNERS[] { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } };
    const float reach = std::min(settings.shadowDistance, camera.GetFarPlane());
    // The inverse of the sun's rotation, so that light travels along z in the space where the box
    // is measured.
    const Quat toSun = glm::conjugate(Maths::Euler(light.sunAngles));
    const Vec3 eye = camera.GetObject()->GetPosition();
    std::optional<Bounds> seen;
    for (int i = 0; i < 4; ++i) {
        const Vec3 corner = camera.ViewportToWorldPoint({ CORNERS[i], reach });
        const Vec3 next = camera.ViewportToWorldPoint({ CORNERS[(i + 1) % 4], reach });
        IncludeEdge(seen, eye, corner, light.shadowHeights, toSun);
        IncludeEdge(seen, corner, next, light.shadowHeights, toSun);
    }
    if (!seen) {
        return std::nullopt;
    }
    const Vec3 needed = seen->Size() * MARGIN;
    const Vec2 size { RoundUpToStep(needed.x), RoundUpToStep(needed.y) };
    const Vec2 texel = size / static_cast<float>(settings.shadowResolution);
    // The corner moves only by whole texels, so the edges of still shadows do not crawl: with a
    // texel of 0.02, 3.417 becomes 3.42.
    const Vec2 low = glm::round((Vec2(seen->Centre()) - size / 2.0f) / texel) * texel;
    // Deep enough that few casters are flattened onto the near plane.
    const float depth = std::max(size.x, size.y);
    const Mat4 projection = glm::orthoLH_NO(
        low.x, low.x + size.x, low.y, low.y + size.y, seen->min.z - depth, seen->max.z + 1);
    return ShadowView { projection * glm::mat4_cast(toSun), settings.shadowResolution,
        std::max(texel.x, texel.y), glm::conjugate(toSun) * Maths::FORWARD,
        light.shadowHeights[0] };
}
