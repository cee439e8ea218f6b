#include "analytics/manager/DebugAnalyticsProvider.h"
#include "core/facade/FirebaseAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Files.h"
#include "framework/bank/BaseBank.h"
#include "framework/loading/VXLoadGameSettings.h"
#include "platform/local/LocalPlatform.h"
#include "settings/adapters/GameSettings.h"
#include "settings/remote/GameSettingsEvents.h"
#include "settings/tuning/LevelOrder.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

using testing::ElementsAre;
using VXCore::Zuvadiri;
using VXGameSettings::GameSettingsEvents;

namespace {

constexpr std::string_view FETCH_FAILED = "Fetch was unsuccessful with status: Failure";
constexpr int64_t MINUTE = 60;

constexpr const char* TUNED = R"({
    "abGroup": "b",
    "CoreSettings": { "audio": { "enableMusic": false } },
    "ZindleGameSettings": { "brassholtSettings": { "economySettings": { "startingCash": 777 } } }
})";

class RemoteSettings : public GameTest {
protected:
    RemoteSettings()
    {
        GameSettingsEvents::GameSettingsUpdated.Subscribe(&m_listener, [this] { ++m_updates; });
        GameSettingsEvents::ForceUpgradeRequired.Subscribe(&m_listener, [this] { ++m_upgrades; });
    }

    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    static auto& Server() { return Zuvadiri::Firebase()->Server; }
    static auto Core() { return Zuvadiri::GameSettings()->GetCoreSettings(); }
    static auto& Tuning() { return Vexmoor::GetGameSettings()->brassholtSettings; }

    void BootWith(std::string values)
    {
        Launch();
        Local().RemoteConfig().scriptedValues = std::move(values);
        Boot();
    }

    void AwaitUpdate(int count)
    {
        ASSERT_TRUE(StepUntilAnswered([&] { return m_updates == count; }));
    }

    void Refetch(std::string values)
    {
        Local().RemoteConfig().scriptedValues = std::move(values);
        LeaveAndReturn(61 * MINUTE);
        AwaitUpdate(m_updates + 1);
    }

    Tracked m_listener;
    int m_updates = 0;
    int m_upgrades = 0;
};

TEST_F(RemoteSettings, ServedValuesChangeOnlyWhatTheyName)
{
    BootWith(TUNED);
    const auto shipped = Core();
    const auto& economy = Tuning().economySettings;
    const int baseEarnings = economy.baseEarnings;
    EXPECT_NE(economy.startingCash, 777);
    EXPECT_EQ(Zuvadiri::Core()->GetGameSegmentId(), "");

    AwaitUpdate(1);
    EXPECT_EQ(&Tuning().economySettings, &economy);
    EXPECT_EQ(economy.startingCash, 777);
    EXPECT_EQ(economy.baseEarnings, baseEarnings);
    EXPECT_FALSE(Core()->audio.enableMusic);
    EXPECT_TRUE(Core()->audio.enableSFX);
    EXPECT_TRUE(shipped->audio.enableMusic);
    EXPECT_EQ(Zuvadiri::Core()->GetGameSegmentId(), "b");
    EXPECT_TRUE(Server().HasConnected());
    EXPECT_EQ(Server().GetLong("absent", 5), 5);

    StepSeconds(5);
    EXPECT_EQ(m_updates, 1);
}

TEST_F(RemoteSettings, ServedTuningChangesTheRunningGameAndIsThereOfflineAtTheNextStart)
{
    RunOnce([&] {
        LoopbackServer server;
        server.On("/config", { .body = TUNED });
        WriteServices(Json::Object({ { "remoteConfig", server.Url("/config") } }).Dump());
        Boot();
        AwaitUpdate(1);
        EXPECT_EQ(Tuning().economySettings.startingCash, 777);

        server.On("/config",
            { .body = R"({ "ZindleGameSettings": { "brassholtSettings": { "economySettings":
                { "startingCash": 888 } } } })" });
        LeaveAndReturn(61 * MINUTE);
        AwaitUpdate(2);
        EXPECT_EQ(Tuning().economySettings.startingCash, 888);
        EXPECT_TRUE(Core()->audio.enableMusic);
    });
    RunOnce([&] {
        WriteServices(R"({ "remoteConfig": "http://127.0.0.1:1/config" })");
        Launch();
        Local().Network().SetReachable(false);
        BootWith(TUNED);
        StepSeconds(3);
        EXPECT_EQ(Tuning().economySettings.startingCash, 888);
        EXPECT_TRUE(Core()->audio.enableMusic);
        EXPECT_EQ(m_updates, 0);

        Local().Network().SetReachable(true);
        AwaitUpdate(1);
        EXPECT_FALSE(Core()->audio.enableMusic);
    });
}

