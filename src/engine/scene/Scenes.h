#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The objects that were loaded from one file, and those made or moved there since.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name);

    const std::string& GetName() const { return m_top->GetName(); }
    std::vector<Ref<SceneObject>> GetRoots() const { return m_top->GetChildren(); }
    /// As `SceneObject::Find`, starting among the roots.
    Ref<SceneObject> Find(std::string_view path) const { return m_top->Find(path); }

private:
    friend class Blueprint;
    friend class SceneLoader;
    friend class SceneObject;
    friend class Scenes;

    SceneObject& GetTop() const { return *m_top; }
    void DestroyObjects();

    std::unique_ptr<SceneObject> m_top;
};

enum class LoadMode {
    /// Replaces every open scene; objects marked to survive stay.
    SINGLE,
    ADDITIVE,
};

/// A scene that is being loaded in the background.
class SceneLoad {
public:
    /// The progress at which a load waits while its activation is held back.
    static constexpr float READY_PROGRESS = 0.9f;

    float GetProgress() const { return m_progress; }
    bool IsDone() const { return m_progress >= 1; }
    void AllowActivation(bool allow) { m_isActivationAllowed = allow; }

private:
    friend class SceneLoader;
    float m_progress = 0;
    bool m_isActivationAllowed = true;
};

/// The open scenes. The scene "Shop" is the file Shop.json, anywhere below assets/Scenes.
///
/// Loads and unloads happen at the beginning of the next frame, in the order asked for, so a scene
/// has woken and started before a one-frame wait resumes. A name with no file is logged.
class Scenes {
public:
    static void Load(std::string_view name, LoadMode mode = LoadMode::SINGLE);
    /// Spreads the work over frames. While held back it keeps no other request waiting.
    static std::shared_ptr<SceneLoad> LoadInBackground(
        std::string_view name, LoadMode mode = LoadMode::SINGLE);
    /// Does nothing when, by then, no such scene is open.
    static void Unload(std::string_view name);

    /// Sent once a scene has been opened and has woken, before it starts.
    static Event<Ref<Scene>>& Loaded();

    static bool Exists(std::string_view name);
    /// Of every scene that can be loaded, sorted.
    static std::vector<std::string> GetAllNames();

    /// None unless the scene is open.
    static Ref<Scene> Find(std::string_view name);
    /// Where new root objects go.
    static Ref<Scene> GetActive();
    static void SetActive(Ref<Scene> scene);
    /// Holds the objects that survive loads.
    static Ref<Scene> GetSurvivors();

    /// As `Scene::Find`, in each open scene in turn.
    static Ref<SceneObject> FindObject(std::string_view path);

    /// Walks every open scene: not for use in each frame.
    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::SKIP)
    {
        std::vector<Ref<T>> all;
        for (const auto& scene : GetOpen()) {
            const std::vector<Ref<T>> found = scene->GetTop().GetComponentsInChildren<T>(inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::SKIP)
    {
        for (const auto& scene : GetOpen()) {
            if (const Ref<T> found = scene->GetTop().GetComponentInChildren<T>(inactive)) {
                return found;
            }
        }
        return {};
    }

private:
    static std::span<const std::unique_ptr<Scene>> GetOpen();
};
