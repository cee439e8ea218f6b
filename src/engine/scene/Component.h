#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/TypeInfo.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

/// Ends the class of every component: names it to the engine and lists its authored fields.
#define COMPONENT(Class, Base, ...) DESCRIBED_CLASS(Class, Base __VA_OPT__(, ) __VA_ARGS__)

/// Beside `COMPONENT`: the methods that buttons, clip events and action lists may call by name.
/// Each takes nothing, or one or two arguments of types that a field could have, and is not
/// overloaded.
#define METHODS(...)                                                                               \
public:                                                                                            \
    template <class List>                                                                          \
    static void ListMethods(List& methodList)                                                      \
    {                                                                                              \
        METHODS_RESCAN(METHODS_EACH(__VA_ARGS__))                                                  \
        Super::ListMethods(methodList);                                                            \
    }                                                                                              \
    static_assert(true)

// clang-format off
#define METHODS_EACH(method, ...) methodList.template Add<&Self::method>(#method); __VA_OPT__(METHODS_AGAIN METHODS_PARENS(__VA_ARGS__))
#define METHODS_AGAIN() METHODS_EACH
#define METHODS_PARENS ()
#define METHODS_RESCAN(...) METHODS_RESCAN_4(METHODS_RESCAN_4(METHODS_RESCAN_4(METHODS_RESCAN_4(__VA_ARGS__))))
#define METHODS_RESCAN_4(...) METHODS_RESCAN_1(METHODS_RESCAN_1(METHODS_RESCAN_1(METHODS_RESCAN_1(__VA_ARGS__))))
#define METHODS_RESCAN_1(...) __VA_ARGS__
// clang-format on

/// A piece of behaviour on a scene object.
///
/// `Awake`, then `OnEnable`, run inside add-component, instantiate or the first switch-on, and
/// never while the object is inactive. `Start` runs once, at the beginning of a later frame, before
/// the first update. The constructor runs before the fields are read and must touch nothing else. A
/// failure in a callback or a routine is logged with the component's name, and the game goes on.
class Component : public Tracked, public Described {
public:
    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void FixedUpdate() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnDisable() { }
    /// Only for a component that has woken.
    virtual void OnDestroy() { }
    virtual void OnApplicationFocus(bool /*hasFocus*/) { }
    virtual void OnApplicationQuit() { }

    Ref<SceneObject> GetObject() const { return m_object; }

    /// The component's own switch. It stops the updates, but not the routines.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return m_isRunning; }

    /// Takes this component, and only it, off its object at the end of the frame.
    void Remove();
    void RemoveImmediately();

    /// Runs the routine up to its first wait. It ends when the object is switched off or the
    /// component is destroyed. On an inactive object it is logged and does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Does nothing for a routine that has ended.
    void StopRoutine(RoutineHandle routine) { routine.Stop(); }
    void StopAllRoutines();

    template <class T>
    Ref<T> GetComponent() const
    {
        return GetObject()->GetComponent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::SKIP) const
    {
        return GetObject()->GetComponentInChildren<T>(inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::SKIP) const
    {
        return GetObject()->GetComponentsInChildren<T>(inactive);
    }

    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return GetObject()->GetComponentInParent<T>();
    }

    /// The border of a callback: every engine system calls into a component through this. Answers
    /// false, having logged it, when `action` failed.
    template <class Action>
    bool Guard(std::string_view callbackName, Action&& action) const
    {
        try {
            action();
            return true;
        } catch (const std::exception& failure) {
            ReportFailure(callbackName, failure);
            return false;
        }
    }

    using Self = Component;

    template <class List>
    static void ListMethods(List& methodList)
    {
        methodList.template Add<&Component::SetEnabled>("SetEnabled");
    }

    FIELDS(m_enabled);

private:
    friend class Blueprint;
    friend class SceneObject;
    friend class Scheduler;
    friend class Engine;

    enum class Stage : uint8_t { ASLEEP, WAKING, AWAKE, DESTROYED };

    /// Wakes, enables or disables the component, as the switches now ask.
    void Refresh();
    void SendOnDestroy();
    void End();
    void ReportFailure(std::string_view callbackName, const std::exception& failure) const;

    SceneObject* m_object = nullptr;
    std::vector<RoutineHandle> m_routines;
    Stage m_stage = Stage::ASLEEP;
    bool m_enabled = true;
    bool m_isRunning = false;
    bool m_hasStarted = false;
    /// One bit for each of the scheduler's lists that holds the component.
    uint8_t m_listedIn = 0;
};

namespace internal {

using Cast = void* (*)(Described& object);

struct ResolvedReference {
    void* target = nullptr;
    Lifetime lifetime {};
};

Ref<SceneObject> ResolveObject(const FieldReader& reader);
/// With no `cast`, the one registered under `typeName` is used.
ResolvedReference ResolveComponent(const FieldReader& reader, std::string_view typeName, Cast cast);

} // namespace internal

/// In a file a reference is null, or the path of an object:
///
///     "."  "Body/Hand"  "../Till"     from the object that carries the component
///     "/"  "/Shop/Till"               from the root of the file in which it is written
///     "#Till"  "#Till/Queue"          from the one object of that name in that file
///
/// It means the object's first component that is a `T`; "Till:BoxCollider" picks one by class.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& field, const FieldReader& reader)
    {
        if constexpr (std::is_same_v<T, SceneObject>) {
            field = internal::ResolveObject(reader);
        } else {
            // A header may only declare the classes that it refers to; those are found by name.
            internal::Cast cast = nullptr;
            if constexpr (requires { sizeof(T); }) {
                cast = [](Described& object) -> void* { return dynamic_cast<T*>(&object); };
            }
            const auto [target, lifetime] =
                internal::ResolveComponent(reader, FullTypeName<T>(), cast);
            field = Ref<T>(static_cast<T*>(target), lifetime);
        }
    }

    /// A reference means nothing outside its scene.
    static Json Write(const Ref<T>&) { return {}; }
};
