#pragma once

#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

/// A call to the method `name` ("Close", or "InfoPopUp.Close" to pick the class) of the first
/// component on `object` that lists it under `METHODS`, or to the object's own "SetActive". It does
/// nothing once its target is gone. Empty when there is no such method.
Callback BindMethod(Ref<SceneObject> object, std::string_view name, const FieldReader& argument);

/// An event whose first handlers are authored: what a button does, or what follows a purchase.
///
///     "onClick": [ { "target": "/", "call": "Close" },
///                  { "target": "#Glow", "call": "SetActive", "with": true } ]
class ActionList : public Event<> {
public:
    /// The authored calls in order, then the subscribers.
    void Send() const;
    bool HasAuthoredCalls() const { return !m_calls.empty(); }

private:
    friend struct FieldCodec<ActionList>;
    std::vector<Callback> m_calls;
};

DECLARE_FIELD_CODEC(ActionList);

/// The same for an event that carries a value. An authored call of a method that takes that value,
/// and that gives no "with", is handed the value sent; any other call is made as in an
/// `ActionList`.
///
///     "onEnterEvents": [ { "target": "/", "call": "Shake" } ]    // Shake(Ref<Collider>)
template <class Argument>
class ActionListWith : public Event<Argument> {
public:
    using Value = std::remove_cvref_t<Argument>;

    /// The authored calls in order, then the subscribers.
    void Send(Argument argument) const
    {
        for (const CallTaking& call : m_calls) {
            call(&argument);
        }
        Event<Argument>::Send(argument);
    }
    bool HasAuthoredCalls() const { return !m_calls.empty(); }

private:
    friend struct FieldCodec<ActionListWith>;
    std::vector<CallTaking> m_calls;
};

namespace internal {
/// Reads the authored calls of an event that sends a `parameter`.
std::vector<CallTaking> ReadCallsTaking(const FieldReader& reader, const std::type_info& parameter);
} // namespace internal

template <class Argument>
struct FieldCodec<ActionListWith<Argument>> {
    using List = ActionListWith<Argument>;

    static void Read(List& field, const FieldReader& reader)
    {
        field.m_calls = internal::ReadCallsTaking(reader, typeid(typename List::Value));
    }
    static Json Write(const List&) { return {}; }
};