TEST_F(RemoteSettings, AFailedFetchIsRetriedEverySecond)
{
    BootWith("<html>garbage");
    StepSeconds(3.5f);
    EXPECT_EQ(m_log.TakeErrors(FETCH_FAILED), 4);
    EXPECT_FALSE(Server().HasConnected());

    Local().RemoteConfig().scriptedValues = TUNED;
    AwaitUpdate(1);
}

TEST_F(RemoteSettings, NothingIsFetchedWithoutTheService)
{
    Launch();
    Local().RemoteConfig().isAvailable = false;
    BootWith(TUNED);
    StepSeconds(2);
    LeaveAndReturn(61 * MINUTE);
    StepSeconds(2);
    EXPECT_EQ(m_log.TakeErrors("Could not resolve all Firebase dependencies"), 1);
    EXPECT_EQ(Local().RemoteConfig().GetFetchCount(), 0);
    EXPECT_EQ(Server().GetString("abGroup"), std::nullopt);
}

TEST_F(RemoteSettings, AResumeRefetchesOnlyAfterAnHour)
{
    BootWith("{}");
    AwaitUpdate(1);
    Local().RemoteConfig().scriptedValues = TUNED;
    LeaveAndReturn(59 * MINUTE);
    StepSeconds(1);
    EXPECT_EQ(m_updates, 1);

    LeaveAndReturn(2 * MINUTE);
    AwaitUpdate(2);
    EXPECT_EQ(Tuning().economySettings.startingCash, 777);
}

TEST_F(RemoteSettings, TheWaitIsReportedWithoutTheTimeSpentAway)
{
    std::vector<double> durations;
    VXAnalytics::DebugAnalyticsProvider::DebugAnalyticSent.Subscribe(
        &m_listener, [&](const VXCore::Hashtable& event) {
            if (const auto duration = event.Get("game_settings_duration").ToNumber()) {
                durations.push_back(*duration);
            }
        });
    Boot();
    AwaitUpdate(1);
    VXGameCore::VXLoadGameSettings::LoadingStartTime = Time::EpochMilliseconds() - 7000;
    Refetch("{}");
    ASSERT_EQ(durations.size(), 2u);
    EXPECT_NEAR(durations[1], 7000, 200);
}

TEST_F(RemoteSettings, IllFittingMembersLeaveTheirFields)
{
    BootWith(
        R"({ "ZindleGameSettings": { "unknown": 1, "gameplaySettings": null, "brassholtSettings": {
        "vipSettings": "none",
        "economySettings": { "startingCash": 99999999999, "earningsModifier": "x" },
        "earningsQTESettings": { "mults": [1, "two"] },
        "arcadeIdleAreaSettings": { "arcadeIdleAreaDatas": [null] },
        "arcadeIdleCustomerSettings": { "timeBetweenShoppingCustomers": [1] }
    }, "testString": "read" } })");
    Json expected = WriteFields(*Vexmoor::GetGameSettings());
    expected.Set("testString", "read");
    AwaitUpdate(1);
    EXPECT_EQ(WriteFields(*Vexmoor::GetGameSettings()), expected);
}

