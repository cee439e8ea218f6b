/*
 * Checks how the service settings are read, how the remote configuration is fetched, activated and
 * kept, and what the local services write to the data folder. The tests install the platform again
 * with other settings to stand for a restart. A fetch and an activation are separate steps:
 * fetched values can be read after Activate, and FetchAndActivate chains the two. Secret texts are
 * planted as keys so that error messages and files can be searched for them.
 */
#include "engine/base/Files.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

using namespace platform;
using testing::HasSubstr;

namespace {

class Services : public PlatformTest {
protected:
    ServiceSettings Load(std::string_view text) const
    {
        // Each call overwrites the same file in the data folder, so a relative path in the text is
        // looked up beside it.
        return ServiceSettings::Load(m_data.Write("services.json", text));
    }

    static FetchStatus FetchAndActivate(double expirySeconds = 0)
    {
        RemoteConfigService& config = Local().RemoteConfig();
        bool isDone = false;
        // Activation is started from the fetch's callback, after a failed fetch too, and the wait
        // ends when it has answered. The status returned is that of the fetch. With the default
        // expiry of 0 the source is asked again each time.
        config.Fetch(expirySeconds, [&] { config.Activate([&] { isDone = true; }); });
        EXPECT_TRUE(StepUntilAnswered([&] { return isDone; }));
        return config.GetLastFetchStatus();
    }
};

TEST_F(Services, FileIsRefusedWithItsNameAndTheReasonButNoKey)
{
    // Each text is paired with a part of the message it must cause. The first breaks off inside a
    // quoted key, where a parser's message could easily quote the text; the port 70000 is above
    // the highest, 65535.
    const std::pair<std::string, std::string> cases[] {
        { R"({ "adMediationKey": "secret)", "line 1" },
        { R"({ "sever": "secret" })", "sever" },
        { R"({ "server": 3 })", "server" },
        { R"({ "server": "ftp://a" })", "server: expected an http" },
        { R"({ "timeServer": "a:70000" })", "timeServer" },
        { R"({ "country": "Britain" })", "country" },
        { "[]", "object" },
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([&] { Load(text); },
            testing::ThrowsMessage<ContentError>(testing::AllOf(
                HasSubstr("services.json"), HasSubstr(reason), testing::Not(HasSubstr("secret")))));
    }
    EXPECT_EQ(Load(R"({ "server": "https://a/v1" })").GetServerUrl("get_country"),
        "https://a/v1/get_country");
}

TEST_F(Services, RemoteConfigReadsAFileBesideTheServicesFileAndConvertsValues)
{
    m_data.Write("remote.json",
        R"({ "doc": { "a": 1 }, "on": true, "yes": "YES", "n": 12, "half": "0.5" })");
    Reinstall(Load(R"({ "remoteConfig": "remote.json" })"));
    RemoteConfigService& config = Local().RemoteConfig();
    config.Fetch(0, {});
    Step(2);
    // The fetch has finished, but its values stay out of sight until they are activated.
    EXPECT_FALSE(config.HasKey("doc"));

    config.Activate({});
    Step();
    EXPECT_EQ(config.GetKeys().size(), 5u);
    // An object is given back as compact JSON, without the spaces of the file.
    EXPECT_EQ(config.GetString("doc"), R"({"a":1})");
    EXPECT_TRUE(config.GetBool("on") && config.GetBool("yes"));
    // The number 12 does not count as true, and below, an object read as a number gives 0, not an
    // error.
    EXPECT_FALSE(config.GetBool("n"));
    EXPECT_EQ(config.GetLong("n"), 12);
    EXPECT_EQ(config.GetDouble("half"), 0.5);
    EXPECT_EQ(config.GetLong("doc"), 0);
}

TEST_F(Services, RemoteConfigKeepsItsValuesThroughFailuresAndRestarts)
{
    LoopbackServer server;
    const ServiceSettings services { .remoteConfig = server.Url("/config") };
    Reinstall(services);
    server.On("/config", { .body = R"({ "abGroup": "b" })" });
    EXPECT_EQ(FetchAndActivate(), FetchStatus::SUCCESS);
    // The values were fetched a moment ago, so with an expiry of an hour they are fresh: the fetch
    // succeeds and the server still counts one request.
    EXPECT_EQ(FetchAndActivate(3600), FetchStatus::SUCCESS);
    EXPECT_EQ(server.GetRequests().size(), 1u);

    // The three replies fail in different ways: an error status with valid JSON, a body that is
    // not JSON, and JSON that is not an object.
    for (const LoopbackServer::Reply& reply :
        { LoopbackServer::Reply { "{}", 500 }, { "<html>" }, { "[]" } }) {
        server.On("/config", reply);
        EXPECT_EQ(FetchAndActivate(), FetchStatus::FAILURE) << reply.body;
    }

    Reinstall(services);
    Local().Network().SetReachable(false);
    EXPECT_EQ(FetchAndActivate(), FetchStatus::FAILURE);
    // With the network still off, the kept values are accepted whatever their age, and they are
    // those from before the three failures.
    EXPECT_EQ(FetchAndActivate(RemoteConfigService::NEVER_EXPIRES), FetchStatus::SUCCESS);
    EXPECT_EQ(Local().RemoteConfig().GetString("abGroup"), "b");

    // Without a remote configuration in the settings a fetch succeeds with no values, and those
    // kept from the earlier source do not show through.
    Reinstall();
    EXPECT_EQ(FetchAndActivate(), FetchStatus::SUCCESS);
    EXPECT_TRUE(Local().RemoteConfig().GetKeys().empty());
}

TEST_F(Services, LeaveTheirRecordsInTheDataFolderWithoutTheKeys)
{
    Local().Attribution().Initialise("secret", "");
    // The line break must come back from the record as it was.
    Local().Attribution().SendEvent("level", { { "n", "two\nlines" } });
    Local().Location().StartRecording("secret");
    Local().Crashes().SetCollectionEnabled(true);
    Local().Crashes().SetCustomKey("level", "3");
    Local().Crashes().LogException("mishap");

    const Outbox& outbox = Local().GetOutbox();
    EXPECT_EQ(outbox.Read("attribution", "event").at(0)["parameters"]["n"].AsText(), "two\nlines");
    EXPECT_EQ(outbox.Read("location", "start").size(), 1u);
    EXPECT_EQ(outbox.Read("crashes", "exception").at(0)["keys"]["level"].AsText(), "3");
    EXPECT_THAT(Files::Read(m_data.Path() / "logs/game.log").value(), HasSubstr("mishap"));
    // The whole folder is searched, the log and the preferences included; an entry that cannot be
    // read counts as empty.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_data.Path())) {
        EXPECT_THAT(Files::Read(entry).value_or(""), testing::Not(HasSubstr("secret"))) << entry;
    }
}

} // namespace
