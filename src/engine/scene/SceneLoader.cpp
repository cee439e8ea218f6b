/*
 * Queues scene loads and unloads and works through them when RunRequests is called. A load goes
 * through stages remembered in its Request: read the blueprint, build the scene, then activate it,
 * which adds it to the open scenes and wakes it. A background load pauses after each of the first
 * two. The first place in m_open belongs to the survivors, which a SINGLE load spares.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/base/Log.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scheduler.h"

SceneLoader::SceneLoader()
{
    m_open.push_back(std::make_unique<Scene>("(survivors)"));
    m_open.push_back(std::make_unique<Scene>("(empty)"));
    m_active = m_open.back().get();
}

SceneLoader& SceneLoader::Get()
{
    return *Engine::Get().m_sceneLoader;
}

std::map<std::string, std::string, std::less<>> SceneLoader::ListFiles()
{
    std::map<std::string, std::string, std::less<>> files;
    for (std::filesystem::path file : Assets::ListFiles("Scenes")) {
        file.replace_extension();
        // An existing entry is kept, so of two files with the same name in different folders the
        // one listed first wins.
        files.emplace(file.filename(), file);
    }
    return files;
}

std::shared_ptr<SceneLoad> SceneLoader::RequestLoad(
    std::string_view name, LoadMode mode, bool isInBackground)
{
    auto load = std::make_shared<SceneLoad>();
    const auto files = ListFiles();
    if (const auto file = files.find(name); file != files.end()) {
        m_requests.push_back({ file->first, file->second, load, mode, isInBackground });
    } else {
        Log::Error("there is no scene \"{}\"", name);
    }
    return load;
}

void SceneLoader::RequestUnload(std::string_view name)
{
    m_requests.push_back({ std::string(name) });
}

void SceneLoader::RunRequests()
{
    // What the waking scenes ask for waits for the next frame, behind the loads still under way.
    size_t waiting = 0;
    // Emptying the list first keeps new requests apart from those being run. With A, B and C
    // queued, if A waits, B's waking scene asks for D and C waits, the list becomes A, C, D.
    for (Request& request : std::exchange(m_requests, {})) {
        if (!Advance(request)) {
            m_requests.insert(m_requests.begin() + waiting++, std::move(request));
        }
    }
}

bool SceneLoader::Advance(Request& request)
{
    if (!request.load) {
        Unload(Scenes::Find(request.name));
        return true;
    }
    if (!request.blueprint) {
        request.blueprint = Assets::Load<SceneBlueprint>(request.path);
        // In the background, progress reads 0.45 after this pass, 0.9 after the next and 1 once
        // activated.
        request.load->m_progress = SceneLoad::READY_PROGRESS / 2;
        if (request.isInBackground) {
            return false;
        }
    }
    if (!request.built) {
        request.built = request.blueprint->BuildScene();
        request.load->m_progress = SceneLoad::READY_PROGRESS;
        if (request.isInBackground) {
            return false;
        }
    }
    if (!request.load->m_isActivationAllowed) {
        return false;
    }
    Activate(request);
    return true;
}

void SceneLoader::Activate(Request& request)
{
    if (request.mode == LoadMode::SINGLE) {
        while (m_open.size() > 1) {
            Unload(m_open.back().get());
        }
        // Set before the scene wakes, so that parentless objects made by its callbacks land in it.
        m_active = request.built.get();
        Time::MarkSceneLoad();
    }
    request.load->m_progress = 1;
    Scene& scene = *m_open.emplace_back(std::move(request.built));
    request.blueprint->WakeScene(scene);
    loaded.Send(&scene);
}

void SceneLoader::Unload(Ref<Scene> scene)
{
    if (!scene) {
        return;
    }
    const auto place = std::ranges::find(m_open, scene.Get(), &std::unique_ptr<Scene>::get);
    scene->DestroyObjects();
    Scheduler::Get().Bury(std::move(*place));
    m_open.erase(place);
    m_hasClosedScenes = true;
    // DestroyObjects ended the scene's lifetime, which empties m_active if it referred to this
    // scene. The oldest scene after the survivors takes over, or the survivors themselves if they
    // are alone.
    if (!m_active && !m_open.empty()) {
        m_active = m_open[m_open.size() > 1 ? 1 : 0].get();
    }
}

void SceneLoader::UnloadEverything()
{
    m_requests.clear();
    while (!m_open.empty()) {
        Unload(m_open.back().get());
    }
}
