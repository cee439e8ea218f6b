#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct HostAndPort {
    std::string host;
    int port = 0;
};

/// Reads "host", "host:port" or "[IPv6]:port". None for anything else.
std::optional<HostAndPort> ParseHostAndPort(std::string_view text, int defaultPort);

/// What stands before the colon, in lower case. Empty when there is no colon.
std::string SchemeOf(std::string_view address);
bool IsWebAddress(std::string_view address);
/// As a web form does it: a blank becomes "+".
std::string EscapeForQuery(std::string_view text);

} // namespace platform
