#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <vector>

namespace VXGameplay {

/// A chain of cubic Bézier curves. Every third point is a joint, and the two between are handles.
/// `t` runs from 0 to 1 over the whole chain. One with fewer than four points is the zero point.
class Spline : public BaseBehaviour {
public:
    /// How a joint's two handles are tied to each other.
    enum class BezierControlPointMode { Free, Aligned, Mirrored };

    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static float AccuracyToStepSize(float accuracy);

    Spline() { Reset(); }
    void Awake() override { CalculateDistribution(); }
    void CheckContent() const override;

    /// In the world.
    Vec3 GetPoint(float t) const;
    Vec3 GetVelocityGlobal(float t) const;
    /// `GetVelocityGlobal` less the object's local position, so that a caller who adds that
    /// position gets it back.
    Vec3 GetVelocity(float t) const
    {
        return GetVelocityGlobal(t) - GetObject()->GetLocalPosition();
    }
    /// The first point of the curve that `t` lies on; `t` becomes the fraction of that curve.
    int GetPointIndex(float& t) const;
    float GetLengthApproximately(
        float startNormalizedT, float endNormalizedT, float accuracy = 100) const;
    Vec3 FindClosestPoint(Vec3 worldPos, float& normalizedT, float accuracy = 100) const;
    bool IsInWorldSpace() const { return m_isInWorldSpace; }

    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(m_points.size()); }
    const std::vector<Vec3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec3> points) { m_points = std::move(points); }

    // Editing. Call `CalculateDistribution` afterwards if the spline is evaluated by length.

    Vec3 GetControlPoint(int index) const { return m_points.at(index); }
    /// A joint takes its handles along; a handle moves the opposite one as the joint's mode asks.
    void SetControlPoint(int index, Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    /// Puts a new joint halfway between joint `point` and the one before it.
    void AddPointAtIndex(int point);
    /// Resets a spline that has no points.
    void InitSpline();
    void Reset();
    void CalculateDistribution();

    // How a scene editor shows the spline; the game itself draws none of it.

    bool ShowDirection() const { return m_showDirection; }
    bool RenderWhenNotSelected() const { return m_renderWhenNotSelected; }
    Colour GetDirectionColour() const { return m_directionColour; }
    float GetDirectionScale() const { return m_directionScale; }
    int GetDirectionStepSize() const { return m_stepsPerCurve; }

private:
    static int JointOf(int index) { return (index + 1) / 3; }

    Vec3 GetStoredPoint(float t) const;
    float LengthFractionToT(float fraction) const;
    void MoveStoredPoint(int index, Vec3 point);
    void EnforceMode(int index);

    std::vector<Vec3> m_points;
    /// One for each joint; those left out are free.
    std::vector<BezierControlPointMode> m_modes;
    bool m_loop = false;
    /// Makes `t` a fraction of the length, where otherwise each curve has an equal share of it.
    bool m_distributedEvaluation = false;
    bool m_isInWorldSpace = false;
    std::vector<float> m_segmentDistribution;
    bool m_showDirection = false;
    Colour m_directionColour { 0, 1, 0, 1 };
    int m_stepsPerCurve = 10;
    float m_directionScale = 0.5f;
    bool m_renderWhenNotSelected = false;

    COMPONENT(Spline, BaseBehaviour, m_points, m_modes, m_loop, m_distributedEvaluation,
        m_isInWorldSpace, m_showDirection, m_directionColour, m_stepsPerCurve, m_directionScale,
        m_renderWhenNotSelected);
};

} // namespace VXGameplay
