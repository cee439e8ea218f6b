#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/patterns/DirectionVector.h"

#include <functional>

namespace VXGameplay {

class Spline;

/// Plays one timed change of an object's local rotation, scale or position, or a run along a
/// spline.
class PatternMovement : public BaseBehaviour {
public:
    enum class TYPE { DELAY, ROTATION, SCALE, POSITION, SPLINE };

    /// Gets the seconds by which the last frame overshot the end.
    using Finished = std::function<void(float overflow)>;

    /// Beside a `Pattern` it leaves starting and looping to that.
    void Awake() override;
    void Start() override;
    void Update() override;

    void Play(Finished callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    void PlayBackwards(Finished callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    void Pause() { m_active = false; }
    /// With `reset` the object goes back to the start.
    void Stop(bool reset);

    TYPE PatternType() const { return m_type; }
    TYPE GetPatternType() const { return m_type; }
    bool PlayAtStart() const { return m_playAtStart; }
    float Duration() const { return m_duration; }
    Vec3 Initial() const { return m_initial; }
    Vec3 GetStart() const { return m_initial; }
    Vec3 End() const { return m_end; }
    Vec3 GetEnd() const { return m_end; }
    int Loops() const { return m_loops; }
    void SetLoops(int loops) { m_loops = loops; }
    Ref<SceneObject> MovementTransform() const
    {
        return m_MovementTransform ? m_MovementTransform : GetObject();
    }
    void SetMovementTarget(Ref<SceneObject> trans) { m_MovementTransform = trans; }
    DirectionVector RotationDirectionVector() const { return m_rotationDirectionVector; }
    void SetRotationDirectionVector(DirectionVector direction)
    {
        m_rotationDirectionVector = direction;
    }
    bool Orientate() const { return m_orientateToSplineDirection; }
    void SetOrientate(bool orientate) { m_orientateToSplineDirection = orientate; }
    Vec3 GetSplinePoint(float t) const;
    int GetSplineCount() const;

    // Ways to set the two ends.
    void GrabRotationInitial() { m_initial = MovementTransform()->GetLocalEulerAngles(); }
    void GrabRotationEnd() { m_end = MovementTransform()->GetLocalEulerAngles(); }
    void GrabScaleInitial() { m_initial = MovementTransform()->GetLocalScale(); }
    void GrabScaleEnd() { m_end = MovementTransform()->GetLocalScale(); }
    void SetPositionInitial(Vec3 pos) { m_initial = pos; }
    void SetPositionEnd(Vec3 pos) { m_end = pos; }
    void ApplyOffset(Vec3 offset);

private:
    void Rewind();
    float Eased(float fraction) const
    {
        return m_curve.IsEmpty() ? fraction : m_curve.Evaluate(fraction);
    }
    void Apply(float fraction);
    void ApplyValue(Vec3 value);
    void FollowSpline(float t);

    TYPE m_type = TYPE::DELAY;
    Vec3 m_initial;
    Vec3 m_end { 1 };
    bool m_pingpong = false;
    bool m_reversed = false;
    float m_duration = 0;
    /// Runs after the first; a negative count never runs out.
    int m_loops = 0;
    Curve m_curve;
    /// A run begins this far in, and wraps round to end there too.
    float m_initialTime = 0;
    float m_timeOffset = 0;
    bool m_playAtStart = false;
    Ref<Spline> m_spline;
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    Ref<SceneObject> m_MovementTransform;

    float m_timer = 0;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    Finished m_callback;
    float m_speedMultiplier = 1;

    METHODS(Pause, Stop);
    COMPONENT(PatternMovement, BaseBehaviour, m_type, m_initial, m_end, m_pingpong, m_reversed,
        m_duration, m_loops, m_curve, m_initialTime, m_timeOffset, m_playAtStart, m_spline,
        m_rotationDirectionVector, m_orientateToSplineDirection, m_MovementTransform);
};

} // namespace VXGameplay
