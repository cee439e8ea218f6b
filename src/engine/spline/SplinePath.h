#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

/// A control point of the `SplinePath` above it. Its handles are worked out from its neighbours
/// unless they are set by hand, as offsets from the point in the world.
class SplinePoint : public Component {
public:
    bool HasAutoHandles() const { return m_autoHandles; }
    Vec3 GetInHandle() const { return m_inHandle; }
    Vec3 GetOutHandle() const { return m_outHandle; }
    /// Ends the automatic handles of this point.
    void SetHandles(Vec3 in, Vec3 out);

private:
    bool m_autoHandles = true;
    Vec3 m_inHandle;
    Vec3 m_outHandle;

    COMPONENT(SplinePoint, Component, m_autoHandles, m_inHandle, m_outHandle);
};

/// A smooth, open curve through the `SplinePoint`s below it, in their order in the tree. Places on
/// it are given by distance from the first point, or by percent: the share of its length from 0 at
/// the first point to 1 at the last. Both are clamped to its ends. Its shape is taken from the
/// points' places in the world when it is first asked for, and again after `Refresh`.
class SplinePath : public Component {
public:
    struct Knot {
        Ref<SplinePoint> point;
        float distance = 0;
        Vec3 position;
        Vec3 direction;
        /// Set by hand, as offsets from `position`.
        std::optional<Vec3> inHandle;
        std::optional<Vec3> outHandle;
    };

    /// Sent by `Refresh`.
    Event<> Refreshed;

    const std::vector<Knot>& GetKnots() const;
    float GetLength() const;
    Vec3 GetPositionAt(float distance) const;
    /// Looks along the curve.
    Quat GetOrientationAt(float distance) const;

    float GetPercentAt(float distance) const;
    Vec3 GetPositionAtPercent(float percent) const { return GetPositionAt(ToDistance(percent)); }
    /// The unit direction in which the curve runs there, in the world.
    Vec3 GetDirectionAtPercent(float percent) const;
    /// The percent of the place on the curve nearest to `world`.
    float GetNearestPercent(Vec3 world) const;

    /// Takes the shape anew from the points, after they have moved or changed.
    void Refresh();

    void CheckContent() const override;

private:
    float ToDistance(float percent) const { return Maths::Clamp(percent, 0, 1) * GetLength(); }
    /// The curve at `along`, which counts 1 from each knot to the next.
    Vec3 Evaluate(float along) const;
    void Measure() const;

    mutable std::vector<Knot> m_knots;
    /// The distance at evenly spaced values of `along`.
    mutable std::vector<float> m_distances;

    COMPONENT(SplinePath, Component);
};
