#include "engine/base/Event.h"

#include <algorithm>

namespace internal {
namespace {

/// Lists are never changed in place, since a send may be walking one. Each copy also drops the
/// handlers of dead owners, so an owner that never unsubscribes does not make the list grow.
template <class Handler>
auto CopyLive(const std::shared_ptr<const std::vector<Handler>>& handlers)
{
    auto copy = std::make_shared<std::vector<Handler>>();
    if (handlers) {
        std::ranges::copy_if(*handlers, std::back_inserter(*copy), &Handler::IsLive);
    }
    return copy;
}

} // namespace

void HandlerList::Add(Handler handler)
{
    const auto handlers = CopyLive(m_handlers);
    handlers->push_back(std::move(handler));
    m_handlers = handlers;
}

void HandlerList::Remove(Lifetime owner, const Identity& identity)
{
    const auto handlers = CopyLive(m_handlers);
    const auto latest =
        std::find_if(handlers->rbegin(), handlers->rend(), [&](const Handler& handler) {
            return handler.owner == owner && handler.identity == identity;
        });
    if (latest != handlers->rend()) {
        handlers->erase(std::next(latest).base());
        m_handlers = handlers;
    }
}

void HandlerList::UnsubscribeAll(const Tracked* owner)
{
    const auto handlers = CopyLive(m_handlers);
    std::erase_if(
        *handlers, [&](const Handler& handler) { return handler.owner == owner->GetLifetime(); });
    m_handlers = handlers;
}

void HandlerList::Clear()
{
    m_handlers.reset();
}

bool HandlerList::HasHandlers() const
{
    return m_handlers && std::ranges::any_of(*m_handlers, &Handler::IsLive);
}

} // namespace internal
