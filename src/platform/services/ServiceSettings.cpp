/*
 * Loads the services file into settings that are returned only once they have been checked. The
 * order matters: parse, fill, normalise, check, and only then resolve the remote config path. Full
 * server addresses are put together later, on request.
 */
#include "platform/services/ServiceSettings.h"

#include "engine/assets/ContentError.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "platform/services/Address.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {
namespace {

bool IsCountryCode(std::string_view text)
{
    return text.size() == 2
        && std::ranges::all_of(text, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

/// Empty when nothing is wrong.
std::string_view FindMistake(const ServiceSettings& settings)
{
    if (!settings.server.empty() && !IsWebAddress(settings.server)) {
        return "server: expected an http or https address";
    }
    if (Strings::Contains(settings.remoteConfig, "://") && !IsWebAddress(settings.remoteConfig)) {
        return "remoteConfig: expected a path, or an http or https address";
    }
    // The 1 merely satisfies the port range when the text names no port; the result is tested, not
    // kept.
    if (!settings.timeServer.empty() && !ParseHostAndPort(settings.timeServer, 1)) {
        return "timeServer: expected a host, with an optional port";
    }
    if (!settings.country.empty() && !IsCountryCode(settings.country)) {
        return "country: expected two letters";
    }
    return {};
}

Json ReadJsonFile(const std::filesystem::path& file)
{
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        throw ContentError(fmt::format("{}: the services file cannot be read", file.string()));
    }
    try {
        return Json::Parse(*text);
    } catch (const JsonError& failure) {
        // The parser goes on to quote what it read last, which may be a key.
        const std::string_view reason = failure.what();
        // Without that marker `find` gives npos, and the whole reason is kept.
        throw ContentError(
            fmt::format("{}: {}", file.string(), reason.substr(0, reason.find("; last read"))));
    }
}

} // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file)
{
    ServiceSettings settings;
    ReadFields(settings, ReadJsonFile(file), file.string());
    // Comes before the check, which accepts capitals only: "de" becomes "DE" and passes.
    settings.country = Strings::ToUpper(settings.country);
    if (const std::string_view mistake = FindMistake(settings); !mistake.empty()) {
        throw ContentError(fmt::format("{}: {}", file.string(), mistake));
    }
    // A relative path counts from the services file's folder, not the working directory; an
    // absolute one replaces that folder.
    if (!settings.remoteConfig.empty() && !IsWebAddress(settings.remoteConfig)) {
        settings.remoteConfig = (file.parent_path() / settings.remoteConfig).string();
    }
    return settings;
}

std::string ServiceSettings::GetServerUrl(std::string_view endpoint) const
{
    const std::string_view base = server.empty() ? IN_PROCESS_SERVER : server;
    // Adds a slash only when the base does not end in one.
    return fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", endpoint);
}

} // namespace platform
