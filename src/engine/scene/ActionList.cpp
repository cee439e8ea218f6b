/*
 * Binds authored calls to callables while content is read, so that sending an event needs no
 * lookup by name. `ReadCalls` walks the list and asks a binder for each callable. `BindMethod` is
 * that binder for events without a value; `ReadCallsTaking` tries for a method that takes the
 * value, then falls back on it. Both look up component methods through `FindMethod`.
 */
#include "engine/scene/ActionList.h"

#include <fmt/core.h>

namespace {

/// The first component on `object` that has the method `name`, which may name its class as in
/// "InfoPopUp.Close".
std::pair<Ref<Component>, const MethodInfo*> FindMethod(
    const Ref<SceneObject>& object, std::string_view name)
{
    // Without a dot, `npos + 1` wraps to 0, so the whole name is looked up. In "InfoPopUp.Close"
    // the dot is at 9: "Close" is looked up from 10 on, and the first 9 characters must equal the
    // class name.
    const size_t dot = name.find('.');
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        const TypeInfo& type = component->GetType();
        const auto method =
            std::ranges::find(type.methods, name.substr(dot + 1), &MethodInfo::name);
        if (method != type.methods.end()
            && (dot == name.npos || type.name == name.substr(0, dot))) {
            return { component, &*method };
        }
    }
    return {};
}

/// What every authored call has: a target and a method.
template <class Call, class Binder>
std::vector<Call> ReadCalls(const FieldReader& reader, Binder bind)
{
    std::vector<Call> calls;
    for (size_t i = 0; i < reader.ItemCount(); ++i) {
        const FieldReader action = reader.Item(i);
        action.AllowOnly({ "target", "call", "with" });
        const auto target = action.Member("target").As<Ref<SceneObject>>();
        if (!target) {
            action.Fail("expected a \"target\"");
        }
        const std::string name = action.Member("call").Text();
        if (!calls.emplace_back(bind(target, name, action.Member("with")))) {
            action.Fail(
                fmt::format("nothing on \"{}\" has the method \"{}\"", target->GetName(), name));
        }
    }
    return calls;
}

} // namespace

Callback BindMethod(Ref<SceneObject> object, std::string_view name, const FieldReader& argument)
{
    if (name == "SetActive") {
        // The "with" value is read once, here, and kept for every later call. This test comes
        // first, so a bare "SetActive" always means the object; with a class in front it goes to
        // the components.
        return std::bind_front(Bind(object, &SceneObject::SetActive), argument.As<bool>());
    }
    const auto [component, method] = FindMethod(object, name);
    return method ? method->bind(*component, argument) : Callback();
}

std::vector<CallTaking> internal::ReadCallsTaking(
    const FieldReader& reader, const std::type_info& parameter)
{
    const auto bind = [&parameter](const Ref<SceneObject>& object, std::string_view name,
                          const FieldReader& argument) -> CallTaking {
        const auto [component, method] = FindMethod(object, name);
        // The sent value arrives as an untyped pointer, so the method's parameter must be exactly
        // the event's type.
        if (method && method->bindTaking && *method->parameter == parameter
            && argument.Value().IsNull()) {
            return method->bindTaking(*component);
        }
        if (Callback call = BindMethod(object, name, argument)) {
            return [call = std::move(call)](const void*) { call(); };
        }
        return {};
    };
    return ReadCalls<CallTaking>(reader, bind);
}

void ActionList::Send() const
{
    for (const Callback& call : m_calls) {
        call();
    }
    Event::Send();
}

void FieldCodec<ActionList>::Read(ActionList& field, const FieldReader& reader)
{
    field.m_calls = ReadCalls<Callback>(reader, BindMethod);
}

Json FieldCodec<ActionList>::Write(const ActionList&)
{
    return {};
}
