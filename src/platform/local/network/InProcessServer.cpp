/*
 * Answers requests inside the process: any POST is taken as an upload of events, whatever its
 * address, and everything else is matched by path. Each call returns its finished response at
 * once, shaped like one from the network, and leaves a trace only in the outbox.
 */
#include "platform/local/network/InProcessServer.h"

#include "engine/assets/Assets.h"
#include "platform/services/ServiceSettings.h"

#include <fmt/core.h>

namespace platform {
namespace {

// 125 KB at 1024 bytes each, as the name of the test file says: 125 * 1024 = 128,000.
constexpr size_t BANDWIDTH_TEST_BYTES = 128'000;

HttpResponse Success(std::string body)
{
    return { .result = HttpResult::SUCCESS, .status = 200, .body = std::move(body) };
}

HttpResponse Failure(int status)
{
    return { .result = HttpResult::PROTOCOL_ERROR,
        .status = status,
        .error = fmt::format("HTTP {}", status) };
}

std::string ShippedDefinitions()
{
    for (const char* file :
        { "Configs/EventValidatorCache.bytes", "Configs/EventValidatorCache.json" }) {
        if (std::optional<std::string> text = Assets::ReadFile(file)) {
            return std::move(*text);
        }
    }
    // With neither file present the caller still gets valid JSON, with an empty list.
    return R"({"parameters":[]})";
}

/// An upload is JSON objects written back to back. This puts commas between them.
std::string AsJsonArray(std::string_view objects)
{
    // Only braces outside text count, and a comma goes before each outermost object but the first:
    // {"a":"}{"}{"b":{}} becomes [{"a":"}{"},{"b":{}}]. Other faults in the text are left to the
    // parser.
    std::string array = "[";
    int depth = 0;
    bool isInText = false;
    bool isEscaped = false;
    bool hasObject = false;
    for (const char character : objects) {
        if (isInText) {
            // Uses the escape state left by the previous character, so it must come before the
            // next line. In \" the quote does not end the text; in \\" it does.
            isInText = isEscaped || character != '"';
            isEscaped = !isEscaped && character == '\\';
        } else if (character == '"') {
            isInText = true;
        } else if (character == '}') {
            --depth;
        } else if (character == '{' && depth++ == 0 && std::exchange(hasObject, true)) {
            array += ',';
        }
        array += character;
    }
    return array + ']';
}

} // namespace

HttpResponse InProcessServer::Answer(const HttpRequest& request)
{
    if (request.method == "POST") {
        return TakeUpload(request.body);
    }
    std::string_view path = request.url;
    // The address must begin with the server's prefix, which LocalHttp::Send checks first. What
    // follows it, up to any question mark, is the path.
    path = path.substr(0, path.find('?')).substr(ServiceSettings::IN_PROCESS_SERVER.size());
    if (path == "get_country") {
        return Success(Json::Object({ { "country", m_device.Describe().region } }).Dump());
    }
    if (path == "get_analytics_parameter") {
        return Success(ShippedDefinitions());
    }
    if (path.ends_with("test-file-125KB")) {
        return Success(std::string(BANDWIDTH_TEST_BYTES, '\0'));
    }
    return Failure(404);
}

HttpResponse InProcessServer::TakeUpload(std::string_view body)
{
    try {
        // The whole upload is parsed before the first event is stored, so a malformed one adds
        // nothing. An empty body is an empty array and succeeds.
        const Json events = Json::Parse(AsJsonArray(body));
        for (const Json& event : events.Items()) {
            m_outbox.Add("uploads", "event", { { "event", event } });
        }
        return Success("{}");
    } catch (const JsonError&) {
        return Failure(400);
    }
}

} // namespace platform
