#include "engine/base/Event.h"

#include <algorithm>
#include <thread>

namespace internal {
namespace {

// Statics are set up on the main thread, before any other starts.
const std::thread::id s_mainThread = std::this_thread::get_id();

/// A copy to change. On the main thread it also drops the handlers of dead owners, so that an
/// owner that never unsubscribes does not make the list grow; elsewhere it keeps them, since
/// lifetimes are the main thread's to read, and a send skips them anyway.
template <class Handler>
auto CopyToChange(const std::shared_ptr<const std::vector<Handler>>& handlers)
{
    auto copy = std::make_shared<std::vector<Handler>>();
    if (handlers) {
        if (std::this_thread::get_id() == s_mainThread) {
            std::ranges::copy_if(*handlers, std::back_inserter(*copy), &Handler::IsLive);
        } else {
            *copy = *handlers;
        }
    }
    return copy;
}

} // namespace

template <class Change>
void HandlerList::Update(Change change)
{
    Snapshot read = std::atomic_load(&m_handlers);
    while (true) {
        auto changed = CopyToChange(read);
        if (!change(*changed)) {
            return;
        }
        // On failure `read` becomes the list that another thread stored, and the change is made
        // again from that one.
        if (std::atomic_compare_exchange_weak(&m_handlers, &read, Snapshot(std::move(changed)))) {
            return;
        }
    }
}

void HandlerList::Add(Handler handler)
{
    Update([&](std::vector<Handler>& handlers) {
        handlers.push_back(handler);
        return true;
    });
}

void HandlerList::Remove(Lifetime owner, const Identity& identity)
{
    Update([&](std::vector<Handler>& handlers) {
        const auto latest =
            std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
                return handler.owner == owner && handler.identity == identity;
            });
        if (latest == handlers.rend()) {
            return false;
        }
        handlers.erase(std::next(latest).base());
        return true;
    });
}

void HandlerList::UnsubscribeAll(const Tracked* owner)
{
    const Lifetime lifetime = owner->GetLifetime();
    Update([&](std::vector<Handler>& handlers) {
        std::erase_if(handlers, [&](const Handler& handler) { return handler.owner == lifetime; });
        return true;
    });
}

void HandlerList::Clear()
{
    std::atomic_store(&m_handlers, Snapshot());
}

bool HandlerList::HasHandlers() const
{
    const Snapshot handlers = TakeSnapshot();
    return handlers && std::ranges::any_of(*handlers, &Handler::IsLive);
}

} // namespace internal
