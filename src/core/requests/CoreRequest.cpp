#include "core/requests/CoreRequest.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

namespace VXCore {

namespace {

/// In the order of `RequestHeader`.
constexpr std::string_view HEADER_NAMES[] = { "User-Agent", "Accept", "Content-Type",
    "Authorization", "Accept-Language", "Cookie", "Referer" };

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
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(character));
        }
    }
    return escaped;
}

std::string SerializePayload(const Hashtable& payload)
{
    std::vector<std::string> entries;
    for (const auto& [key, value] : payload) {
        entries.push_back(
            EscapeForQuery(key) + "=" + EscapeForQuery(value.IsNull() ? "null" : value.ToString()));
    }
    return Strings::Join(entries, "&");
}

} // namespace

CoreRequestHeader::CoreRequestHeader(
    RequestHeader type, std::string value, std::string_view customHeader)
    : requestValue(std::move(value))
{
    if (type == RequestHeader::CUSTOM_HEADER) {
        requestHeaderType = customHeader;
    } else if (const auto index = static_cast<size_t>(type); index < std::size(HEADER_NAMES)) {
        requestHeaderType = HEADER_NAMES[index];
    }
}

std::string CoreRequest::GetSendAddress() const
{
    const bool hasQuery = method == RequestMethod::GET && authPayload && !authPayload->empty();
    return GetAuthURLPrefix() + (hasQuery ? "?" + SerializePayload(*authPayload) : "");
}

} // namespace VXCore
