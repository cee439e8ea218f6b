#pragma once

// Turns every `COMPONENT` and `CONFIG` that a source file can see into a registered class. The
// build compiles this once with the headers of each folder (cmake/Folders.cmake), which spares all
// other files the cost. Only a file that defines such a class by itself, as tests do, includes it.

#include "engine/scene/Component.h"

namespace internal {

template <class Class, class Result>
Callback BindToFile(Described& target, Result (Class::*method)(), const FieldReader& argument)
{
    if (!argument.Value().IsNull()) {
        argument.Fail("the method takes no argument");
    }
    return Bind(&static_cast<Class&>(target), method);
}

template <class Class, class Result, class Parameter>
Callback BindToFile(
    Described& target, Result (Class::*method)(Parameter), const FieldReader& argument)
{
    return std::bind_front(
        Bind(&static_cast<Class&>(target), method), argument.As<std::remove_cvref_t<Parameter>>());
}

struct MethodList {
    std::vector<MethodInfo>& methods;

    template <auto Method>
    void Add(std::string_view name)
    {
        methods.push_back({ name, [](Described& target, const FieldReader& argument) {
                               return BindToFile(target, Method, argument);
                           } });
    }
};

/// The type of `&T::Update` tells which class declared it.
template <class Method>
concept DeclaredByComponent = std::is_same_v<Method, void (Component::*)()>;

template <class T>
TypeInfo Describe()
{
    TypeInfo type { TypeName<T>(), FullTypeName<T>() };
    type.cast = [](Described& object) -> void* { return dynamic_cast<T*>(&object); };
    type.listFields = [](Described& object) { return FieldList::Of(static_cast<T&>(object)); };
    if constexpr (requires { new T; }) {
        type.create = [] { return std::unique_ptr<Described>(new T()); };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        MethodList list { type.methods };
        T::ListMethods(list);
        type.hasFixedUpdate = !requires {
            { &T::FixedUpdate } -> DeclaredByComponent;
        };
        type.hasUpdate = !requires {
            { &T::Update } -> DeclaredByComponent;
        };
        type.hasLateUpdate = !requires {
            { &T::LateUpdate } -> DeclaredByComponent;
        };
    }
    return type;
}

} // namespace internal

template <class T>
[[gnu::used]] const TypeInfo& TypeOf()
{
    static const TypeInfo& type = TypeInfo::Register(internal::Describe<T>());
    return type;
}
