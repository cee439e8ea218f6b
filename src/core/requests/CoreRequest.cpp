/*
 * Names a request's headers and builds the address it is sent to, with the payload as the query
 * where the method allows one.
 */
#include "core/requests/CoreRequest.h"

#include "engine/base/Strings.h"
#include "platform/services/Address.h"

#include <fmt/core.h>

namespace VXCore {

namespace {

/// In the order of `RequestHeader`.
constexpr std::string_view HEADER_NAMES[] = { "User-Agent", "Accept", "Content-Type",
    "Authorization", "Accept-Language", "Cookie", "Referer" };

std::string SerializePayload(const Hashtable& payload)
{
    std::vector<std::string> entries;
    for (const auto& [key, value] : payload) {
        // A null value is sent as the word "null", so its key still reaches the server.
        entries.push_back(platform::EscapeForQuery(key) + "="
            + platform::EscapeForQuery(value.IsNull() ? "null" : value.ToString()));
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
    // With "x" = 1 a GET to "a/b" goes to "a/b?x=1"; a POST, or a GET with an empty payload, goes
    // to plain "a/b" without a stray "?".
    const bool hasQuery = method == RequestMethod::GET && authPayload && !authPayload->empty();
    return GetAuthURLPrefix() + (hasQuery ? "?" + SerializePayload(*authPayload) : "");
}

} // namespace VXCore
