#pragma once

#include "engine/assets/Fields.h"
#include "platform/Platform.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Where the outside services are, and the keys to them: the file that `--services` names, which
/// docs/services.md describes. A member that it leaves out is empty.
struct ServiceSettings {
    /// Requests to this address never leave the process.
    static constexpr std::string_view IN_PROCESS_SERVER = "http://in-process.invalid/";

    std::string server;
    std::string remoteConfig;
    std::string timeServer;
    std::string country;
    std::string countryPassPhrase;
    std::string analyticsPassPhrase;
    std::string adMediationKey;
    std::string attributionKey;
    std::string locationKey;

    /// Throws, with a message of one line that names the file, when it is missing or wrong.
    static ServiceSettings Load(const std::filesystem::path& file);

    /// The full address of an endpoint such as "get_country"; with none, the server's base address,
    /// which ends in "/" and takes the uploads that have nowhere else to go.
    std::string GetServerUrl(std::string_view endpoint = {}) const;

    FIELDS(server, remoteConfig, timeServer, country, countryPassPhrase, analyticsPassPhrase,
        adMediationKey, attributionKey, locationKey);
};

} // namespace platform
