#include "app/App.h"

#include "core/threading/ActionsDispatcher.h"
#include "engine/assets/Assets.h"
#include "engine/base/Time.h"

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

} // namespace

App::App(Options options, const std::filesystem::path& extraAssets)
    : m_options(std::move(options))
    , m_engine(MakeEngineOptions(m_options, extraAssets))
{
    m_engine.BeforeFirstScene.Subscribe(&VXCore::ActionsDispatcher::Initialize);
    m_engine.Launch();
}

void App::Run()
{
    while (!m_engine.IsQuitRequested() && Time::FrameCount() != m_options.frames) {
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
    m_engine.Quit();
}
