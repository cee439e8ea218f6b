#pragma once

#include "platform/phone/BuildVersion.h"
#include "platform/services/ServiceSettings.h"

#include <filesystem>
#include <string>

namespace platform {

/// How the local platform is set up.
struct LocalOptions {
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    ServiceSettings services;
    std::string appVersion = std::string(BuildVersion());
    bool isReachable = true;
    /// A person is playing: the device takes their language, and addresses really open. Otherwise
    /// its language and its ids depend on the engine's seed alone.
    bool isInteractive = false;
};

} // namespace platform
