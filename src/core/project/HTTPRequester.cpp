/*
 * Sends one POST at a time and reports its outcome: a body goes to `deliver`, while a failed
 * transfer or a `JsonError` goes to the log and `OnError`.
 */
#include "core/project/HTTPRequester.h"

#include "engine/base/Log.h"
#include "platform/phone/HttpClient.h"

namespace {

void ReportError(const std::string& error)
{
    Log::Error("Error While Sending: {}", error);
    HTTPRequester::OnError.Send(error);
}

} // namespace

void HTTPRequester::HTTPRequest(std::string url, std::function<void(const std::string&)> deliver)
{
    // A request made while another is under way is dropped without an event.
    if (std::exchange(s_isBusy, true)) {
        return;
    }
    const auto done = [deliver = std::move(deliver)](const platform::HttpResponse& response) {
        // Cleared before any handler runs, so a handler may start the next request.
        s_isBusy = false;
        if (response.result != platform::HttpResult::SUCCESS) {
            ReportError(response.error);
            return;
        }
        try {
            deliver(response.body);
        } catch (const JsonError& failure) {
            ReportError(failure.what());
        }
    };
    platform::Get().Http().Send({ .method = "POST",
                                    .url = std::move(url),
                                    .headers = { { "Content-Type", "application/json" } } },
        done);
}
