#pragma once

#include "engine/physics/ColliderProxy.h"

/// Compares each fixed step's contacts with the last one's and tells the listeners, in an order
/// that is the same in every run.
class ContactTracker {
public:
    /// `normal` points at `first`. Of several points of one pair the deepest is kept.
    void AddTouch(ColliderProxy& first, ColliderProxy& second, Vec3 point, Vec3 normal, float gap);
    void AddOverlap(ColliderProxy& first, ColliderProxy& second);

    /// Ends the step. Listeners may do as they like with any collider.
    void Report();

private:
    enum class Stage { ENTER, STAY, EXIT };

    struct Contact {
        std::pair<int, int> key;
        Ref<ColliderProxy> first;
        Ref<ColliderProxy> second;
        Vec3 point;
        Vec3 normal;
        float gap = 0;
    };

    static bool Contains(const std::vector<Contact>& sorted, const Contact& contact);
    void TellBoth(const Contact& contact, Stage stage);
    static void Tell(const ColliderProxy::Listener& listener, const Collision& view, bool isOverlap,
        Stage stage);

    std::vector<Contact> m_current;
    std::vector<Contact> m_former;
    std::vector<ColliderProxy::Listener> m_audience;
};
