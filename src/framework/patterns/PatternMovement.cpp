/*
 * Runs a timer and turns it into a change of the target object. Playing resets the run's state and
 * arms it; each update then advances the timer, applies the eased fraction, and at the end either
 * starts another loop or hands the overshoot to the callback. Stopping disarms the run without
 * calling back.
 */
#include "framework/patterns/PatternMovement.h"

#include "framework/patterns/Pattern.h"
#include "framework/patterns/Spline.h"

namespace VXGameplay {

void PatternMovement::Awake()
{
    if (GetComponent<Pattern>()) {
        m_playAtStart = false;
        // With loops left, above all a negative count, the movement would not report its end and
        // the sequence would be held up.
        m_loops = 0;
        m_timeOffset = 0;
        m_pingpong = false;
    }
}

void PatternMovement::Start()
{
    if (m_playAtStart) {
        Play({}, m_timeOffset);
    }
}

void PatternMovement::Play(Finished callback, float timeOffset, float speedMultiplier)
{
    // Rewinding sets the timer outright, so the offset can only be added afterwards.
    Rewind();
    m_timer += timeOffset;
    m_callback = std::move(callback);
    m_speedMultiplier = speedMultiplier;
    m_active = true;
}

void PatternMovement::PlayBackwards(Finished callback, float timeOffset, float speedMultiplier)
{
    Play(std::move(callback), timeOffset, speedMultiplier);
    // Set after playing, which resets the direction. A movement authored as reversed therefore
    // runs forwards here.
    m_internalReversed = !m_reversed;
}

void PatternMovement::Stop(bool reset)
{
    m_active = false;
    Rewind();
    if (!reset) {
        return;
    }
    if (m_type == TYPE::SPLINE) {
        MovementTransform()->SetLocalPosition(GetSplinePoint(0));
        MovementTransform()->SetLocalRotation({});
    } else {
        ApplyValue(m_initial);
    }
}

void PatternMovement::Rewind()
{
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
}

void PatternMovement::Update()
{
    if (!m_active) {
        return;
    }
    const float end = m_duration + m_initialTime;
    // A movement without duration starts at its end already; the second test lets it be applied
    // once all the same.
    if (m_timer < end || m_duration <= 0) {
        m_timer += Time::Delta() * m_speedMultiplier;
        // With a duration of 4 and an initial time of 1, the timer runs from 1 to 5. At 4.5 it has
        // wrapped to 0.5, a fraction of 0.125.
        const bool hasWrapped = m_timer > m_duration && m_initialTime > 0;
        Apply(std::min(
            Maths::Divide(hasWrapped ? m_timer - m_duration : m_timer, m_duration, 1), 1.0f));
    }
    const float overflow = m_timer - end;
    if (overflow < 0) {
        return;
    }
    if (m_currentLoops != 0) {
        // A negative count is left as it is and so never reaches 0.
        m_currentLoops -= m_currentLoops > 0 ? 1 : 0;
        m_timer = m_initialTime + overflow;
        // Flips the direction when ping-pong is on and keeps it otherwise.
        m_internalReversed = m_internalReversed != m_pingpong;
    } else {
        m_active = false;
        // Taken first, since the callback may play this movement again.
        CallIfSet(std::exchange(m_callback, {}), overflow);
    }
}

void PatternMovement::Apply(float fraction)
{
    if (m_type == TYPE::SPLINE) {
        // A spline is reversed before easing, the other types after it. With a curve that squares,
        // a quarter of the way back gives 0.5625 here, but 0.9375 below.
        FollowSpline(Eased(m_internalReversed ? 1 - fraction : fraction));
        return;
    }
    const float amount = Maths::Clamp01(Eased(fraction));
    Vec3 value = Maths::Lerp(m_initial, m_end, m_internalReversed ? 1 - amount : amount);
    if (const Ref<SceneObject> parent = MovementTransform()->GetParent();
        parent && m_type == TYPE::POSITION) {
        // Undoes the parent's scale, so that the ends are distances in the world: 4 under a parent
        // of scale 2 becomes a local 2.
        const Vec3 scale = parent->GetWorldScale();
        value = { Maths::Divide(value.x, scale.x), Maths::Divide(value.y, scale.y),
            Maths::Divide(value.z, scale.z) };
    }
    ApplyValue(value);
}

void PatternMovement::ApplyValue(Vec3 value)
{
    // A delay matches no branch and changes nothing, so it only spends its time.
    if (m_type == TYPE::ROTATION) {
        MovementTransform()->SetLocalEulerAngles(value);
    } else if (m_type == TYPE::SCALE) {
        MovementTransform()->SetLocalScale(value);
    } else if (m_type == TYPE::POSITION) {
        MovementTransform()->SetLocalPosition(value);
    }
}

void PatternMovement::FollowSpline(float t)
{
    if (!m_spline) {
        return;
    }
    SceneObject& object = *MovementTransform();
    object.SetLocalPosition(m_spline->GetPoint(t));
    if (m_orientateToSplineDirection) {
        object.LookAt(object.GetLocalPosition() + Maths::Normalised(m_spline->GetVelocity(t)),
            DirectionOf(object, m_rotationDirectionVector));
    }
}

Vec3 PatternMovement::GetSplinePoint(float t) const
{
    return m_spline ? m_spline->GetPoint(t) : Vec3();
}

int PatternMovement::GetSplineCount() const
{
    return m_spline ? m_spline->CurveCount() : 0;
}

void PatternMovement::ApplyOffset(Vec3 offset)
{
    m_initial += offset;
    m_end += offset;
}

} // namespace VXGameplay
