/*
 * Reads the installed version and works on it as text split at the dots, to fix its length or to
 * compare two versions by number.
 */
#include "core/device/Application.h"

#include "engine/base/Strings.h"
#include "platform/phone/DeviceFacts.h"

#include <algorithm>

namespace VXCore::Application {

std::string GetApplicationVersion()
{
    return platform::Get().Device().Describe().appVersion;
}

std::string GetApplicationVersion(int depth)
{
    const std::string version = GetApplicationVersion();
    // The pieces are views into `version`, so it has to stay alive until they are copied.
    const std::vector<std::string_view> pieces = Strings::Split(version, '.');
    std::vector<std::string> parts(pieces.begin(), pieces.end());
    parts.resize(std::max(depth, 1), "0");
    return Strings::Join(parts, ".");
}

bool PrecedesVersion(std::string_view version, std::string_view versionToCompare)
{
    const auto others = Strings::Split(versionToCompare, '.');
    auto parts = Strings::Split(version, '.');
    // Parts beyond `versionToCompare` are dropped: "1.2.7" does not precede "1.2", while "1.9"
    // does precede "1.10".
    parts.resize(others.size());
    const auto number = [](std::string_view part) { return Strings::ParseLong(part).value_or(0); };
    return std::ranges::lexicographical_compare(parts, others, {}, number, number);
}

} // namespace VXCore::Application
