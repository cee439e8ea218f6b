#pragma once

#include "core/behaviour/SceneSingleton.h"

#include <map>
#include <string>
#include <vector>

namespace VXGameplay {

class SceneRoot;

/// Loads scenarios beside the main scene: one or more scenes under a key, by which they are later
/// found and unloaded. Loads must not overlap, as a waking root is filed under the latest key.
class SceneHandler : public VXCore::SceneSingleton<SceneHandler> {
public:
    /// `callback` runs a frame later, when the roots are placed and registered. A scenario begins
    /// where the last one ended; with `resetPosition` at the origin; with `keepSamePos` where the
    /// last one began.
    void LoadScenario(const std::string& key, const std::vector<std::string>& scenes,
        Callback callback = {}, bool resetPosition = false, bool keepSamePos = false);
    void LoadScenario(const std::string& key, const std::string& scene, Callback callback = {},
        bool resetPosition = false, bool keepSamePos = false);

    /// `callback` runs a frame later. The scenes of a scenario that has no root stay open.
    void UnloadScenario(const std::string& key, Callback callback = {});
    void UnloadAll(Callback callback = {});

    /// Logs a key that has no root, and answers none.
    std::vector<Ref<SceneRoot>> GetAllRootsForScenario(const std::string& key) const;
    void RegisterRoot(Ref<SceneRoot> root);

    Vec3 OrientationForNextRoot() const { return m_nextRootForward; }
    Vec3 PositionForNextRoot() const { return m_nextRootPosition; }
    Vec3 LastScenarioStartlPosition() const { return m_lastScenarioStartPosition; }
    bool IsUsingOrientation() const { return m_useOrientation; }

private:
    void Init() override { }
    void Discard(const std::string& key);
    Routine FinishLoading(Callback callback);

    Vec3 m_sceneStartOffset;
    bool m_useOrientation = false;

    Vec3 m_nextRootForward = Maths::FORWARD;
    Vec3 m_nextRootPosition;
    Vec3 m_lastScenarioStartPosition;
    std::map<std::string, std::vector<std::string>> m_loadedSceneNames;
    std::map<std::string, std::vector<Ref<SceneRoot>>> m_loadedSceneRoots;
    std::string m_currentLoadingStage;

    COMPONENT(SceneHandler, SceneSingleton<SceneHandler>, m_sceneStartOffset, m_useOrientation);
};

} // namespace VXGameplay
