#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ActionList.h"

// Each of these runs the calls that its scene authored when a contact of its object begins,
// continues or ends, and then tells the code that listens what was met.

/// Of touches between solid colliders: the stay comes at every fixed step of the touch.
class ExecuteOnCollision : public BaseBehaviour, public ICollisionListener {
public:
    Event<const Collision&> CollisionEntered;
    Event<const Collision&> CollisionStayed;
    Event<const Collision&> CollisionExited;

    void OnCollisionEnter(const Collision& collision) override
    {
        m_onEnterEvents.Send();
        CollisionEntered.Send(collision);
    }
    void OnCollisionStay(const Collision& collision) override
    {
        m_onStayEvents.Send();
        CollisionStayed.Send(collision);
    }
    void OnCollisionExit(const Collision& collision) override
    {
        m_onExitEvents.Send();
        CollisionExited.Send(collision);
    }

private:
    ActionList m_onEnterEvents;
    ActionList m_onExitEvents;
    ActionList m_onStayEvents;

    COMPONENT(ExecuteOnCollision, BaseBehaviour, m_onEnterEvents, m_onExitEvents, m_onStayEvents);
};

/// Of colliders in a trigger of its object.
class ExecuteOnTrigger : public BaseBehaviour, public ITriggerListener {
public:
    Event<Ref<Collider>> TriggerEntered;
    Event<Ref<Collider>> TriggerStayed;
    Event<Ref<Collider>> TriggerExited;

    void OnTriggerEnter(Ref<Collider> other) override
    {
        m_onEnterEvents.Send();
        TriggerEntered.Send(other);
    }
    void OnTriggerStay(Ref<Collider> other) override
    {
        m_onStayEvents.Send();
        TriggerStayed.Send(other);
    }
    void OnTriggerExit(Ref<Collider> other) override
    {
        m_onExitEvents.Send();
        TriggerExited.Send(other);
    }

private:
    ActionList m_onEnterEvents;
    ActionList m_onExitEvents;
    ActionList m_onStayEvents;

    COMPONENT(ExecuteOnTrigger, BaseBehaviour, m_onEnterEvents, m_onExitEvents, m_onStayEvents);
};

/// Of flat shapes that enter a 2D trigger of its object.
class ExecuteOnTrigger2D : public BaseBehaviour, public ITrigger2DListener {
public:
    Event<Ref<Collider2D>> TriggerEntered;

    void OnTriggerEnter2D(Ref<Collider2D> other) override
    {
        m_events.Send();
        TriggerEntered.Send(other);
    }

private:
    ActionList m_events;

    COMPONENT(ExecuteOnTrigger2D, BaseBehaviour, m_events);
};
