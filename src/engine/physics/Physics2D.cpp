/*
 * Tests flat shapes against each other in each fixed step and reports the pairs that begin or
 * cease to overlap. Enabled colliders join m_colliders; OnPhase gathers the overlapping pairs that
 * include a trigger, compares them with m_meetings from the step before, and tells both sides of
 * exits first, then of enters.
 */
#include "engine/physics/Physics2D.h"

void Collider2D::OnEnable()
{
    Physics2D::Get().Add(this);
}

void Collider2D::OnDisable()
{
    Physics2D::Get().Remove(*this);
}

Vec2 Collider2D::WorldCentre() const
{
    return Vec2(GetObject()->TransformPoint(Vec3(m_offset, 0)));
}

Vec2 Collider2D::WorldScale() const
{
    // A mirrored object has a negative scale, which must not give a negative size.
    return glm::abs(Vec2(GetObject()->GetWorldScale()));
}

Vec2 CircleCollider2D::Extent() const
{
    const Vec2 scale = WorldScale();
    // A circle stays round under an uneven scale: radius 0.5 at scale (2, 3) gives 1.5 on both
    // axes.
    return Vec2(std::abs(m_radius) * std::max(scale.x, scale.y));
}

std::pair<Vec2, Vec2> Collider2D::GetBox() const
{
    const Vec2 centre = WorldCentre();
    const Vec2 extent = glm::abs(Extent());
    return { centre - extent, centre + extent };
}

// Shapes that merely touch don't overlap: for circles of radius 0.5 whose centres are 1 apart, 1 <
// 1 is false.
bool Collider2D::Overlaps(const Collider2D& other) const
{
    if (IsRound() && other.IsRound()) {
        const float reach = Extent().x + other.Extent().x;
        return Maths::LengthSquared(Vec3(WorldCentre() - other.WorldCentre(), 0)) < reach * reach;
    }
    if (IsRound() || other.IsRound()) {
        const Collider2D& circle = IsRound() ? *this : other;
        const auto [min, max] = (IsRound() ? other : *this).GetBox();
        const Vec2 centre = circle.WorldCentre();
        // The point of the box nearest to the centre; with the centre inside, it is the centre
        // itself and the distance is 0.
        const Vec2 nearest = glm::clamp(centre, min, max);
        const float radius = circle.Extent().x;
        return Maths::LengthSquared(Vec3(centre - nearest, 0)) < radius * radius;
    }
    const auto [min, max] = GetBox();
    const auto [otherMin, otherMax] = other.GetBox();
    return min.x < otherMax.x && otherMin.x < max.x && min.y < otherMax.y && otherMin.y < max.y;
}

void Physics2D::Remove(const Collider2D& collider)
{
    std::erase_if(
        m_colliders, [&](const Ref<Collider2D>& each) { return each.Get() == &collider; });
    // Dropping the pairs too is why a shape that is switched off brings no exit and counts as new
    // on its return.
    std::erase_if(m_meetings, [&](const auto& meeting) {
        return meeting.first.Get() == &collider || meeting.second.Get() == &collider;
    });
}

void Physics2D::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::PHYSICS) {
        return;
    }
    std::erase(m_colliders, nullptr);
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> meetings;
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        // Pairs follow the order of m_colliders, which grows at its end, so a lasting pair has the
        // same order in both steps and can be compared as it stands.
        for (size_t j = i + 1; j < m_colliders.size(); ++j) {
            const Ref<Collider2D>& first = m_colliders[i];
            const Ref<Collider2D>& second = m_colliders[j];
            if ((first->IsTrigger() || second->IsTrigger()) && first->Overlaps(*second)) {
                meetings.emplace_back(first, second);
            }
        }
    }
    // Listeners may switch shapes on and off, so both lists are settled before anyone hears.
    const std::vector former = std::exchange(m_meetings, meetings);
    for (const auto& [first, second] : former) {
        if (first && second
            && std::ranges::find(meetings, std::pair(first, second)) == meetings.end()) {
            Tell(*first, second, false);
            Tell(*second, first, false);
        }
    }
    for (const auto& [first, second] : meetings) {
        if (std::ranges::find(former, std::pair(first, second)) == former.end()) {
            Tell(*first, second, true);
            Tell(*second, first, true);
        }
    }
}

void Physics2D::Tell(const Collider2D& hearing, Ref<Collider2D> other, bool hasEntered)
{
    if (!other) {
        return;
    }
    // Listeners are sought on the shape's own object, not on its parents.
    for (const Ref<Component>& component : hearing.GetObject()->GetComponents<Component>()) {
        ITrigger2DListener* listener = component.As<ITrigger2DListener>().Get();
        if (!listener || !component->IsActiveAndEnabled()) {
            continue;
        }
        component->Guard("a 2D trigger callback", [&] {
            if (hasEntered) {
                listener->OnTriggerEnter2D(other);
            } else {
                listener->OnTriggerExit2D(other);
            }
        });
    }
}
