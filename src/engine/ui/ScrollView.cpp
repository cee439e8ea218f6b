/*
 * Scrolls by setting the content's anchored position, seen as one offset that grows toward the end
 * in either direction. While a finger holds on, drag events move the content and `LateUpdate` only
 * measures its speed. Once `m_finger` is empty, `LateUpdate` moves it instead, by gliding or
 * springing back.
 */
#include "engine/ui/ScrollView.h"

namespace {

/// The share of the finger's travel that the content follows beyond its ends.
constexpr float OVERSHOOT_GIVE = 0.35f;
// Rates of decay, per second.
constexpr float GLIDE_FRICTION = 3;
constexpr float SPRING_BACK = 16;
constexpr float SPEED_MEMORY = 25;
// Less than these counts as rest.
constexpr float SLOWEST_SPEED = 10;
constexpr float SMALLEST_OVERSHOOT = 0.5f;

} // namespace

void ScrollView::CheckContent() const
{
    if (!m_content) {
        throw ContentError("a scroll view needs its content");
    }
}

float ScrollView::GetOffset() const
{
    const Vec2 position = m_content->GetAnchoredPosition();
    // Content rises to show what lies below but moves left to show what lies to the right, hence
    // the sign.
    return m_direction == LayoutDirection::VERTICAL ? position.y : -position.x;
}

float ScrollView::GetMaxOffset() const
{
    const Vec2 excess = m_content->GetSize() - RectTransform::Of(GetObject())->GetSize();
    // Content shorter than the view gives 0, so it has nowhere to scroll.
    return std::max(0.0f, m_direction == LayoutDirection::VERTICAL ? excess.y : excess.x);
}

void ScrollView::ScrollTo(float offset)
{
    m_speed = 0;
    MoveTo(Maths::Clamp(offset, 0, GetMaxOffset()));
}

void ScrollView::MoveTo(float offset)
{
    const Vec2 position = m_content->GetAnchoredPosition();
    m_content->SetAnchoredPosition(m_direction == LayoutDirection::VERTICAL
            ? Vec2(position.x, offset)
            : Vec2(-offset, position.y));
}

float ScrollView::Along(Vec2 screenPoint) const
{
    const Vec2 local = RectTransform::Of(GetObject())->ScreenToLocal(screenPoint).value_or(Vec2());
    return m_direction == LayoutDirection::VERTICAL ? local.y : -local.x;
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer)
{
    // The first finger keeps the content; a second is ignored until that one ends its drag.
    if (!m_finger) {
        m_finger = pointer.pointerId;
        m_lastOffset = GetOffset();
        // Measured from where the finger came down, so the travel before the drag began is made up
        // at the first move.
        m_grip = m_lastOffset - Along(pointer.pressPosition);
        m_speed = 0;
    }
}

void ScrollView::OnDrag(const PointerEvent& pointer)
{
    if (m_finger == pointer.pointerId) {
        const float wanted = m_grip + Along(pointer.position);
        // Between the ends both values agree. With a maximum of 1000, a wanted 1100 gives 1000 +
        // 0.35 * 100 = 1035.
        MoveTo(Maths::Lerp(Maths::Clamp(wanted, 0, GetMaxOffset()), wanted, OVERSHOOT_GIVE));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& pointer)
{
    if (m_finger == pointer.pointerId) {
        m_finger.reset();
    }
}

void ScrollView::OnDisable()
{
    m_finger.reset();
    m_speed = 0;
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::UnscaledDelta();
    const float offset = GetOffset();
    if (m_finger) {
        const float speed = Maths::Divide(offset - m_lastOffset, seconds);
        // Weighting by elapsed time makes the smoothing independent of frame rate: at 60 frames
        // per second about 0.66 of the old speed stays. A finger that rests before lifting thus
        // lets the speed fade and causes no glide.
        m_speed = Maths::Lerp(speed, m_speed, std::exp(-SPEED_MEMORY * seconds));
        m_lastOffset = offset;
        return;
    }
    const float within = Maths::Clamp(offset, 0, GetMaxOffset());
    if (offset != within) {
        const float overshoot = (offset - within) * std::exp(-SPRING_BACK * seconds);
        MoveTo(std::abs(overshoot) < SMALLEST_OVERSHOOT ? within : within + overshoot);
        // A glide that runs past an end gives up its speed here, and only the spring acts from
        // then on.
        m_speed = 0;
    } else if (std::abs(m_speed) > SLOWEST_SPEED) {
        MoveTo(offset + m_speed * seconds);
        m_speed *= std::exp(-GLIDE_FRICTION * seconds);
    }
}
