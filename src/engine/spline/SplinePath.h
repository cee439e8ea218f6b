#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// A control point of the `SplinePath` above it.
class SplinePoint : public Component {
    COMPONENT(SplinePoint, Component);
};

/// A smooth, open curve through the `SplinePoint`s below it, in their order in the tree. Places on
/// it are given by distance from the first point, and are clamped to its ends. Its shape is taken
/// from the points' places in the world when it is first asked for.
class SplinePath : public Component {
public:
    struct Knot {
        Ref<SplinePoint> point;
        float distance = 0;
        Vec3 position;
        Vec3 direction;
    };

    const std::vector<Knot>& GetKnots() const;
    float GetLength() const;
    Vec3 GetPositionAt(float distance) const;
    /// Looks along the curve.
    Quat GetOrientationAt(float distance) const;

    void CheckContent() const override;

private:
    /// The curve at `along`, which counts 1 from each knot to the next.
    Vec3 Evaluate(float along) const;
    void Measure() const;

    mutable std::vector<Knot> m_knots;
    /// The distance at evenly spaced values of `along`.
    mutable std::vector<float> m_distances;

    COMPONENT(SplinePath, Component);
};
