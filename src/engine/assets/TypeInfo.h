#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

struct TypeInfo;

/// The base of the classes that a file can name: components and config assets.
class Described {
public:
    virtual ~Described() = default;

    virtual const TypeInfo& GetType() const = 0;
    FieldList GetFields();

    /// Runs when the fields are read, before anything wakes; for a template, on its first instance
    /// only. Throw a `ContentError` for what is wrong with them: the loader adds the place.
    virtual void CheckContent() const { }
};

/// A call that is handed its argument by address, as an event that carries one sends it.
using CallTaking = std::function<void(const void* argument)>;

/// A method that a file can name.
struct MethodInfo {
    std::string_view name;
    /// Reads the argument, if the method takes one, and gives a call that is bound to `target`.
    Callback (*bind)(Described& target, const FieldReader& argument);
    /// The type of the one argument, without const or reference; null for a method that takes
    /// none.
    const std::type_info* parameter = nullptr;
    /// A call bound to `target` that takes a `parameter` at each call; null when the method cannot
    /// take one as a constant.
    CallTaking (*bindTaking)(Described& target) = nullptr;
};

/// What the engine knows of a described class.
struct TypeInfo {
    std::string_view name;
    std::string_view fullName;
    /// Null for an abstract class.
    std::unique_ptr<Described> (*create)() = nullptr;
    /// The address of `object` as this class; null when it is not one.
    void* (*cast)(Described& object) = nullptr;
    FieldList (*listFields)(Described& object) = nullptr;
    std::vector<MethodInfo> methods {};

    // Only a component that overrides one of these is visited for it.
    bool hasFixedUpdate = false;
    bool hasUpdate = false;
    bool hasLateUpdate = false;

    /// By full name, or by bare name when only one class has it or one has no namespace.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo& Register(TypeInfo type);
};

/// Defined in engine/scene/Registration.h, which the build compiles once with each folder's
/// headers.
template <class T>
const TypeInfo& TypeOf();

/// What `COMPONENT` and `CONFIG` have in common.
#define DESCRIBED_CLASS(Class, Base, ...)                                                          \
public:                                                                                            \
    using Self = Class;                                                                            \
    using Super = Base;                                                                            \
    const TypeInfo& GetType() const override                                                       \
    {                                                                                              \
        return TypeOf<Class>();                                                                    \
    }                                                                                              \
    static inline const TypeInfo& s_type = TypeOf<Class>();                                        \
    DERIVED_FIELDS(Super __VA_OPT__(, ) __VA_ARGS__)
