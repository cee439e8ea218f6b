#include "engine/scene/ActionList.h"

#include <fmt/core.h>

Callback BindMethod(Ref<SceneObject> object, std::string_view name, const FieldReader& argument)
{
    if (name == "SetActive") {
        return std::bind_front(Bind(object, &SceneObject::SetActive), argument.As<bool>());
    }
    const size_t dot = name.find('.');
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        const TypeInfo& type = component->GetType();
        const auto method =
            std::ranges::find(type.methods, name.substr(dot + 1), &MethodInfo::name);
        if (method != type.methods.end()
            && (dot == name.npos || type.name == name.substr(0, dot))) {
            return method->bind(*component, argument);
        }
    }
    return {};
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
    field.m_calls.clear();
    for (size_t i = 0; i < reader.ItemCount(); ++i) {
        const FieldReader action = reader.Item(i);
        action.AllowOnly({ "target", "call", "with" });
        const auto target = action.Member("target").As<Ref<SceneObject>>();
        if (!target) {
            action.Fail("expected a \"target\"");
        }
        const std::string name = action.Member("call").Text();
        if (!field.m_calls.emplace_back(BindMethod(target, name, action.Member("with")))) {
            action.Fail(
                fmt::format("nothing on \"{}\" has the method \"{}\"", target->GetName(), name));
        }
    }
}

Json FieldCodec<ActionList>::Write(const ActionList&)
{
    return {};
}
