#include "app/App.h"

#include "app/QuitSignals.h"
#include "core/threading/ActionsDispatcher.h"
#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "platform/local/LocalPlatform.h"

#include <chrono>
#include <random>

namespace {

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
        .isHeadless = options.isHeadless,
        .seed = options.seed ? *options.seed : std::random_device()(),
        .epochMilliseconds = WallClockMilliseconds(),
    };
}

platform::LocalOptions MakePlatformOptions(const Options& options)
{
    platform::LocalOptions local {
        .dataFolder = options.dataFolder,
        .appVersion = std::string(Options::Version()),
        .isReachable = !options.isOffline,
        .isInteractive = !options.isHeadless && options.screenshotFile.empty(),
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
    m_engine.BeforeFirstScene.Subscribe(&VXCore::ActionsDispatcher::Initialize);
    m_engine.Launch();
}

void App::Run()
{
    const QuitSignals signals;
    while (!m_engine.IsQuitRequested() && !signals.WasReceived()
        && Time::FrameCount() != m_options.frames) {
        RunFrame();
    }
    Quit();
}

void App::RunFrame()
{
    m_engine.RunFrame();
}

void App::Quit()
{
    m_engine.SetFocus(false);
    platform::LocalPlatform::Get().Delegate().Terminate();
    m_engine.Quit();
}
