/*
 * Tests the request queue against a loopback server: sending, retrying, caching on disk and hiding
 * tokens in texts. A request goes from the queue to the server and then to one of its callbacks,
 * which fill m_answers and m_errors. A cacheable request also lies in the cache file until it
 * succeeds, and a new handler reads that file and sends what it finds. Restart stands for the next
 * run of the game, and CachedEndpoints shows what such a run would find.
 */
#include "core/requests/CoreRequestsHandler.h"
#include "core/security/Compression.h"
#include "engine/base/Files.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

using namespace VXCore;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Requests : public PlatformTest {
protected:
    // The pass phrase has to be installed before the handler is set up.
    Requests()
    {
        Reinstall({ .analyticsPassPhrase = "sesame" });
        Restart();
    }

    // emplace destroys the old handler before building the new one, so requests carry over through
    // the cache file alone.
    void Restart()
    {
        m_queue.emplace();
        m_queue->Initialise();
    }

    // The body holds a token so that tests can look for it in logs and errors. The callbacks
    // capture this, so the fixture has to outlive the request.
    CoreRequest Post(std::string endpoint, bool isCacheable = true)
    {
        return { .method = RequestMethod::POST,
            .endpoint = endpoint,
            .uri = m_server.Url(),
            .postData = R"({"auth_token":"hush","n":1})",
            .password = RequestPassword::ANALYTICS,
            .successCallback = [this](const std::string& body) { m_answers.push_back(body); },
            .errorCallback = [this](const std::string& error) { m_errors.push_back(error); },
            .shouldCacheRequests = isCacheable };
    }

    // The count is a running total since the start of the test, successes and failures together,
    // and has to be met exactly.
    void AwaitCallbacks(size_t count)
    {
        ASSERT_TRUE(StepUntilAnswered([&] { return m_answers.size() + m_errors.size() == count; }));
    }

    // Reads through a fresh cache object, so it shows what is on disk and not what the handler
    // remembers.
    static std::vector<std::string> CachedEndpoints()
    {
        std::vector<std::string> endpoints;
        for (const CoreRequest& request : CoreRequestsCache().Read()) {
            endpoints.push_back(request.endpoint);
        }
        return endpoints;
    }

    LoopbackServer m_server;
    std::optional<CoreRequestsHandler> m_queue;
    std::vector<std::string> m_answers;
    std::vector<std::string> m_errors;
};

TEST_F(Requests, WaitOutTheOfflineTimeAndArriveWithQueryAndHeaders)
{
    m_server.On("/find", { .body = "found" });
    CoreRequest request = Post("find");
    request.method = RequestMethod::GET;
    request.postData.clear();
    // The query shows the encoding: a space becomes +, & becomes %26 and an empty value is written
    // as null.
    request.authPayload =
        Hashtable { { "a b", "x&y" }, { "auth_token", "hush" }, { "n", 3 }, { "z", {} } };
    request.requestHeaders = { { RequestHeader::ACCEPT, "text/plain" },
        { RequestHeader::CUSTOM_HEADER, "7", "X-Till" } };
    Local().Network().SetReachable(false);
    m_queue->AddNewCoreRequest(request);
    StepSeconds(2);
    // The failed connection is logged but does not reach the error callback: the single callback
    // awaited below is the success.
    EXPECT_TRUE(m_log.Saw("Couldn't connect to server"));

    Local().Network().SetReachable(true);
    AwaitCallbacks(1);
    EXPECT_THAT(m_answers, ElementsAre("found"));
    LoopbackServer::Request seen = m_server.GetRequests().at(0);
    EXPECT_EQ(seen.target, "/find?a+b=x%26y&auth_token=hush&n=3&z=null");
    EXPECT_EQ(seen.headers["accept"], "text/plain");
    EXPECT_EQ(seen.headers["x-till"], "7");
    EXPECT_FALSE(m_log.Saw("hush"));
}

