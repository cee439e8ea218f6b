/*
 * Plays the game against a loopback server and checks what an analytics upload carries, when a
 * batch leaves, and what becomes of unsent events across quits, a kill, a refusal and an offline
 * run. The fixture owns the server and writes its address into the services before the game
 * starts. Tests log marked events, let the network answer, then count the uploads that hold a mark
 * or split the bodies into events. The server outlives the runs within a test, so its counts add
 * up from run to run.
 */
#include "engine/scene/Registration.h"

#include "analytics/providers/RedshiftAnalyticsProvider.h"
#include "analytics/schemas/Record.h"
#include "analytics/validator/EventValidator.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/time/TimeUtils.h"
#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/flow/GameManager.h"
#include "platform/local/LocalPlatform.h"
#include "settings/adapters/GameSettings.h"
#include "support/AnalyticsUploads.h"
#include "support/PlatformTest.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

using namespace VXAnalytics;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using VXCore::Zuvadiri;

namespace {

/// An event that a test can pick out of a batch.
using MarkSchema = Record<"test_mark", Key::AppActionContext>;

platform::LocalPlatform& Local()
{
    return platform::LocalPlatform::Get();
}

void Mark(const std::string& mark)
{
    Zuvadiri::Analytics()->AddEvent(MarkSchema(mark));
}

std::vector<std::string> Names(const std::vector<Json>& events)
{
    std::vector<std::string> names;
    for (const Json& event : events) {
        names.push_back(event["event_info_type"].AsText());
    }
    return names;
}

/// How many uploads carried the mark.
size_t CountMarked(const LoopbackServer& server, std::string_view mark)
{
    // Counts uploads and not occurrences: a body that holds the mark twice counts once, and a
    // batch that is sent twice counts as two, which the test of a refused batch relies on.
    return std::ranges::count_if(Uploads(server),
        [&](const auto& upload) { return upload.body.find(mark) != std::string::npos; });
}

/// A loopback server that stands in for the maker's: it answers the requests of start-up and takes
/// the uploads that the settings send nowhere else.
class GameServer : public LoopbackServer {
public:
    GameServer()
    {
        On("/", { .body = "{}" });
        On("/get_country", { .body = R"({ "country": "US" })" });
    }

    void AnswerDefinitions(std::string definitions)
    {
        On("/get_analytics_parameter", { definitions });
    }
    std::string Services(std::string_view more = "") const
    {
        // Doubled braces are fmt's escape for a single one. Whatever is passed as more lands right
        // after the server's value, so it has to bring its own leading comma.
        return fmt::format(R"({{ "server": "{}"{} }})", Url("/"), more);
    }
};

/// Lets the network answer what has been sent.
void AwaitAnswers()
{
    // Time for the requests to go out first. Without it the platform could be idle merely because
    // nothing has been sent yet, and the wait below would end at once.
    StepSeconds(1);
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(StepUntilAnswered([] { return !Local().IsBusy(); }));
    Step(2);
}

std::string ReadShippedDefinitions()
{
    const std::filesystem::path file =
        *Assets::LocateFolder() / "Configs/EventValidatorCache.bytes";
    return Files::Read(file).value();
}

/// The game with its server on the loopback, which outlives a run that `RunOnce` plays.
template <class Game>
class WithGameServer : public Game {
protected:
    WithGameServer()
    {
        m_server.AnswerDefinitions(ReadShippedDefinitions());
        // The base is a template parameter, so without this-> the compiler would not look for
        // WriteServices in it.
        this->WriteServices(m_server.Services());
    }

