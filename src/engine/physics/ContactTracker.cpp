/*
 * Gathers the contacts of one step and compares them with those of the step before. AddTouch and
 * AddOverlap append to m_current; Report sorts it, thins it to one contact a pair, tells the
 * listeners of exits, then of enters and stays, and keeps the list as m_former for the next call.
 * Contains relies on that sorting, as it searches by halves.
 */
#include "engine/physics/ContactTracker.h"

void ContactTracker::AddTouch(
    ColliderProxy& first, ColliderProxy& second, Vec3 point, Vec3 normal, float gap)
{
    // The smaller id comes first, so a pair that arrives as 7 and 3 and again as 3 and 7 has the
    // key (3, 7) both times.
    const std::pair<int, int> key = std::minmax({ first.GetInstanceId(), second.GetInstanceId() });
    m_current.push_back({ key, &first, &second, point, normal, gap });
}

void ContactTracker::AddOverlap(ColliderProxy& first, ColliderProxy& second)
{
    AddTouch(first, second, {}, {}, 0);
}

void ContactTracker::Report()
{
    // Within one key the smallest gap sorts first, and unique keeps the first: of gaps -0.02 and
    // 0.005 the -0.02 stays.
    std::ranges::sort(m_current, {}, [](const Contact& c) { return std::pair(c.key, c.gap); });
    m_current.erase(std::ranges::unique(m_current, {}, &Contact::key).begin(), m_current.end());

    for (const Contact& contact : m_former) {
        if (!Contains(m_current, contact)) {
            TellBoth(contact, Stage::EXIT);
        }
    }
    for (const Contact& contact : m_current) {
        if (!Contains(m_former, contact)) {
            TellBoth(contact, Stage::ENTER);
        }
        TellBoth(contact, Stage::STAY);
    }
    std::swap(m_former, m_current);
    m_current.clear();
}

bool ContactTracker::Contains(const std::vector<Contact>& sorted, const Contact& contact)
{
    return std::ranges::binary_search(sorted, contact.key, {}, &Contact::key);
}

void ContactTracker::TellBoth(const Contact& contact, Stage stage)
{
    // The references may have emptied since the contact was stored, above all in m_former, which
    // is a step old.
    if (!contact.first || !contact.second) {
        return;
    }
    // Both views are taken beforehand: a bullet must hear of its hit even if the victim, who may
    // hear first, switches its collider off.
    const bool isOverlap = contact.first->IsTrigger() || contact.second->IsTrigger();
    // The stored normal points at the first collider, so the second one's view gets it reversed.
    const auto viewOf = [&](const ColliderProxy& other, float side) {
        return Collision { &other.GetCollider(), other.GetOwner(), contact.point,
            contact.normal * side };
    };
    const Collision firstView = viewOf(*contact.second, 1);
    const Collision secondView = viewOf(*contact.first, -1);

    // The listeners are copied because a callback may change the colliders that hold the lists.
    m_audience.clear();
    std::ranges::copy(contact.first->GetListeners(), std::back_inserter(m_audience));
    const size_t firstCount = m_audience.size();
    std::ranges::copy(contact.second->GetListeners(), std::back_inserter(m_audience));
    for (size_t i = 0; i < m_audience.size(); ++i) {
        Tell(m_audience[i], i < firstCount ? firstView : secondView, isOverlap, stage);
    }
}

void ContactTracker::Tell(
    const ColliderProxy::Listener& listener, const Collision& view, bool isOverlap, Stage stage)
{
    // Stage is the index into both tables, so their order must stay enter, stay, exit.
    static constexpr std::array ON_TRIGGER { &ITriggerListener::OnTriggerEnter,
        &ITriggerListener::OnTriggerStay, &ITriggerListener::OnTriggerExit };
    static constexpr std::array ON_COLLISION { &ICollisionListener::OnCollisionEnter,
        &ICollisionListener::OnCollisionStay, &ICollisionListener::OnCollisionExit };

    const Component* component = listener.component.Get();
    if (!component || !component->IsActiveAndEnabled() || !view.collider) {
        return;
    }
    const auto index = static_cast<size_t>(stage);
    if (isOverlap && listener.ofTriggers) {
        component->Guard("a trigger callback",
            [&] { (listener.ofTriggers->*ON_TRIGGER[index])(view.collider); });
    } else if (!isOverlap && listener.ofCollisions) {
        component->Guard(
            "a collision callback", [&] { (listener.ofCollisions->*ON_COLLISION[index])(view); });
    }
}
