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