    GameServer m_server;
};

using Uploading = WithGameServer<GameTest>;
using UploadingAPlayedRun = WithGameServer<PlayTest>;

TEST_F(UploadingAPlayedRun, ArrivesInBatchesOfJsonObjectsBackToBack)
{
    OpenGame();
    StepSeconds(5);
    TransitionManager::Instance()->StartFadeTransition(
        CameraManager::CameraType::NONE, [] { GameManager::Instance()->LoadMinigame(); });
    FinishTransition();
    StepSeconds(3);
    // Leaving pauses the game, and the pause sends the batch gathered so far.
    LeaveAndReturn();
    AwaitAnswers();

    const std::vector<LoopbackServer::Request> uploads = Uploads(m_server);
    // Stops here if nothing arrived, as the loop below would pass on an empty list without
    // checking anything.
    ASSERT_THAT(uploads, Not(IsEmpty()));
    for (const LoopbackServer::Request& upload : uploads) {
        EXPECT_EQ(upload.target, "/");
        EXPECT_EQ(upload.headers.at("content-type"), "application/json");
        EXPECT_FALSE(upload.headers.contains("password"));
    }
    // A body is a run of JSON objects with no array around them, so it has to be split before it
    // can be parsed.
    const std::vector<Json> events = UploadedEvents(m_server);
    const std::vector<std::string> names = Names(events);
    for (const char* name : { "game_loaded", "app_install", "minigame_events", "app_session" }) {
        EXPECT_THAT(names, Contains(name));
    }
    EXPECT_THAT(names, Not(Contains("event_info_error")));
    // Each key sent has a column to be judged by.
    const std::optional<ParameterDefinitions> columns =
        EventValidator::GetBakedParameterDefinitions();
    ASSERT_TRUE(columns);
    for (const Json& event : events) {
        for (const Json::Member& member : event.Members()) {
            // Values have to be flat, since each one fills a single column.
            EXPECT_FALSE(member.value.IsObject() || member.value.IsArray()) << member.name;
            EXPECT_TRUE(columns->TryGetParameterDefinition(member.name)) << member.name;
        }
        EXPECT_TRUE(event.Find("event_info_created_ntp")) << event.Dump();
        EXPECT_TRUE(event["game_player_id"].IsText()) << event.Dump();
    }
}

TEST_F(Uploading, ABatchGoesWhenTheCountHasGatheredOrTheSessionIsFlushed)
{
    Launch();
    Local().RemoteConfig().scriptedValues =
        R"({ "CoreSettings": { "analytics": { "countToSend": 3 } } })";
    StartGame();
    // The remote value takes a while to arrive, so the limit of 3 must be in force before the
    // provider under test is made.
    ASSERT_TRUE(StepUntil(
        [] { return Zuvadiri::GameSettings()->GetCoreSettings()->analytics.countToSend == 3; }));
    // Marks go straight to this provider, not through the analytics manager that Mark uses, so the
    // test decides what it is given.
    const Ref<RedshiftAnalyticsProvider> provider =
        SceneObject::Create("Provider")->AddComponent<RedshiftAnalyticsProvider>();
    Step();
    const auto logMark = [&](const std::string& mark) {
        MarkSchema schema(mark);
        provider->LogEvent(schema);
    };
    logMark("first");
    // Two events are one short of the limit of 3, so nothing may leave yet.
    logMark("second");
    AwaitAnswers();
    EXPECT_EQ(CountMarked(m_server, "first"), 0);

    logMark("third");
    AwaitAnswers();
    // Has to be an ASSERT: it proves that the search below finds an upload, so batch can be
    // dereferenced.
    ASSERT_EQ(CountMarked(m_server, "first"), 1);
    const std::vector<LoopbackServer::Request> uploads = Uploads(m_server);
    const auto batch = std::ranges::find_if(
        uploads, [](const auto& upload) { return upload.body.find("first") != std::string::npos; });
    const std::vector<Json> events = SplitBatch(batch->body);
    // The third mark sends all three together in one body.
    EXPECT_EQ(std::ranges::count(Names(events), "test_mark"), 3);

    // Once a suspend has begun, the count no longer sends a batch. Four marks, one more than the
    // limit, stay put until FlushSession sends them.
    provider->AppSuspendHasBegun(true);
    for (const char* mark : { "fourth", "fifth", "sixth", "seventh" }) {
        logMark(mark);
    }
    AwaitAnswers();
    EXPECT_EQ(CountMarked(m_server, "fourth"), 0);
    provider->FlushSession();
    AwaitAnswers();
    EXPECT_EQ(CountMarked(m_server, "fourth"), 1);
    EXPECT_EQ(CountMarked(m_server, "seventh"), 1);
}

TEST_F(Uploading, WhatWasRecordedOfflineGoesWithTheNextRunsFirstBatch)
{
    RunOnce([&] {
        m_options.isOffline = true;
        StartGame();
        Mark("recorded offline");
        LeaveAndReturn();
        Mark("still offline");
    });
    // Neither the pause nor the quit of the offline run got anything through, so both marks must
    // have been kept for the next run.
    EXPECT_THAT(Uploads(m_server), IsEmpty());

    RunOnce([&] {
        m_options.isOffline = false;
        StartGame();
        Mark("online");
        LeaveAndReturn();
        AwaitAnswers();
    });
    const std::vector<Json> events = UploadedEvents(m_server);
    // Two marks from the offline run and one from the online run.
    EXPECT_EQ(std::ranges::count(Names(events), "test_mark"), 3);
    for (const Json& event : events) {
        // Holds for the events recorded offline too, so they need a network time by the time they
        // are sent.
        EXPECT_TRUE(event["event_info_created_ntp"].IsInteger()) << event.Dump();
    }
    EXPECT_EQ(CountMarked(m_server, "recorded offline"), 1);
    EXPECT_EQ(CountMarked(m_server, "still offline"), 1);
}

TEST_F(Uploading, ABatchThatTheServerRefusedIsSentAgainByTheNextRun)
{
    // Replaces the answer that GameServer set up for this path, so each upload is refused from
    // here on.
    m_server.On("/", { .body = "busy", .status = 503 });
    RunOnce([&] {
        StartGame();
        Mark("refused");
        LeaveAndReturn();
        AwaitAnswers();
        // Takes the errors logged so far, so that the count after the quit covers the quit's own
        // upload alone.
        EXPECT_GE(m_log.TakeErrors("EventErrorCallback"), 1);
        // The quit hears the refusal of its own pause's upload before the run ends.
        Quit();
        // Ends the app inside the run, so that its last error is already in the log when the next
        // line looks for it.
        m_app.reset();
        EXPECT_EQ(m_log.TakeErrors("EventErrorCallback"), 1);
    });
    // The server also records an upload that it refuses, so this one is the refused attempt.
    EXPECT_EQ(CountMarked(m_server, "refused"), 1);

    m_server.On("/", { .body = "{}" });
    RunOnce([&] {
        StartGame();
        AwaitAnswers();
    });
    // The refused attempt and the one sent again.
    EXPECT_EQ(CountMarked(m_server, "refused"), 2);
    RunOnce([&] {
        StartGame();
        AwaitAnswers();
    });
    // Still two: an accepted batch has left the cache, so a further run doesn't repeat it.
    EXPECT_EQ(CountMarked(m_server, "refused"), 2);
}

TEST_F(Uploading, AcrossAKillEachEventArrivesOnce)
{
    RunOnce(
        [&] {
            StartGame();
            // The pause writes the request cache as it sends the batch; the answer comes later.
            Mark("answered");
            LeaveAndReturn();
            AwaitAnswers();
            Mark("logged");
            AwaitAnswers();
        },
        true);
    EXPECT_EQ(CountMarked(m_server, "answered"), 1);
    // This mark came after the last pause, and the kill leaves no quit to send it, so it is still
    // waiting on the device.
    EXPECT_EQ(CountMarked(m_server, "logged"), 0);

    RunOnce([&] {
        StartGame();
        LeaveAndReturn();
        AwaitAnswers();
    });
    // Its answer arrived before the kill, so the next run must not send it again from the cache.
    EXPECT_EQ(CountMarked(m_server, "answered"), 1);
    EXPECT_EQ(CountMarked(m_server, "logged"), 1);
}

TEST_F(Uploading, WhatTheLastPauseSentBeforeAQuitIsNotSentAgainByTheNextRun)
{
    // Marks are matched as substrings, so this has to stay below 10: "run 1" would also be found
    // in "run 10".
    constexpr int runs = 3;
    for (int run = 1; run <= runs; ++run) {
        // Each run ends with an ordinary quit, whose pause sends the session's last batch.
        RunOnce([&] {
            StartGame();
            Mark(fmt::format("run {}", run));
        });
    }
    // One more, to send whatever the cache held, and to end its own session.
    RunOnce([&] {
        StartGame();
        AwaitAnswers();
    });
    for (int run = 1; run <= runs; ++run) {
        EXPECT_EQ(CountMarked(m_server, fmt::format("run {}", run)), 1) << run;
    }
    const std::vector<Json> events = UploadedEvents(m_server);
    const auto ended = std::ranges::count_if(events, [](const Json& event) {
        return event["event_info_type"].AsText() == "app_session"
            && event["app_action_context"].AsText() == "ENDED";
    });
    // Each of the three runs ends one session, and so does the extra run, which makes four.
    EXPECT_EQ(ended, runs + 1);
}

} // namespace
