/*
 * Lets queued events take turns. `Subscribe` files an event under its priority, `TriggerQueue`
 * starts the first one if the splash is over and none is active, and `Unsubscribe` ends the turn
 * and triggers again. `m_lock` guards the map and the active event.
 */
#include "core/events/EventsQueue.h"

#include "core/events/CoreEvents.h"
#include "core/logging/Debugger.h"
#include "core/threading/ActionsDispatcher.h"

#include <fmt/core.h>

#include <algorithm>

namespace VXCore {

EventsQueue::EventsQueue()
{
    CoreEvents::OnSplashScreenCompleted.Subscribe(this, &EventsQueue::OnSplashScreenCompleted);
}

void EventsQueue::Subscribe(Event event, int priority)
{
    Debugger::Log(fmt::format("Event Queue - Subscribed {}", WithoutNamespace(event.method)),
        SharedSystems::CORE);
    {
        const std::scoped_lock guard(m_lock);
        if (m_priorityQueue.contains(priority)) {
            // A taken priority is no error if this same event already waits, at whatever priority.
            if (std::ranges::any_of(
                    m_priorityQueue, [&](const auto& entry) { return entry.second == event; })) {
                return;
            }
            throw std::invalid_argument(fmt::format("the priority {} is taken", priority));
        }
        m_priorityQueue.emplace(priority, std::move(event));
    }
    // Must stay outside the block above, since it takes `m_lock` again and a `std::mutex` cannot
    // be locked twice by one thread.
    TriggerQueue();
}

void EventsQueue::Unsubscribe(const Event& event)
{
    Debugger::LogSync(fmt::format("Event Queue - Unsubscribed {}", WithoutNamespace(event.method)),
        SharedSystems::CORE);
    const std::scoped_lock guard(m_lock);
    if (m_activeEvent == event) {
        m_activeEvent.reset();
        // Posted, not called, because the lock is still held and the caller may be on another
        // thread.
        ActionsDispatcher::RunOnMainThread(Bind(this, &EventsQueue::TriggerQueue));
        return;
    }
    const auto waiting = std::ranges::find_if(
        m_priorityQueue, [&](const auto& entry) { return entry.second == event; });
    if (waiting != m_priorityQueue.end()) {
        m_priorityQueue.erase(waiting);
    }
}

void EventsQueue::TriggerQueue()
{
    // The event runs after the lock is released, so it may call `Unsubscribe` from within its own
    // turn.
    CallIfSet(ActivateNextEvent());
}

Callback EventsQueue::ActivateNextEvent()
{
    const std::scoped_lock guard(m_lock);
    // An owner that is gone could never report the end of its turn.
    std::erase_if(m_priorityQueue, [](const auto& entry) { return !entry.second.owner.IsAlive(); });
    if (!m_isQueueActive || m_activeEvent || m_priorityQueue.empty()) {
        return {};
    }
    // The map is sorted, so of 100 and 200 the 100 goes first. Extracting it frees its priority
    // while it runs.
    m_activeEvent = std::move(m_priorityQueue.extract(m_priorityQueue.begin()).mapped());
    return m_activeEvent->call;
}

void EventsQueue::OnSplashScreenCompleted(bool /*splash*/)
{
    CoreEvents::OnSplashScreenCompleted.Unsubscribe(this, &EventsQueue::OnSplashScreenCompleted);
    m_isQueueActive = true;
    TriggerQueue();
}

} // namespace VXCore
