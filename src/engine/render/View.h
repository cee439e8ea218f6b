#pragma once

#include "engine/base/Maths.h"

#include <array>
#include <optional>

class Camera;
struct GraphicsSettings;
struct LightSettings;

/// The space that a projection sees.
class Frustum {
public:
    enum class NearPlane { CUTS, OPEN };

    explicit Frustum(const Mat4& toClip, NearPlane nearPlane = NearPlane::CUTS);

    /// May also answer true for a box that just misses a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> m_planes;
};

/// The world as the sun sees it.
struct ShadowView {
    Mat4 toClip;
    int resolution = 0;
    /// In units.
    float texelSize = 0;
    Vec3 lightDirection;
    float lowestHeight = 0;

    /// A box round `caster` and all that it can shade.
    Bounds ShadowOf(const Bounds& caster) const;

    /// Covers what `camera` sees of the heights where shadows fall, in a way that does not shimmer
    /// as the camera moves. None when there are no shadows to see.
    static std::optional<ShadowView> Fit(
        const Camera& camera, const LightSettings& light, const GraphicsSettings& settings);
};

/// All that is the same for everything that one camera draws.
struct View {
    Mat4 toClip;
    Vec3 eye;
    /// The height of the picture, one unit ahead of the eye.
    float heightAhead = 1;
    Vec2i pixelSize;
    int samples = 1;
    /// None to draw over what is there.
    std::optional<Colour> background;
    const LightSettings* light = nullptr;
    std::optional<ShadowView> shadows;
    bool hasVignette = false;
};
