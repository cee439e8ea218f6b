#pragma once

#include "core/json/JsonValue.h"

#include <functional>

namespace VXCore {

enum class RequestMethod { GET, POST, PUT, DELETE, HEAD, PATCH };

enum class RequestHeader {
    USER_AGENT,
    ACCEPT,
    CONTENT_TYPE,
    AUTHORIZATION,
    ACCEPT_LANGUAGE,
    COOKIE,
    REFERER,
    CUSTOM_HEADER,
};

struct CoreRequestHeader {
    /// `customHeader` is the name of a `CUSTOM_HEADER`.
    CoreRequestHeader(RequestHeader type, std::string value, std::string_view customHeader = "");

    /// The header's name.
    std::string requestHeaderType;
    std::string requestValue;

    bool operator==(const CoreRequestHeader&) const = default;
};

/// Which of the service settings' pass phrases goes into a request's "password" header. It is
/// looked up on sending, so that it never reaches the request cache.
enum class RequestPassword { NONE, COUNTRY, ANALYTICS };

/// One call to a server. All but the callbacks can be kept in the request cache.
struct CoreRequest {
    using TextCallback = std::function<void(const std::string&)>;

    static constexpr std::string_view PASSWORD_HEADER = "password";

    RequestMethod method = RequestMethod::GET;
    /// Follows `uri` directly.
    std::string endpoint;
    std::string uri;
    std::string postData;
    /// The query of a GET.
    std::optional<Hashtable> authPayload;
    std::vector<CoreRequestHeader> requestHeaders;
    RequestPassword password = RequestPassword::NONE;
    /// With the answer's body.
    TextCallback successCallback;
    /// With a description that is fit for the log.
    TextCallback errorCallback;
    /// Whether it is sent again in the next run if it has not got through in this one.
    bool shouldCacheRequests = false;

    std::string GetAuthURLPrefix() const { return uri + endpoint; }
    /// With the query.
    std::string GetSendAddress() const;
};

} // namespace VXCore
