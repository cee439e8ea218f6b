#pragma once

#include "engine/base/TypeName.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

/// Thrown when an empty or dead `Ref` is followed. The engine catches it at the border of the
/// callback or routine that was running, logs it and goes on.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Names one life of one `Tracked` thing. The default value names nothing.
struct Lifetime {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && s_generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    static inline uint32_t* s_generations = nullptr;
};

/// The base of everything that a `Ref` can point at and that can own an event handler: scene
/// objects, components, and plain services that listen to events. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Lifetime GetLifetime() const { return m_lifetime; }

    /// Unique within a run, and never 0.
    int GetInstanceId() const { return m_instanceId; }

protected:
    /// Makes every `Ref` read as none, ahead of the destructor.
    void EndLifetime();

private:
    Lifetime m_lifetime;
    int m_instanceId;
};

namespace internal {
[[noreturn]] void ThrowDeadReference(std::string_view typeName, bool wasSet);
}

/// A reference that does not own its target and reads as none once the target is destroyed.
/// `T` is a `Tracked` class or an interface that one implements; it may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* target, Lifetime lifetime) : m_target(target), m_lifetime(lifetime) { }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_target(target)
    {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            m_lifetime = target ? target->GetLifetime() : Lifetime {};
        } else if (const auto* tracked = dynamic_cast<const Tracked*>(target)) {
            m_lifetime = tracked->GetLifetime();
        }
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_target(other.Get())
                             , m_lifetime(other.GetLifetime())
    {
    }

    explicit operator bool() const { return m_lifetime.IsAlive(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!m_lifetime.IsAlive()) [[unlikely]] {
            internal::ThrowDeadReference(TypeName<T>(), m_target != nullptr);
        }
        return *m_target;
    }

    /// The target, or null. The pointer must not outlive the current call.
    T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }

    /// The same target as a `U`; none when it is not one.
    template <class U>
    Ref<U> As() const
    {
        U* target = dynamic_cast<U*>(Get());
        return target ? Ref<U>(target, m_lifetime) : Ref<U>();
    }

    Lifetime GetLifetime() const { return m_lifetime; }

    /// Compares identity, which outlasts the target: a dead `Ref` can still be found in a list.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return m_lifetime == other.GetLifetime();
    }

    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    Lifetime m_lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return ref.GetLifetime().slot; }
};

using Callback = std::function<void()>;

/// A callback that does nothing once `owner` is gone. `action` is one of the owner's methods, or a
/// lambda, which may then capture `this`.
template <class Owner, class Action>
auto Bind(Ref<Owner> owner, Action action)
{
    return
        [owner, action = std::move(action)]<class... Arguments>(Arguments&&... arguments) mutable {
            if (!owner) {
                return;
            }
            if constexpr (std::is_member_function_pointer_v<Action>) {
                (*owner.*action)(std::forward<Arguments>(arguments)...);
            } else {
                action(std::forward<Arguments>(arguments)...);
            }
        };
}

template <class Owner, class Action>
auto Bind(Owner* owner, Action action)
{
    return Bind(Ref<Owner>(owner), std::move(action));
}

/// Calls an optional callback.
template <class... Parameters, class... Arguments>
void CallIfSet(const std::function<void(Parameters...)>& callback, Arguments&&... arguments)
{
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}
