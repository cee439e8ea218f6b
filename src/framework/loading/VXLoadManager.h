#pragma once

#include "engine/base/Ref.h"

#include <string_view>
#include <vector>

class SceneObject;

namespace VXGameCore {

class GameCoreInterface;

/// Shows the loading screen at start-up, and closes it for good when the last of those that asked
/// for it has finished.
class VXLoadManager : public Tracked {
public:
    /// With no template or no parent there is no screen, and nothing waits for settings.
    void Initialise(
        Ref<GameCoreInterface> gameCoreInterface, Ref<SceneObject> parent, bool waitForSettings);

    /// Adding an object twice is the same as once. The name is for the log.
    void AddObject(Ref<Tracked> object, std::string_view typeName);
    void UnregisterObject(Ref<Tracked> object, std::string_view typeName);

private:
    void CheckIfAllObjectsDone();

    std::vector<Ref<Tracked>> m_objectsRegistered;
    Ref<SceneObject> m_loadScreen;
    bool m_loadingScreenFinished = false;
};

} // namespace VXGameCore
