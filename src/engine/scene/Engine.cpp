#include "engine/scene/Engine.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Scheduler.h"

#include <cassert>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr std::string_view PROJECT_FILE = "Engine/Project.json";

/// Every thread that allocates would otherwise get a heap of its own, which keeps what is freed in
/// it: the threads that decode sprite pages, and those of a software graphics driver, would hold
/// about 11 MB so. Frames and saves cost the same with one heap, as they allocate little.
void ShareOneHeap()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace

Engine::Engine(EngineOptions options)
    : m_options(std::move(options))
    , m_screenSize(m_options.screenSize)
    , m_scheduler(std::make_unique<Scheduler>())
    , m_sceneLoader(std::make_unique<SceneLoader>())
{
    assert(!s_current);
    ShareOneHeap();
    Time::Reset(m_options.epochMilliseconds);
    Random::Seed(m_options.seed);
    Assets::SetFolders(m_options.assetFolders);
    if (const std::optional<Json> project = Assets::ReadJson(PROJECT_FILE)) {
        ReadFields(m_project, *project, PROJECT_FILE);
    }
    s_current = this;
}

Engine::~Engine()
{
    // Components go first, then the assets, and last the systems that both may rely on.
    m_isQuitting = true;
    m_sceneLoader->UnloadEverything();
    m_scheduler->RunDestruction();
    m_scheduler->Routines().Run(RoutineRun::Moment::END_OF_FRAME);
    Assets::SetFolders({});
    while (!m_systems.empty()) {
        const std::unique_ptr<EngineSystem> latest = std::move(m_systems.back());
        m_systems.pop_back();
    }
    s_current = nullptr;
}

void Engine::Launch()
{
    BeforeFirstScene.Send();
    if (!Scenes::Exists(m_project.firstScene)) {
        throw ContentError(fmt::format(
            "{}: firstScene: there is no scene \"{}\"", PROJECT_FILE, m_project.firstScene));
    }
    Scenes::Load(m_project.firstScene);
}

void Engine::RunFrame(double realSeconds)
{
    // Settled once, so that a freeze or a thaw never cuts a frame in half.
    const bool isRunning = !m_isFrozen;
    Time::BeginFrame(realSeconds, !isRunning);
    RunPhases(FramePhase::PLATFORM, FramePhase::POINTERS);
    if (isRunning) {
        m_sceneLoader->RunRequests();
        m_scheduler->RunStarts();
        RunFixedSteps();
        m_scheduler->RunUpdates(Scheduler::UPDATE);
        m_scheduler->Routines().Run(RoutineRun::Moment::UPDATE);
        RunPhases(FramePhase::TWEENS, FramePhase::ANIMATION);
        m_scheduler->RunUpdates(Scheduler::LATE_UPDATE);
    }
    RunPhases(FramePhase::CAMERA_RIG, FramePhase::DRAWING);
    if (isRunning) {
        m_scheduler->Routines().Run(RoutineRun::Moment::END_OF_FRAME);
    }
    m_scheduler->RunDestruction();
    // Models and pictures of a closed stage would otherwise stay, with the graphics card's copies,
    // for as long as the game runs: each kind of level would add its own.
    if (m_sceneLoader->TakeClosedScenes()) {
        Assets::UnloadUnused();
    }
}

void Engine::RunFixedSteps()
{
    while (Time::NextFixedStep()) {
        m_scheduler->RunUpdates(Scheduler::FIXED_UPDATE);
        RunPhases(FramePhase::PHYSICS, FramePhase::PHYSICS);
        m_scheduler->Routines().Run(RoutineRun::Moment::FIXED_STEP);
    }
}

void Engine::RunPhases(FramePhase first, FramePhase last)
{
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
        // By index: one system may bring another into being.
        for (size_t i = 0; i < m_systems.size(); ++i) { // NOLINT(modernize-loop-convert)
            Log::Guard(
                "an engine system", [&] { m_systems[i]->OnPhase(static_cast<FramePhase>(phase)); });
        }
    }
}

template <class Action>
void Engine::TellComponents(std::string_view callbackName, Action action)
{
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        if (component && component->m_stage == Component::Stage::AWAKE) {
            component->Guard(callbackName, [&] { action(*component); });
        }
    }
}

void Engine::SetFocus(bool hasFocus)
{
    if (std::exchange(m_hasFocus, hasFocus) != hasFocus) {
        TellComponents("OnApplicationFocus",
            [hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
    }
}

void Engine::Quit()
{
    if (!m_isQuitting) {
        SetFocus(false);
        m_isQuitting = true;
        TellComponents(
            "OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
    }
}
