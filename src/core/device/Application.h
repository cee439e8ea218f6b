#pragma once

#include <string>
#include <string_view>

/// The version of the installed app, a text such as "1.2.7.3712".
namespace VXCore::Application {

std::string GetApplicationVersion();
/// The first `depth` parts, at least one, filled up with zeros.
std::string GetApplicationVersion(int depth);
/// Compares as many parts as `versionToCompare` has. One that is missing or no number counts as 0.
bool PrecedesVersion(std::string_view version, std::string_view versionToCompare);

} // namespace VXCore::Application