TEST_F(Requests, AFailedOneIsSentAgainInTheNextRunWithItsPassword)
{
    m_server.On("/kept", { .body = "busy", .status = 503 });
    m_queue->AddNewCoreRequest(Post("kept"));
    // Fails as well, since the server has no answer for it, but as it is not cacheable the next
    // run must not send it.
    m_queue->AddNewCoreRequest(Post("dropped", false));
    AwaitCallbacks(2);
    EXPECT_THAT(m_errors, testing::Contains(HasSubstr("Response Code : 503\nmessage: busy")));
    EXPECT_THAT(m_errors, testing::Each(testing::Not(HasSubstr("hush"))));
    m_queue->DoOnApplicationPause(true);
    const std::string file = Files::Read(CoreRequestsCache().GetPath()).value();
    // The first four bytes are a length and the rest is gzip. It is unpacked before the search, as
    // compressed bytes would hide the pass phrase even if it were there.
    EXPECT_THAT(Compression::GUnzip(file.substr(4)).value(), testing::Not(HasSubstr("sesame")));

    m_server.On("/kept", {});
    Restart();
    // Callbacks are not cached, so the success of the resent request can be seen only in the log.
    ASSERT_TRUE(StepUntilAnswered([&] { return m_log.Saw("Response Code : 200"); }));
    // Two requests from the first run and the resent one; a fourth would mean that the uncacheable
    // one was kept.
    ASSERT_EQ(m_server.GetRequests().size(), 3u);
    LoopbackServer::Request again = m_server.GetRequests().back();
    EXPECT_EQ(again.method + again.target + again.body, "POST/kept" + Post("").postData);
    // The file held no password, so the new run has to find it again from the kind of password
    // that the request names.
    EXPECT_EQ(again.headers["password"], "sesame");

    m_queue->DoOnApplicationQuit();
    EXPECT_THAT(CachedEndpoints(), IsEmpty());
}

TEST_F(Requests, APauseCachesTheFailedTheFlyingAndTheQueued)
{
    // A held answer keeps this request in flight while the next one is sent and fails.
    m_server.On("/flying", { .isHeld = true });
    m_queue->AddNewCoreRequest(Post("flying"));
    m_queue->AddNewCoreRequest(Post("failed"));
    AwaitCallbacks(1);
    m_queue->AddNewCoreRequest(Post("queued"));
    // No step lies between queueing and this pause, so the last request is still waiting in the
    // queue.
    m_queue->DoOnApplicationPause(true);
    EXPECT_THAT(CachedEndpoints(), ElementsAre("failed", "flying", "queued"));

    Local().Network().SetReachable(false);
    Restart();
    m_queue->FlushQueueAndCache();
    // The same three come back in reverse order after a run that could send none of them.
    EXPECT_THAT(CachedEndpoints(), ElementsAre("queued", "flying", "failed"));
}

// What a kill leaves behind, which the next run sends.
TEST_F(Requests, ACacheableOneIsOnDiskFromItsQueueingUntilItGetsThrough)
{
    m_server.On("/flying", { .isHeld = true });
    m_server.On("/refused", { .status = 503 });
    m_queue->AddNewCoreRequest(Post("flying"));
    m_queue->AddNewCoreRequest(Post("dropped", false));
    // Already written without a step or a pause; the uncacheable one is left out.
    EXPECT_THAT(CachedEndpoints(), ElementsAre("flying"));
    m_queue->AddNewCoreRequest(Post("refused"));
    // Both are failures, one for the unknown endpoint and one for the 503, while the first request
    // is still held.
    AwaitCallbacks(2);
    m_queue->DoOnApplicationPause(true);
    EXPECT_THAT(CachedEndpoints(), ElementsAre("refused", "flying"));

    m_server.Release();
    AwaitCallbacks(3);
    EXPECT_THAT(m_answers, ElementsAre(""));
    // Success removes the request from the file at once, with no pause in between.
    EXPECT_THAT(CachedEndpoints(), ElementsAre("refused"));
}

