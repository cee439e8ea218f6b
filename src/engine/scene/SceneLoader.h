#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SceneBlueprint;

/// Owns the open scenes and works through the requests made of `Scenes`. The engine's own.
class SceneLoader {
public:
    SceneLoader();
    static SceneLoader& Get();

    /// Sent once a scene has been opened and has woken.
    Event<Ref<Scene>> loaded;

    /// Asset paths by scene name.
    static std::map<std::string, std::string, std::less<>> ListFiles();
    /// The survivors first, then the others in the order of loading.
    std::span<const std::unique_ptr<Scene>> GetOpen() const { return m_open; }
    Ref<Scene> GetActive() const { return m_active ? m_active : m_open.back().get(); }
    void SetActive(Ref<Scene> scene) { m_active = scene; }

    std::shared_ptr<SceneLoad> RequestLoad(
        std::string_view name, LoadMode mode, bool isInBackground);
    void RequestUnload(std::string_view name);

    /// Throws `ContentError` for a damaged scene file, leaving the open scenes as they were.
    void RunRequests();
    void UnloadEverything();
    /// Whether a scene has closed since the last call: once what it held is destroyed, the assets
    /// that only it used can go.
    bool TakeClosedScenes() { return std::exchange(m_hasClosedScenes, false); }

private:
    struct Request {
        std::string name;
        std::string path {};
        /// None for an unload.
        std::shared_ptr<SceneLoad> load {};
        LoadMode mode = LoadMode::ADDITIVE;
        bool isInBackground = false;
        AssetRef<SceneBlueprint> blueprint {};
        std::unique_ptr<Scene> built {};
    };

    /// False while the request must wait for a later frame.
    bool Advance(Request& request);
    void Activate(Request& request);
    void Unload(Ref<Scene> scene);

    std::vector<std::unique_ptr<Scene>> m_open;
    Ref<Scene> m_active;
    std::vector<Request> m_requests;
    bool m_hasClosedScenes = false;
};
