#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ActionList.h"

/// Passes a clip's event on: first to the authored calls, then with its name to those who listen.
class EventPropagator : public BaseBehaviour {
public:
    Event<const std::string&> Propagated;

    void PropagateEvent(const std::string& eventName)
    {
        m_event.Send();
        Propagated.Send(eventName);
    }

private:
    ActionList m_event;

    COMPONENT(EventPropagator, BaseBehaviour, m_event);
    METHODS(PropagateEvent);
};

/// Passes on what enters and leaves its object's trigger: first to the authored calls, then with
/// the collider to those who listen.
class CollisionEventPropagator : public BaseBehaviour, public ITriggerListener {
public:
    Event<Ref<Collider>> TriggerEntered;
    Event<Ref<Collider>> TriggerExited;

    void OnTriggerEnter(Ref<Collider> other) override
    {
        m_triggerEnterEvent.Send();
        TriggerEntered.Send(other);
    }

    void OnTriggerExit(Ref<Collider> other) override
    {
        m_triggerExitEvent.Send();
        TriggerExited.Send(other);
    }

private:
    ActionList m_triggerEnterEvent;
    ActionList m_triggerExitEvent;

    COMPONENT(CollisionEventPropagator, BaseBehaviour, m_triggerEnterEvent, m_triggerExitEvent);
};
