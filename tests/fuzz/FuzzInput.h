#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/local/LocalPlatform.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <unistd.h>

/// What every fuzz program shares: its input as text, a silenced log, and a headless engine with
/// the local platform on a folder of its own, so that readers which find their files through the
/// device can be driven.
namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

/// Once, before the first input. Every failure is logged, and the lines would drown the fuzzer's.
inline const std::filesystem::path& InstallPlatform()
{
    // Never destroyed, so that the folder can still be removed at exit.
    static const std::filesystem::path* const folder = [] {
        Log::SetSink([](LogLevel, std::string_view) { });
        const auto* path = new std::filesystem::path(std::filesystem::temp_directory_path()
            / ("brassholt-fuzz-" + std::to_string(getpid())));
        std::filesystem::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(InstallPlatform(), ignored);
        });
        static Engine engine({ .assetFolders = { Assets::LocateFolder().value() }, .seed = 1 });
        platform::LocalPlatform::Install({ .dataFolder = *path, .isReachable = false });
        return path;
    }();
    return *folder;
}

} // namespace fuzz