TEST_F(Requests, ADamagedAnswerAndAnUnsupportedMethodAreErrors)
{
    m_server.On(
        "/garbled", { .body = "this is no gzip", .headers = { { "Content-Encoding", "gzip" } } });
    m_queue->AddNewCoreRequest(Post("garbled"));
    // This one never reaches the server, which sees a single request, yet its error callback still
    // runs.
    m_queue->AddNewCoreRequest({ .method = RequestMethod::DELETE,
        .uri = m_server.Url(),
        .errorCallback = Post("").errorCallback });
    AwaitCallbacks(2);
    EXPECT_THAT(m_answers, IsEmpty());
    EXPECT_EQ(m_server.GetRequests().size(), 1u);
    EXPECT_EQ(m_log.TakeErrors("unsupported method: DELETE"), 1);
}

TEST_F(Requests, TheCacheGivesBackAllButCallbacksAndPasswords)
{
    CoreRequest written = Post("caf\xC3\xA9");
    // The length is given because the first byte is a null, where a plain C string would end.
    written.postData = std::string("\0\xFF", 2);
    written.authPayload = Hashtable { { "n", 3 } };
    written.requestHeaders = { { RequestHeader::COOKIE, "oat" },
        { RequestHeader::CUSTOM_HEADER, "sesame", "Password" } };
    CoreRequestsCache().Write({ written });

    const CoreRequest read = CoreRequestsCache().Read().at(0);
    EXPECT_EQ(read.GetAuthURLPrefix(), written.GetAuthURLPrefix());
    EXPECT_EQ(read.postData, written.postData);
    EXPECT_EQ(read.authPayload, written.authPayload);
    // Of the two headers, the one named Password is left out of the file.
    EXPECT_THAT(read.requestHeaders, ElementsAre(written.requestHeaders[0]));
    EXPECT_FALSE(read.successCallback);
}

TEST_F(Requests, ADamagedCacheIsEmptyAndOnlyASenselessOneIsDeleted)
{
    const CoreRequestsCache cache;
    const std::string packed = Compression::GZip("\xFF\xFF\xFF\x7F");
    // The file begins with the unpacked size in four bytes, lowest first; here the size is 4.
    const auto length = [](char lowByte) { return lowByte + std::string(3, '\0'); };
    // In order: too short for the prefix, an absurd size, sizes one too small and one too large,
    // and a packed part cut off after 12 bytes. None can be unpacked as promised, and the file
    // stays.
    for (const std::string& file : { std::string("ab"), "\xFF\xFF\xFF\xFF" + packed,
             length(3) + packed, length(5) + packed, length(4) + packed.substr(0, 12) }) {
        ASSERT_TRUE(Files::Write(cache.GetPath(), file));
        EXPECT_THAT(cache.Read(), IsEmpty());
        EXPECT_EQ(m_log.TakeErrors("GetCacheStream() Failed to get stream"), 1);
        EXPECT_TRUE(std::filesystem::exists(cache.GetPath()));
    }
    // Size and packing are right but the content makes no cache, so reading it again could not
    // help and the file is deleted.
    ASSERT_TRUE(Files::Write(cache.GetPath(), length(4) + packed));
    EXPECT_THAT(cache.Read(), IsEmpty());
    EXPECT_EQ(m_log.TakeErrors("Read() Failed to read cache"), 1);
    EXPECT_FALSE(std::filesystem::exists(cache.GetPath()));
}

TEST(RequestTexts, AreUnquotedAndRidOfTokens)
{
    EXPECT_EQ(CoreRequestsHandler::BeautifyJsonSubstring(R"({"a":"{\"b\":1}","c":"[2]"})"),
        R"({"a":{"b":1},"c":[2]})");
    // In JSON the value runs to its closing quote, past escapes; in a query it ends at & or at the
    // end of the text.
    EXPECT_EQ(WithoutAuthTokens(R"({"auth_token" : "a b\/c","n":1} ?auth_token=x&y auth_token=z)"),
        R"({"auth_token" : "***","n":1} ?auth_token=***&y auth_token=***)");
    // Within quoted JSON the backslash before the closing quote goes with the value. A bare
    // auth_token without a value is left as it is.
    EXPECT_EQ(WithoutAuthTokens(R"("{\"auth_token\":\"x\"}" auth_token)"),
        R"("{\"auth_token\":\"***"}" auth_token)");
}

} // namespace
