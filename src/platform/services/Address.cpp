/*
 * Takes addresses apart and builds escaped ones, keeping no state. A host and port pass as a whole
 * or give none. The escapers build on one another, from the form encoding up to the mail address.
 */
#include "platform/services/Address.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

namespace platform {

std::optional<HostAndPort> ParseHostAndPort(std::string_view text, int defaultPort)
{
    constexpr int HIGHEST_PORT = 65535;
    // The last colon parts off the port, but in "[::1]" it belongs to the address, so a closing
    // bracket means no port.
    const size_t colon = text.ends_with(']') ? std::string_view::npos : text.rfind(':');
    // Unreadable port text becomes 0, which the range check below refuses.
    const int port = colon == std::string_view::npos
        ? defaultPort
        : Strings::ParseInt(text.substr(colon + 1)).value_or(0);

    std::string_view host = text.substr(0, colon);
    const bool isBracketed = host.starts_with('[') && host.ends_with(']');
    if (isBracketed) {
        host = host.substr(1, host.size() - 2);
    }
    // Unbracketed "::1" splits into host ":" and port 1, and the colon left in the host refuses
    // it.
    const bool isHost = !host.empty()
        && host.find_first_of(isBracketed ? " /[]" : " /[]:") == std::string_view::npos;
    if (!isHost || port < 1 || port > HIGHEST_PORT) {
        return std::nullopt;
    }
    return HostAndPort { std::string(host), port };
}

std::string SchemeOf(std::string_view address)
{
    const size_t colon = address.find(':');
    return colon == std::string_view::npos ? "" : Strings::ToLower(address.substr(0, colon));
}

bool IsWebAddress(std::string_view address)
{
    const std::string scheme = SchemeOf(address);
    return (scheme == "http" || scheme == "https")
        && address.substr(scheme.size()).starts_with("://");
}

std::string EscapeForQuery(std::string_view text)
{
    constexpr std::string_view plain =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.*";
    std::string escaped;
    for (const char character : text) {
        if (plain.find(character) != std::string_view::npos) {
            escaped += character;
        } else if (character == ' ') {
            escaped += '+';
        } else {
            // Without the cast a byte above 127 could be negative; "é" in UTF-8 gives "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(character));
        }
    }
    return escaped;
}

std::string MyEscapeURL(std::string_view url)
{
    // A real plus is already "%2B" here, so a "+" that is left stands for a blank.
    return Strings::Replace(EscapeForQuery(url), "+", "%20");
}

std::string MailtoAddress(
    std::string_view recipient, std::string_view subject, std::string_view body)
{
    return fmt::format(
        "mailto:{}?subject={}&body={}", recipient, MyEscapeURL(subject), MyEscapeURL(body));
}

} // namespace platform
