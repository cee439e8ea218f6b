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
/// As a web form does it, but a blank becomes "%20": mail programs do not read "+" as a blank.
std::string MyEscapeURL(std::string_view url);
/// A "mailto:" address, its subject and body escaped by `MyEscapeURL`.
std::string MailtoAddress(
    std::string_view recipient, std::string_view subject, std::string_view body);

} // namespace platform
