/*
 * Keeps a list of the objects that still need the loading screen, and closes the screen when an
 * unregistration leaves the list empty. Initialise makes the screen and adds the component that
 * waits for settings; after that, AddObject and UnregisterObject drive everything.
 */
#include "framework/loading/VXLoadManager.h"

#include "core/logging/Debugger.h"
#include "framework/events/VXLoadEvents.h"
#include "framework/loading/GameCoreInterface.h"
#include "framework/loading/VXLoadGameSettings.h"

#include <fmt/core.h>

namespace VXGameCore {

void VXLoadManager::Initialise(
    Ref<GameCoreInterface> gameCoreInterface, Ref<SceneObject> parent, bool waitForSettings)
{
    Debugger::Log("VXLoadManager Initialise", SharedSystems::LOADING);
    if (gameCoreInterface && gameCoreInterface->GetLoadingScreenTemplate() && parent) {
        m_loadScreen = gameCoreInterface->GetLoadingScreenTemplate().Instantiate(parent);
        // The flag has to be set before the component's Start, which works out the length of the
        // wait from it.
        m_loadScreen->AddComponent<VXLoadGameSettings>()->Initialise(waitForSettings);
    }
}

void VXLoadManager::AddObject(Ref<Tracked> object, std::string_view typeName)
{
    if (std::ranges::find(m_objectsRegistered, object) == m_objectsRegistered.end()) {
        Debugger::Log(fmt::format("VXLoadManager Added object to a list {}", typeName),
            SharedSystems::LOADING);
        m_objectsRegistered.push_back(object);
    }
}

void VXLoadManager::UnregisterObject(Ref<Tracked> object, std::string_view typeName)
{
    if (std::erase(m_objectsRegistered, object) > 0) {
        Debugger::Log(fmt::format("VXLoadManager Removed object from a list {}", typeName),
            SharedSystems::LOADING);
    }
    // Checked even if the object was not in the list. With two objects added, removing the first
    // changes nothing more, and removing the second closes the screen.
    CheckIfAllObjectsDone();
}

void VXLoadManager::CheckIfAllObjectsDone()
{
    if (!m_objectsRegistered.empty() || m_loadingScreenFinished) {
        return;
    }
    // Set before the event, whose listeners may unregister again.
    m_loadingScreenFinished = true;
    Debugger::Log(
        "VXLoadManager all objects are unregistered, self destructing.", SharedSystems::LOADING);
    if (m_loadScreen) {
        m_loadScreen->Destroy();
    }
    // Sent even if no screen was made, so listeners can rely on it in both cases.
    VXLoadEvents::SendLoadScreenClosedEvent();
}

} // namespace VXGameCore