TEST_F(RemoteSettings, AnUnreadableRecordIsLoggedOnceAndChangesNothing)
{
    BootWith(TUNED);
    AwaitUpdate(1);
    EXPECT_EQ(Tuning().economySettings.startingCash, 777);

    for (int fetch = 0; fetch < 2; ++fetch) {
        Refetch(R"({ "ZindleGameSettings": "{ not json", "CoreSettings": "[]" })");
        EXPECT_EQ(Tuning().economySettings.startingCash, 777);
        EXPECT_TRUE(Core()->audio.enableMusic);
    }
    EXPECT_EQ(m_log.TakeErrors("Could not update Config asset: ZindleGameSettings with JSON"), 1);
    EXPECT_EQ(m_log.TakeErrors("Could not update Config asset: CoreSettings with JSON"), 1);
}

TEST_F(RemoteSettings, RecordsAreFoundByPlainNameInTheirFolder)
{
    using VXFirebase::Level;
    const std::string_view level = R"({ "type": "VXFirebase::Level", "stageIDs": ["a", "b"] })";
    WriteAsset("FirebaseConfigs/Levels/One.json", level);
    WriteAsset("FirebaseConfigs/Levels/Deep/Two.json", level);
    BootWith(R"({ "One": { "stageIDs": ["c"] } })");
    AwaitUpdate(1);

    const auto one = Server().Get<Level>("One", "Levels");
    EXPECT_THAT(one->stageIDs, ElementsAre("c"));
    EXPECT_NE(Server().Get<Level>("One", "Levels"), one);
    const auto kept = Server().Get<Level>("One", "Levels", true);
    EXPECT_EQ(Server().Get<Level>("One", "Elsewhere"), kept);

    for (const std::string name : { "Absent", "Deep/Two", "../CoreSettings" }) {
        EXPECT_FALSE(Server().Get(name, "Levels"));
        EXPECT_EQ(m_log.TakeErrors("'Resources/FirebaseConfigs/Levels/" + name + " config"), 1);
    }
    EXPECT_FALSE(Server().Get<Level>("CoreSettings"));
    EXPECT_EQ(m_log.TakeErrors("is a FirebaseGameSettings, not a Level"), 1);
}

TEST_F(RemoteSettings, OnlyAHigherMinVersionAsksForAnUpgradeAndOnlyOnce)
{
    const auto serve = [this](std::string_view version) {
        Refetch(Json::Object({ { "minVersion", version } }).Dump());
    };
    StartGame();
    AwaitUpdate(1);
    for (const std::string_view version : { "1.2.7.3712", "1.2.7", "1.2.7.999", "0.10", "" }) {
        serve(version);
    }
    for (const std::string_view version : { "2", "2.x", "2.-1", "2.0.0.0.0", "2.99999999999" }) {
        serve(version);
        EXPECT_EQ(m_log.TakeErrors("malformed minVersion"), 1) << version;
    }
    EXPECT_EQ(m_upgrades, 0);

    serve("1.10");
    serve("2.0");
    EXPECT_EQ(m_upgrades, 1);
}

/// The shipped record with every number set to `number` and every list emptied.
Json Hollowed(const Json& value, const Json& number)
{
    if (value.IsArray()) {
        return Json::Array();
    }
    if (!value.IsObject()) {
        return value.IsNumber() ? number : value;
    }
    Json hollow = Json::Object();
    for (const auto& [name, member] : value.Members()) {
        if (name != "type") {
            hollow.Set(name, Hollowed(member, number));
        }
    }
    return hollow;
}

Json ShippedRecord(std::string_view name)
{
    const auto file = Assets::LocateFolder().value() / fmt::format("FirebaseConfigs/{}.json", name);
    return Json::Parse(Files::Read(file).value());
}

std::string HollowedConfig(const Json& number)
{
    Json config = Json::Object();
    for (const std::string name : { "ZindleGameSettings", "CoreSettings" }) {
        config.Set(name, Hollowed(ShippedRecord(name), number));
    }
    return config.Dump();
}

using ShippedGame = PlayTest;

TEST_F(ShippedGame, OpensAndPlaysOnWhateverTheRemoteConfigSays)
{
    const int shippedCash = static_cast<int>(
        ShippedRecord("ZindleGameSettings")["brassholtSettings"]["economySettings"]["startingCash"]
            .AsLong());
    const struct {
        std::string_view name;
        std::string served;
        bool isOffline;
        std::optional<int> cash;
    } cases[] {
        { "tuned", TUNED, false, 777 },
        { "offline", TUNED, true, shippedCash },
        { "garbage", "<html>garbage", false, shippedCash },
        { "zeros", HollowedConfig(0), false, 0 },
        { "negatives", HollowedConfig(-1), false, std::nullopt },
        { "huge", HollowedConfig(int64_t { 1 } << 62), false, std::nullopt },
    };
    for (const auto& [name, served, isOffline, cash] : cases) {
        SCOPED_TRACE(name);
        RunOnce([&] {
            LoopbackServer server;
            server.On("/config", { .body = served });
            WriteServices(Json::Object({ { "remoteConfig", server.Url("/config") } }).Dump());
            m_options.dataFolder = m_data.Path() / name;
            m_options.isOffline = isOffline;
            OpenGame();
            StepSeconds(30);
            EXPECT_TRUE(Scenes::Find("MainScene"));
            if (cash) {
                EXPECT_EQ(Zuvadiri::GameCore()->Bank().BaseBank()->FetchCurrentMoney(), *cash);
            }
            m_log.TakeErrors(FETCH_FAILED);
        });
    }
}

} // namespace
