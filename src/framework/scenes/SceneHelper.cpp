/*
 * Thin wrappers over `Scenes`; the load and unload by name look first, act only if the scene was
 * found, and answer which it was.
 */
#include "framework/scenes/SceneHelper.h"

namespace VXGameplay::SceneHelper {

void ReloadScene()
{
    Scenes::Load(Scenes::GetActive()->GetName());
}

bool IsSceneValid(std::string_view name)
{
    return Scenes::Exists(name);
}

bool LoadSceneByName(std::string_view name, LoadMode mode)
{
    const bool isValid = IsSceneValid(name);
    if (isValid) {
        Scenes::Load(name, mode);
    }
    return isValid;
}

bool UnloadScene(std::string_view name)
{
    // Asked before the unload, so that the answer tells how the scene was found, not how it was
    // left.
    const bool isOpen = static_cast<bool>(Scenes::Find(name));
    if (isOpen) {
        Scenes::Unload(name);
    }
    return isOpen;
}

std::vector<std::string> GetAllSceneNamesInBuildIndex()
{
    return Scenes::GetAllNames();
}

} // namespace VXGameplay::SceneHelper
