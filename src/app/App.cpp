/*
 * Sets up the platform, window and engine, drives the frame loop and shuts everything down. The
 * constructor installs the local platform before it launches the engine, and Run then repeats
 * RunFrame until a quit request, a signal or the frame limit ends it. A run for a screenshot has
 * no window and saves its picture before Quit.
 */
#include "app/App.h"

#include "app/QuitSignals.h"
#include "core/threading/ActionsDispatcher.h"
#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/render/Graphics.h"
#include "engine/window/Window.h"
#include "platform/local/LocalPlatform.h"

#include <chrono>
#include <random>

namespace {

/// How long a run that is only for a screenshot lasts, unless it is told.
constexpr int64_t FRAMES_BEFORE_SCREENSHOT = 120;

// A screenshot file rules out a window even when the run is not marked headless.
bool HasWindow(const Options& options)
{
    return !options.isHeadless && options.screenshotFile.empty();
}

int64_t WallClockMilliseconds()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

EngineOptions MakeEngineOptions(const Options& options, const std::filesystem::path& extraAssets)
{
    const std::optional<std::filesystem::path> assets = Assets::LocateFolder();
    if (!assets) {
        throw ContentError("there is no \"assets\" folder beside the program or above it");
    }
    return {
        .assetFolders =
            extraAssets.empty() ? std::vector { *assets } : std::vector { extraAssets, *assets },
        .screenSize = options.size,
        .isHeadless = !HasWindow(options),
        .seed = options.seed ? *options.seed : std::random_device()(),
        .epochMilliseconds = WallClockMilliseconds(),
    };
}

platform::LocalOptions MakePlatformOptions(const Options& options)
{
    platform::LocalOptions local {
        .dataFolder = options.dataFolder,
        .isReachable = !options.isOffline,
        .isInteractive = HasWindow(options),
    };
    if (!options.servicesFile.empty()) {
        local.services = platform::ServiceSettings::Load(options.servicesFile);
    } else if (local.isInteractive) {
        local.services.timeServer = platform::LocalTimeServer::PUBLIC_POOL;
    }
    return local;
}

} // namespace

App::App(Options options, const std::filesystem::path& extraAssets)
    : m_options(std::move(options))
    , m_engine(MakeEngineOptions(m_options, extraAssets))
{
    platform::LocalPlatform::Install(MakePlatformOptions(m_options));
    if (HasWindow(m_options)) {
        m_window = Window::Open("Brassholt", "Sprites/Brand/WindowIcon");
        platform::LocalPlatform::Get().Device().refreshRate = m_window->GetRefreshRate();
    }
    m_engine.BeforeFirstScene.Subscribe(&VXCore::ActionsDispatcher::Initialize);
    m_engine.Launch();
}

void App::Run(const QuitSignals& signals)
{
    const bool wantsScreenshot = !m_options.screenshotFile.empty();
    if (wantsScreenshot && !m_options.frames) {
        m_options.frames = FRAMES_BEFORE_SCREENSHOT;
    }
    while (!m_engine.IsQuitRequested() && !signals.WasReceived()
        && Time::FrameCount() != m_options.frames) {
        RunFrame();
    }
    const bool isSaved = !wantsScreenshot || Graphics::Capture().SavePng(m_options.screenshotFile);
    Quit();
    if (!isSaved) {
        throw std::runtime_error("cannot write " + m_options.screenshotFile.string());
    }
}

void App::RunFrame()
{
    m_engine.RunFrame(m_window ? m_window->WaitForNextFrame() : Engine::STEADY_STEP);
}

void App::Quit()
{
    m_engine.SetFocus(false);
    platform::LocalPlatform::Get().Delegate().Terminate();
    m_engine.Quit();
}
