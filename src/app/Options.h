#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

/// A command line that makes no sense. The message says why, in one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the command line asks for.
struct Options {
    /// Empty for the user's own data folder.
    std::filesystem::path dataFolder;
    std::filesystem::path servicesFile;
    std::filesystem::path screenshotFile;
    Vec2i size { 540, 960 };
    std::optional<uint64_t> seed;
    std::optional<int64_t> frames;
    bool isOffline = false;
    bool isHeadless = false;
    bool wantsHelp = false;
    bool wantsVersion = false;

    /// The arguments after the program's name. Throws `UsageError`.
    static Options Parse(std::span<const std::string_view> arguments);

    static std::string HelpText();
    static std::string_view Version();
};
