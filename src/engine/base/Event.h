#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace internal {

/// The part of `Event` that does not depend on its arguments, so that it is compiled once.
///
/// The list is never changed in place: a change builds a new one and stores it by compare-and-swap
/// on the one field, trying again on the list it finds when another thread got there first. So
/// subscribing and unsubscribing are safe from any thread, and a send keeps walking the list it
/// read. Only the main thread drops the handlers of dead owners, since only it may read lifetimes.
class HandlerList {
public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    /// Removes every handler of `owner`, its lambdas included.
    void UnsubscribeAll(const Tracked* owner);
    void Clear();
    /// Whether a live handler listens. Main thread only, like a send.
    bool HasHandlers() const;

protected:
    /// The bytes of a method or function pointer; all zero for a lambda.
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;

    struct Handler {
        Lifetime owner;
        Identity identity;
        std::shared_ptr<const void> function;

        bool IsLive() const { return owner == Lifetime {} || owner.IsAlive(); }
    };

    using Snapshot = std::shared_ptr<const std::vector<Handler>>;

    template <class Pointer>
    static Identity IdentityOf(Pointer pointer)
    {
        static_assert(sizeof(Pointer) <= sizeof(Identity));
        Identity identity {};
        std::memcpy(identity.data(), static_cast<const void*>(&pointer), sizeof(Pointer));
        return identity;
    }

    void Add(Handler handler);
    void Remove(Lifetime owner, const Identity& identity);
    Snapshot TakeSnapshot() const { return std::atomic_load(&m_handlers); }

private:
    /// Stores `change` made to a copy of the list, unless it returns false.
    template <class Change>
    void Update(Change change);

    /// Read and written only through the atomic operations on shared pointers. (The standard
    /// library's atomic shared pointer unlocks a read without a release, which the thread
    /// sanitizer rightly reports.)
    Snapshot m_handlers;
};

} // namespace internal

/// A list of handlers, each an (owner, method) pair, so that it can be unsubscribed by value.
/// A send walks a snapshot in subscription order, may nest, and skips owners that are gone. A
/// handler that throws stops the send, and the sender sees the failure. Subscribing and
/// unsubscribing are safe from any thread; sends belong to the main thread, where owners live.
///
///     struct DoorEvents {
///         static inline Event<Ref<Customer>> Rung;
///     };
template <class... Arguments>
class Event : public internal::HandlerList {
public:
    /// `action` is a method of the owner, or a lambda, which may capture the owner's `this`.
    /// Subscribing twice means being called twice.
    template <class Owner, class Action>
    void Subscribe(Owner* owner, Action action)
    {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            Function call = [owner, action](
                                Arguments... arguments) { (owner->*action)(arguments...); };
            Add({ owner->GetLifetime(), IdentityOf(action), Share(std::move(call)) });
        } else {
            Add({ owner->GetLifetime(), {}, Share(std::move(action)) });
        }
    }

    /// Removes the latest such handler, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Tracked* owner, Method method)
    {
        Remove(owner->GetLifetime(), IdentityOf(method));
    }

    void Subscribe(void (*function)(Arguments...))
    {
        Add({ {}, IdentityOf(function), Share(function) });
    }
    void Unsubscribe(void (*function)(Arguments...)) { Remove({}, IdentityOf(function)); }

    void Send(Arguments... arguments) const
    {
        if (const Snapshot handlers = TakeSnapshot()) {
            for (const Handler& handler : *handlers) {
                if (handler.IsLive()) {
                    (*static_cast<const Function*>(handler.function.get()))(arguments...);
                }
            }
        }
    }

private:
    using Function = std::function<void(Arguments...)>;

    static std::shared_ptr<const void> Share(Function function)
    {
        return std::make_shared<const Function>(std::move(function));
    }
};
