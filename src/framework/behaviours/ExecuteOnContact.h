#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ActionList.h"

// Each of these runs the calls that its scene authored when a contact of its object begins,
// continues or ends, and then tells the code that listens what was met. A call of a method that
// takes what was met is handed it.

/// Of a touch between solid colliders.
using CollisionEvent = ActionListWith<const Collision&>;
/// Of the other collider in a trigger.
using ColliderEvent = ActionListWith<Ref<Collider>>;
/// Of the other flat shape in a flat trigger.
using Collider2DEvent = ActionListWith<Ref<Collider2D>>;

/// Of touches between solid colliders: the stay comes at every fixed step of the touch.
class ExecuteOnCollision : public BaseBehaviour, public ICollisionListener {
public:
    Event<const Collision&> CollisionEntered;
    Event<const Collision&> CollisionStayed;
    Event<const Collision&> CollisionExited;

    void OnCollisionEnter(const Collision& collision) override
    {
        m_onEnterEvents.Send(collision);
        CollisionEntered.Send(collision);
    }
    void OnCollisionStay(const Collision& collision) override
    {
        m_onStayEvents.Send(collision);
        CollisionStayed.Send(collision);
    }
    void OnCollisionExit(const Collision& collision) override
    {
        m_onExitEvents.Send(collision);
        CollisionExited.Send(collision);
    }

private:
    CollisionEvent m_onEnterEvents;
    CollisionEvent m_onExitEvents;
    CollisionEvent m_onStayEvents;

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
        m_onEnterEvents.Send(other);
        TriggerEntered.Send(other);
    }
    void OnTriggerStay(Ref<Collider> other) override
    {
        m_onStayEvents.Send(other);
        TriggerStayed.Send(other);
    }
    void OnTriggerExit(Ref<Collider> other) override
    {
        m_onExitEvents.Send(other);
        TriggerExited.Send(other);
    }

private:
    ColliderEvent m_onEnterEvents;
    ColliderEvent m_onExitEvents;
    ColliderEvent m_onStayEvents;

    COMPONENT(ExecuteOnTrigger, BaseBehaviour, m_onEnterEvents, m_onExitEvents, m_onStayEvents);
};

/// Of flat shapes that enter a 2D trigger of its object.
class ExecuteOnTrigger2D : public BaseBehaviour, public ITrigger2DListener {
public:
    Event<Ref<Collider2D>> TriggerEntered;

    void OnTriggerEnter2D(Ref<Collider2D> other) override
    {
        m_events.Send(other);
        TriggerEntered.Send(other);
    }

private:
    Collider2DEvent m_events;

    COMPONENT(ExecuteOnTrigger2D, BaseBehaviour, m_events);
};
