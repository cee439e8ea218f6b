#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Scenes.h"

namespace internal {
/// False, having logged why, while the app quits.
bool MayCreateSingleton(std::string_view typeName);
void ReportSingletonNotCreated(std::string_view typeName);
void ReportSecondSingleton(std::string_view typeName);
} // namespace internal

namespace VXCore {

/// A component of which only one may exist, and which any code may reach. `Init` runs once for each
/// type in a run, even if the instance is later replaced, and at that moment the instance's object,
/// if it is a root, is marked to survive scene loads. A second component removes itself as it
/// wakes.
///
///     class Shop : public VXCore::SceneSingleton<Shop> {
///         void Init() override;
///         COMPONENT(Shop, SceneSingleton<Shop>);
///     };
template <class T>
class SceneSingleton : public BaseBehaviour {
public:
    /// Finds the component in the open scenes, or makes one. While the app quits none is made, so
    /// `OnDisable` and `OnDestroy` ask `Exist` first.
    static Ref<T> Instance()
    {
        if (!s_instance && internal::MayCreateSingleton(FullTypeName<T>())) {
            s_instance = Scenes::FindComponent<T>();
            if (!s_instance) {
                CreateTemporaryInstance();
            }
            InitialiseOnce();
        }
        return s_instance;
    }

    template <class M>
    static Ref<M> GetTypedInstance()
    {
        return Instance().template As<M>();
    }

    static bool Exist() { return static_cast<bool>(s_instance); }
    /// Whether `Instance` had to make the object itself.
    static bool isTemporaryInstance() { return s_isTemporaryInstance; }
    /// `Instance()->Touch()` says that the call is there only to bring the instance into being.
    void Touch() const { }
    /// Every instance survives scene loads whatever this answers; a subclass may say so here.
    virtual bool PerisistBetweenScenes() const { return false; }

    /// An override calls this first, and goes on only if `IsInstance`.
    void Awake() override
    {
        if (s_instance && !IsInstance()) {
            internal::ReportSecondSingleton(GetType().fullName);
            RemoveImmediately();
            return;
        }
        s_instance = static_cast<T*>(this);
        InitialiseOnce();
    }

protected:
    virtual void Init() = 0;

    bool IsInstance() const { return s_instance.GetLifetime() == GetLifetime(); }

private:
    static void CreateTemporaryInstance()
    {
        if constexpr (std::is_abstract_v<T>) {
            internal::ReportSingletonNotCreated(FullTypeName<T>());
        } else {
            s_isTemporaryInstance = true;
            s_instance = SceneObject::Create(std::string(FullTypeName<T>()))->AddComponent<T>();
        }
    }

    static void InitialiseOnce()
    {
        if (s_instance && !std::exchange(s_isInitialized, true)) {
            SceneSingleton& instance = *s_instance;
            instance.GetObject()->SurviveSceneLoads();
            instance.Init();
        }
    }

    static inline Ref<T> s_instance;
    static inline bool s_isInitialized = false;
    static inline bool s_isTemporaryInstance = false;
};

} // namespace VXCore
