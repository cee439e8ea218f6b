#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <mutex>
#include <optional>
#include <string_view>

namespace VXCore {

/// Makes the services that put something in front of the player at start-up take turns. Nothing
/// runs before the splash has completed; then the events run one at a time, lowest priority number
/// first, each until it is unsubscribed.
///
///     queue.Subscribe(EventsQueue::Event::Of<&Consent::ShowForm>(this), 100);
class EventsQueue : public Tracked {
public:
    /// A method of an owner. Two are equal when they name the same of both.
    struct Event {
        Lifetime owner;
        std::string_view method;
        Callback call;

        template <auto Method, class Owner>
        static Event Of(Owner* owner)
        {
            return { owner->GetLifetime(), NameOf<Method>(), Bind(owner, Method) };
        }

        bool operator==(const Event& other) const
        {
            return owner == other.owner && method == other.method;
        }
    };

    EventsQueue();

    /// Throws `std::invalid_argument` when another event waits at that priority.
    void Subscribe(Event event, int priority);
    /// Reports that an event is finished, or withdraws one that has not run. Any thread may call;
    /// the next event starts in a later frame.
    void Unsubscribe(const Event& event);
    void TriggerQueue();

private:
    template <auto Method>
    static constexpr std::string_view NameOf()
    {
        return internal::TemplateArgumentOf(__PRETTY_FUNCTION__);
    }

    void OnSplashScreenCompleted(bool splash);
    Callback ActivateNextEvent();

    std::mutex m_lock;
    std::map<int, Event> m_priorityQueue;
    bool m_isQueueActive = false;
    std::optional<Event> m_activeEvent;
};

} // namespace VXCore
