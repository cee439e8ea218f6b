/*
 * Sends requests through the platform's HTTP client to a small server on this machine and checks
 * what each side received. Most tests go through one helper that sends a request, steps frames
 * until it is answered and returns the response. Failures come back as a result and an error text
 * instead of an exception. The last test sets up no server address, so the platform answers its
 * own service requests in process and files uploads in its outbox.
 */
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

using namespace platform;
using testing::HasSubstr;

namespace {

class Http : public PlatformTest {
protected:
    // The transfer must still be open when Send returns, so a caller can count on its callback
    // coming later. The two extra frames give a mistaken second callback time to show up in the
    // count.
    static HttpResponse Ask(HttpRequest request)
    {
        int answers = 0;
        const auto transfer =
            Local().Http().Send(std::move(request), [&](const HttpResponse&) { ++answers; });
        EXPECT_FALSE(transfer->isDone);
        EXPECT_TRUE(StepUntilAnswered([&] { return transfer->isDone; }));
        Step(2);
        EXPECT_EQ(answers, 1);
        return transfer->response;
    }

    LoopbackServer m_server;
};

TEST_F(Http, CarriesMethodHeadersAndBytesBothWays)
{
    // The explicit length keeps the zero byte: built from the literal alone, the string would end
    // after "a".
    const std::string bytes("a\0b", 3);
    m_server.On("/put", { .body = bytes });
    const HttpResponse response = Ask({ .method = "PUT",
        .url = m_server.Url("/put?x=1"),
        .headers = { { "password", "open" } },
        .body = bytes });
    EXPECT_EQ(response.result, HttpResult::SUCCESS);
    EXPECT_EQ(response.body, bytes);

    const LoopbackServer::Request seen = m_server.GetRequests().at(0);
    EXPECT_EQ(seen.method + seen.target, "PUT/put?x=1");
    EXPECT_EQ(seen.headers.at("password"), "open");
    EXPECT_EQ(seen.body, bytes);
}

TEST_F(Http, AnswersEveryFailure)
{
    m_server.On("/slow", { .isHeld = true });
    m_server.On("/broken", { .body = "sorry", .status = 500 });
    // One byte over the limit that its request sets below: 100,000 against 99,999.
    m_server.On("/large", { .body = std::string(100'000, 'x') });
    m_server.On(
        "/garbled", { .body = "not gzip at all", .headers = { { "Content-Encoding", "gzip" } } });
    m_server.On("/file", { .status = 302, .headers = { { "Location", "file:///etc/passwd" } } });
    // This server is a temporary that is gone at the end of the statement, so its address is left
    // with nobody listening and the connection is refused.
    const std::string refused = LoopbackServer().Url();

    using enum HttpResult;
    const std::tuple<HttpRequest, HttpResult, std::string> cases[] {
        { { .url = m_server.Url("/slow"), .timeoutSeconds = 0.1f }, CONNECTION_ERROR, "Timeout" },
        { { .url = m_server.Url("/broken") }, PROTOCOL_ERROR, "500" },
        { { .url = m_server.Url("/large"), .maxAnswerBytes = 99'999 }, CONNECTION_ERROR,
            "too long" },
        { { .url = m_server.Url("/garbled") }, DATA_PROCESSING_ERROR, "Encoding" },
        { { .url = m_server.Url("/file") }, CONNECTION_ERROR, "protocol" },
        { { .url = refused }, CONNECTION_ERROR, "connect" },
        { { .url = "file:///etc/passwd" }, CONNECTION_ERROR, "Not an http" },
        { { .url = m_server.Url(), .headers = { { "a", "b\r\nc: d" } } }, CONNECTION_ERROR,
            "header" },
    };
    for (const auto& [request, result, error] : cases) {
        const HttpResponse response = Ask(request);
        EXPECT_EQ(response.result, result) << request.url;
        EXPECT_THAT(response.error, HasSubstr(error));
        // Only an answer with an error status keeps its body. Every other failure must leave it
        // empty, even where bytes had arrived, as with the oversized and garbled answers.
        EXPECT_EQ(response.body, result == PROTOCOL_ERROR ? "sorry" : "");
    }
}

TEST_F(Http, FollowsARedirectOnlyWhenNoHeaderCouldLeak)
{
    m_server.On("/old", { .status = 302, .headers = { { "Location", "/new" } } });
    m_server.On("/new", { .body = "here" });
    EXPECT_EQ(Ask({ .url = m_server.Url("/old") }).body, "here");
    // With a header of the caller's own the 302 isn't followed but reported as a protocol error,
    // so the header doesn't travel to another address.
    EXPECT_EQ(Ask({ .url = m_server.Url("/old"), .headers = { { "password", "x" } } }).result,
        HttpResult::PROTOCOL_ERROR);
}

TEST_F(Http, ASlowAnswerHoldsUpNeitherOthersNorAnAbortNorTheQuit)
{
    m_server.On("/slow", { .isHeld = true });
    m_server.On("/quick", {});
    // An hour's timeout means that neither transfer can end by itself during the test. If one held
    // up the others, the quick request would not get its answer.
    const HttpRequest endless { .url = m_server.Url("/slow"), .timeoutSeconds = 3600 };
    const auto aborted = Local().Http().Send(endless);
    const auto abandoned = Local().Http().Send(endless);
    EXPECT_EQ(Ask({ .url = m_server.Url("/quick") }).status, 200);

    aborted->Abort();
    Step(2);
    EXPECT_EQ(aborted->response.error, "Request aborted");
    // Replaces the platform while a transfer is still open. The handle kept here outlives it and
    // simply stays undone.
    Reinstall();
    EXPECT_FALSE(abandoned->isDone);
}

TEST_F(Http, SendsNothingWhileOffline)
{
    Local().Network().SetReachable(false);
    // Covers a real address and one that the platform answers itself: being offline must stop
    // both.
    for (const std::string& url :
        { m_server.Url(), Local().Services().GetServerUrl("get_country") }) {
        EXPECT_EQ(Ask({ .url = url }).result, HttpResult::CONNECTION_ERROR);
    }
    EXPECT_TRUE(m_server.GetRequests().empty());
}

TEST_F(Http, WithNoServerIsAnsweredInProcess)
{
    // Reinstall comes before the reference to the services is taken, so that it refers to the new
    // platform.
    Reinstall({ .country = "FR" });
    const ServiceSettings& services = Local().Services();
    EXPECT_EQ(Ask({ .url = services.GetServerUrl("get_country") }).body, R"({"country":"FR"})");
    EXPECT_THAT(Ask({ .url = services.GetServerUrl("get_analytics_parameter") }).body,
        HasSubstr("parameters"));
    EXPECT_EQ(Ask({ .url = services.GetServerUrl("other") }).status, 404);
    EXPECT_EQ(Ask({ .method = "POST", .url = services.GetServerUrl(), .body = "{" }).status, 400);

    // No frame follows an upload that is made at the quit.
    Local().Http().Send({ .method = "POST",
        .url = services.GetServerUrl(),
        .body = R"({"a":"}{\"\\"}{"b":{"c":1}})" });
    // The body holds two JSON objects back to back. The first contains braces, a quote and a
    // backslash inside a string, so they can't be split by counting braces alone. Exactly two
    // entries also show that the broken "{" above wasn't filed.
    const std::vector<Json> uploads = Local().GetOutbox().Read("uploads", "event");
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0]["event"]["a"].AsText(), "}{\"\\");
    EXPECT_EQ(uploads[1]["event"].Dump(), R"({"b":{"c":1}})");
}

} // namespace
