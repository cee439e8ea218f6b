#pragma once

#include "engine/scene/Scenes.h"

/// Scene shortcuts that answer whether the scene was there, in place of logging that it was not.
namespace VXGameplay::SceneHelper {

void ReloadScene();
bool IsSceneValid(std::string_view name);
bool LoadSceneByName(std::string_view name, LoadMode mode);
bool UnloadScene(std::string_view name);
std::vector<std::string> GetAllSceneNamesInBuildIndex();

} // namespace VXGameplay::SceneHelper
