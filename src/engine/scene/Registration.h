#pragma once

// Turns every `COMPONENT` and `CONFIG` that a source file can see into a registered class. The
// build compiles this once with the headers of each folder (cmake/Folders.cmake), which spares all
// other files the cost. Only a file that defines such a class by itself, as tests do, includes it.

#include "engine/scene/Component.h"

#include <fmt/core.h>

namespace internal {

template <class Class, class Result>
Callback BindToFile(Described& target, Result (Class::*method)(), const FieldReader& argument)
{
    if (!argument.Value().IsNull()) {
        argument.Fail("the method takes no argument");
    }
    return Bind(&static_cast<Class&>(target), method);
}

/// Whether a file can give the value: a collision, say, only comes from the event that sends it.
template <class Value>
concept ReadableFromFile = requires { sizeof(FieldCodec<Value>); };

template <class Class, class Result, class Parameter>
Callback BindToFile(
    Described& target, Result (Class::*method)(Parameter), const FieldReader& argument)
{
    using Value = std::remove_cvref_t<Parameter>;
    if constexpr (ReadableFromFile<Value>) {
        return std::bind_front(Bind(&static_cast<Class&>(target), method), argument.As<Value>());
    } else {
        argument.Fail(
            fmt::format("the method takes a {}, which only its event can give", TypeName<Value>()));
    }
}

/// Two arguments come from a file as a list of two: `"with": [0.2, true]`.
template <class Class, class Result, class First, class Second>
Callback BindToFile(
    Described& target, Result (Class::*method)(First, Second), const FieldReader& argument)
{
    using FirstValue = std::remove_cvref_t<First>;
    using SecondValue = std::remove_cvref_t<Second>;
    static_assert(ReadableFromFile<FirstValue> && ReadableFromFile<SecondValue>);
    if (!argument.Value().IsArray() || argument.ItemCount() != 2) {
        argument.Fail("the method takes two arguments, given as a list of two");
    }
    return std::bind_front(Bind(&static_cast<Class&>(target), method),
        argument.Item(0).As<FirstValue>(), argument.Item(1).As<SecondValue>());
}

template <class Method>
struct Signature {
    static constexpr const std::type_info* parameter = nullptr;
};

template <class Class, class Result, class Parameter>
struct Signature<Result (Class::*)(Parameter)> {
    using Value = std::remove_cvref_t<Parameter>;
    static constexpr const std::type_info* parameter = &typeid(Value);

    template <Result (Class::*Method)(Parameter)>
    static CallTaking BindTaking(Described& target)
    {
        if constexpr (std::is_invocable_v<Result (Class::*)(Parameter), Class&, const Value&>) {
            return
                [call = Bind(&static_cast<Class&>(target), Method)](
                    const void* argument) mutable { call(*static_cast<const Value*>(argument)); };
        } else {
            return {};
        }
    }
};

struct MethodList {
    std::vector<MethodInfo>& methods;

    template <auto Method>
    void Add(std::string_view name)
    {
        using Taking = Signature<decltype(Method)>;
        MethodInfo method { name, [](Described& target, const FieldReader& argument) {
                               return BindToFile(target, Method, argument);
                           } };
        if constexpr (Taking::parameter != nullptr) {
            method.parameter = Taking::parameter;
            method.bindTaking = [](Described& target) {
                return Taking::template BindTaking<Method>(target);
            };
        }
        methods.push_back(std::move(method));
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
