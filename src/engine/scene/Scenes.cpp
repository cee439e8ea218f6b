/*
 * Gives a Scene its hidden top object, whose children are the roots, and offers the open scenes
 * through static functions that pass to the SceneLoader. Loads and unloads are only queued there,
 * while searches look at once at the scenes open now.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/SceneLoader.h"

Scene::Scene(std::string name) : m_top(new SceneObject(std::move(name)))
{
    m_top->m_scene = this;
    // Set directly, as no refresh runs for the top object; roots take their activity from it.
    m_top->m_isActiveInHierarchy = true;
}

void Scene::DestroyObjects()
{
    m_top->DestroyImmediately();
    // Ends after the objects, so their destroy callbacks can still refer to the scene.
    EndLifetime();
}

void Scenes::Load(std::string_view name, LoadMode mode)
{
    SceneLoader::Get().RequestLoad(name, mode, false);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name, LoadMode mode)
{
    return SceneLoader::Get().RequestLoad(name, mode, true);
}

void Scenes::Unload(std::string_view name)
{
    SceneLoader::Get().RequestUnload(name);
}

Event<Ref<Scene>>& Scenes::Loaded()
{
    return SceneLoader::Get().loaded;
}

bool Scenes::Exists(std::string_view name)
{
    return SceneLoader::ListFiles().contains(name);
}

std::vector<std::string> Scenes::GetAllNames()
{
    std::vector<std::string> names;
    for (const auto& [name, file] : SceneLoader::ListFiles()) {
        names.push_back(name);
    }
    return names;
}

Ref<Scene> Scenes::Find(std::string_view name)
{
    const auto open = GetOpen();
    // A scene still loading is not found. If two open scenes share a name, the one opened first
    // wins, also for Unload.
    const auto found = std::ranges::find(open, name, &Scene::GetName);
    return found == open.end() ? nullptr : found->get();
}

Ref<Scene> Scenes::GetActive()
{
    return SceneLoader::Get().GetActive();
}

void Scenes::SetActive(Ref<Scene> scene)
{
    SceneLoader::Get().SetActive(scene);
}

Ref<Scene> Scenes::GetSurvivors()
{
    // Relies on the SceneLoader keeping the survivors in the first place.
    return GetOpen().front().get();
}

Ref<SceneObject> Scenes::FindObject(std::string_view path)
{
    for (const auto& scene : GetOpen()) {
        if (const Ref<SceneObject> found = scene->Find(path)) {
            return found;
        }
    }
    return {};
}

std::span<const std::unique_ptr<Scene>> Scenes::GetOpen()
{
    return SceneLoader::Get().GetOpen();
}
