/*
 * Turns the requests that a loopback server has recorded into analytics events: the POSTs are
 * picked out, and each body is cut into its top-level objects and parsed.
 */
#include "support/AnalyticsUploads.h"

#include <gtest/gtest.h>

#include <algorithm>

std::vector<Json> SplitBatch(const std::string& body)
{
    std::vector<Json> events;
    size_t start = 0;
    int depth = 0;
    bool isInText = false;
    bool isEscaped = false;
    for (size_t at = 0; at < body.size(); ++at) {
        const char letter = body[at];
        if (isInText) {
            // This must come before `isEscaped` is updated, as it needs the state left by the
            // previous letter. In `"a\"b"` the backslash keeps the second quote from ending the
            // text.
            isInText = isEscaped || letter != '"';
            isEscaped = !isEscaped && letter == '\\';
        } else if (letter == '"') {
            isInText = true;
        } else if (letter == '{') {
            depth += 1;
        } else if (letter == '}' && --depth == 0) {
            // For `{"a":{}}{}` the depth goes 1, 2, 1, 0, so the first piece is 8 letters long and
            // `start` moves to 8.
            events.push_back(Json::Parse(std::string_view(body).substr(start, at + 1 - start)));
            start = at + 1;
        } else if (depth == 0) {
            ADD_FAILURE() << "between two objects: '" << letter << "'";
        }
    }
    EXPECT_EQ(start, body.size()) << "an unfinished object";
    return events;
}

std::vector<LoopbackServer::Request> Uploads(const LoopbackServer& server)
{
    std::vector<LoopbackServer::Request> uploads = server.GetRequests();
    std::erase_if(uploads, [](const auto& request) { return request.method != "POST"; });
    return uploads;
}

std::vector<Json> UploadedEvents(const LoopbackServer& server)
{
    std::vector<Json> events;
    for (const LoopbackServer::Request& upload : Uploads(server)) {
        std::ranges::move(SplitBatch(upload.body), std::back_inserter(events));
    }
    return events;
}
