/*
 * Opens scenes beside those already open and keeps, under each key, the names it loaded and the
 * roots that reported in. `LoadScenario` sets the key and the start position before it loads
 * anything, because each waking `SceneRoot` reads the position and then calls `RegisterRoot`,
 * which moves it on to that root's end. Unloading goes through `Discard`, which needs both maps
 * still filled.
 */
#include "framework/scenes/SceneHandler.h"

#include "core/logging/Debugger.h"
#include "framework/scenes/SceneRoot.h"
#include "framework/timing/CoroutineUtils.h"

#include <fmt/core.h>

namespace VXGameplay {

void SceneHandler::LoadScenario(const std::string& key, const std::vector<std::string>& scenes,
    Callback callback, bool resetPosition, bool keepSamePos)
{
    m_currentLoadingStage = key;
    if (!keepSamePos) {
        // If the last scenario began at z 100 and ended at z 150, the next begins at 150, with
        // `resetPosition` at 0, and with `keepSamePos` at 100 again.
        m_lastScenarioStartPosition = resetPosition ? Vec3() : m_nextRootPosition;
    }
    // The offset is left out of the stored start, so reloading in place does not add it up: a
    // start of 100 and an offset of 5 give 105 each time.
    m_nextRootPosition = m_lastScenarioStartPosition + m_sceneStartOffset;
    for (const std::string& scene : scenes) {
        // A key that is used again without an unload gathers the scenes of both loads, and one
        // unload then closes them all.
        m_loadedSceneNames[key].push_back(scene);
        Scenes::Load(scene, LoadMode::ADDITIVE);
    }
    StartRoutine(FinishLoading(std::move(callback)));
}

void SceneHandler::LoadScenario(const std::string& key, const std::string& scene, Callback callback,
    bool resetPosition, bool keepSamePos)
{
    LoadScenario(key, std::vector { scene }, std::move(callback), resetPosition, keepSamePos);
}

Routine SceneHandler::FinishLoading(Callback callback)
{
    co_await NextFrame();
    CallIfSet(callback);
    m_nextRootForward = {};
}

void SceneHandler::UnloadScenario(const std::string& key, Callback callback)
{
    Discard(key);
    m_loadedSceneNames.erase(key);
    m_loadedSceneRoots.erase(key);
    StartRoutine(CoroutineUtils::WaitFrames(1, std::move(callback)));
}

void SceneHandler::UnloadAll(Callback callback)
{
    // `Discard` leaves the name map's entries in place, which keeps this loop valid; the maps are
    // cleared only afterwards.
    for (const auto& [key, scenes] : m_loadedSceneNames) {
        Discard(key);
    }
    m_loadedSceneNames.clear();
    m_loadedSceneRoots.clear();
    StartRoutine(CoroutineUtils::WaitFrames(1, std::move(callback)));
}

void SceneHandler::Discard(const std::string& key)
{
    if (!m_loadedSceneRoots.contains(key)) {
        return;
    }
    for (const Ref<SceneRoot>& root : m_loadedSceneRoots[key]) {
        if (root) {
            root->GetObject()->Destroy();
        }
    }
    for (const std::string& scene : m_loadedSceneNames[key]) {
        Scenes::Unload(scene);
    }
}

std::vector<Ref<SceneRoot>> SceneHandler::GetAllRootsForScenario(const std::string& key) const
{
    const auto roots = m_loadedSceneRoots.find(key);
    if (roots == m_loadedSceneRoots.end()) {
        Debugger::Error(fmt::format("The scenario \"{}\" has no scene root", key));
        return {};
    }
    return roots->second;
}

// The root must already stand in its final place, as its position is read here. A root at z 50
// whose end lies 30 further on sends the next one to z 80, also within one scenario.
void SceneHandler::RegisterRoot(Ref<SceneRoot> root)
{
    m_nextRootForward = Maths::Normalised(root->EndPointForward());
    m_nextRootPosition = root->GetObject()->GetPosition() + root->EndPoint();
    m_loadedSceneRoots[m_currentLoadingStage].push_back(root);
}

} // namespace VXGameplay
