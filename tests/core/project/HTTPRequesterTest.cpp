/*
 * Tests that HTTPRequester sends one request at a time and answers each with either an error or a
 * parsed record, noting the outcomes in order in a single string.
 */
#include "core/project/HTTPRequester.h"

#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

namespace {

using HTTPRequesterTest = PlatformTest;

TEST_F(HTTPRequesterTest, FetchesOneRecordAtATimeAndReportsFailures)
{
    LoopbackServer server;
    server.On("/good", { .body = R"({ "projectConfigSettings": [{}, {}] })" });
    server.On("/garbled", { .body = "<html>" });
    Tracked listener;
    std::string heard;
    HTTPRequester::OnError.Subscribe(&listener, [&](const std::string&) { heard += 'E'; });
    HTTPRequester::OnResponse.Subscribe(&listener, [&](const ServerData& data) {
        // A wrong record type makes this cast throw; the right one adds its number of settings,
        // here 2.
        heard += std::to_string(
            dynamic_cast<const ProjectStarterData&>(data).projectConfigSettings.size());
    });

    for (const char* path : { "/missing", "/garbled", "/good" }) {
        const size_t before = heard.size();
        HTTPRequester::GetData<ProjectStarterData>(server.Url(path));
        // Asked while the first request is still under way, so it is dropped: the server sees
        // three requests, not six.
        HTTPRequester::GetData<ProjectStarterData>(server.Url("/second"));
        ASSERT_TRUE(StepUntilAnswered([&] { return heard.size() > before; }));
    }
    EXPECT_EQ(heard, "EE2");
    EXPECT_EQ(m_log.TakeErrors("Error While Sending: "), 2);
    ASSERT_EQ(server.GetRequests().size(), 3U);
    EXPECT_EQ(server.GetRequests().back().method, "POST");
}

} // namespace
