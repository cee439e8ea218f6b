#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/behaviours/ExecuteOnContact.h"
#include "framework/widgets/SmallWidgets.h"

/// Passes a clip's event on with its name: first to the authored calls, then to those who listen.
class EventPropagator : public BaseBehaviour {
public:
    Event<const std::string&> Propagated;

    void PropagateEvent(const std::string& eventName)
    {
        m_event.Send(eventName);
        Propagated.Send(eventName);
    }

private:
    VXGameCore::StringEvent m_event;

    COMPONENT(EventPropagator, BaseBehaviour, m_event);
    METHODS(PropagateEvent);
};

/// Passes on what enters and leaves its object's trigger, with the collider: first to the authored
/// calls, then to those who listen.
class CollisionEventPropagator : public BaseBehaviour, public ITriggerListener {
public:
    Event<Ref<Collider>> TriggerEntered;
    Event<Ref<Collider>> TriggerExited;

    void OnTriggerEnter(Ref<Collider> other) override
    {
        m_triggerEnterEvent.Send(other);
        TriggerEntered.Send(other);
    }

    void OnTriggerExit(Ref<Collider> other) override
    {
        m_triggerExitEvent.Send(other);
        TriggerExited.Send(other);
    }

private:
    ColliderEvent m_triggerEnterEvent;
    ColliderEvent m_triggerExitEvent;

    COMPONENT(CollisionEventPropagator, BaseBehaviour, m_triggerEnterEvent, m_triggerExitEvent);
};
