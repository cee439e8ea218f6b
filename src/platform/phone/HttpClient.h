#pragma once

#include "platform/Platform.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string method = "GET";
    /// Only http and https.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Of the wall clock, for the whole transfer.
    float timeoutSeconds = 30;
    /// A longer answer is a connection error.
    size_t maxAnswerBytes = size_t { 8 } << 20;
};

enum class HttpResult {
    SUCCESS,
    CONNECTION_ERROR, ///< No whole answer: refused, offline, timed out, too long or aborted.
    PROTOCOL_ERROR, ///< An answer whose status is not one of success.
    DATA_PROCESSING_ERROR, ///< The answer's encoding is damaged.
};

struct HttpResponse {
    HttpResult result = HttpResult::CONNECTION_ERROR;
    /// 0 when the server gave none.
    int status = 0;
    std::string body;
    /// Empty on success.
    std::string error;
};

/// A request under way, for those who would rather look each frame than be called. It changes only
/// between frames. Letting go of it does not stop the transfer.
class HttpTransfer {
public:
    /// Ends the transfer soon, with a connection error.
    void Abort() { isAborted = true; }
    /// From 0 to 1; it stays 0 until the end when the server announces no length.
    float GetProgress() const;

    bool isDone = false;
    bool isAborted = false;
    size_t receivedBytes = 0;
    /// 0 while unknown.
    size_t announcedBytes = 0;
    /// Filled once done.
    HttpResponse response;
};

/// Web requests. They run side by side and never hold up a frame, nor the quit unless asked to.
class HttpClient {
public:
    using Done = std::function<void(const HttpResponse& response)>;

    virtual ~HttpClient() = default;

    virtual std::shared_ptr<HttpTransfer> Send(HttpRequest request, Done done = {}) = 0;
    /// For the quit, after which no frame comes to call back: waits up to `seconds` of the wall
    /// clock for those of `transfers` that are under way, and before returning calls back each of
    /// them that has ended. Other transfers are left to the frames, as ever.
    virtual void AwaitAnswers(
        std::span<const std::shared_ptr<HttpTransfer>> transfers, float seconds) = 0;
};

inline float HttpTransfer::GetProgress() const
{
    if (isDone) {
        return 1;
    }
    return announcedBytes == 0
        ? 0
        : static_cast<float>(receivedBytes) / static_cast<float>(announcedBytes);
}

} // namespace platform
