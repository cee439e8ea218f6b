/*
 * Runs the game against scripted or locally served remote config documents and checks what becomes
 * of its settings. A document is put into scriptedValues or behind a LoopbackServer, booting or
 * returning after more than an hour triggers a fetch, and the test waits for the update event that
 * RemoteSettings counts. The core settings start from the shipped record again with each document,
 * while the tuning is changed in place and keeps what a document does not name. The later fixtures
 * open and play the game, so that a refused value can be followed into cash, prices and purchases.
 */
#include "analytics/manager/DebugAnalyticsProvider.h"
#include "core/facade/FirebaseAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Files.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/loading/VXLoadGameSettings.h"
#include "platform/local/LocalPlatform.h"
#include "settings/adapters/GameSettings.h"
#include "settings/remote/GameSettingsEvents.h"
#include "settings/tuning/LevelOrder.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"
#include "support/PlayTest.h"
#include "support/ShopTest.h"
#include "world/stations/PurchasableStation.h"
#include "world/upgrades/ArcadeIdleShopItem.h"
#include "world/upgrades/ArcadeIdleShopTap.h"

#include <fmt/core.h>

using testing::ElementsAre;
using VXCore::Zuvadiri;
using VXGameSettings::GameSettingsEvents;

namespace {

// Logged for each failed attempt, so counting this text counts the attempts that failed.
constexpr std::string_view FETCH_FAILED = "Fetch was unsuccessful with status: Failure";
// In seconds, so 61 * MINUTE is an absence of 3660 seconds.
constexpr int64_t MINUTE = 60;

// Each member leaves its own trace: segment "b", music off, and a starting cash of 777 that
// differs from the shipped amount.
constexpr const char* TUNED = R"({
    "abGroup": "b",
    "CoreSettings": { "audio": { "enableMusic": false } },
    "ZindleGameSettings": { "brassholtSettings": { "economySettings": { "startingCash": 777 } } }
})";

class RemoteSettings : public GameTest {
protected:
    RemoteSettings()
    {
        // Subscribed in the constructor, before any test boots the game, so that the very first
        // update is counted too.
        GameSettingsEvents::GameSettingsUpdated.Subscribe(&m_listener, [this] { ++m_updates; });
        GameSettingsEvents::ForceUpgradeRequired.Subscribe(&m_listener, [this] { ++m_upgrades; });
    }

    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    static auto& Server() { return Zuvadiri::Firebase()->Server; }
    // Hands out the settings object of the moment. A test that keeps the result goes on seeing
    // that object after an update has replaced it.
    static auto Core() { return Zuvadiri::GameSettings()->GetCoreSettings(); }
    static auto& Tuning() { return Vexmoor::GetGameSettings()->brassholtSettings; }

    void BootWith(std::string values)
    {
        // A test may have launched already to prepare the platform, and may still call this. The
        // values have to be in place before Boot, or the first fetch would not find them.
        Launch();
        Local().RemoteConfig().scriptedValues = std::move(values);
        Boot();
    }

    void AwaitUpdate(int count)
    {
        // Waits for exactly this count. If more updates have already arrived the condition can no
        // longer come true, so callers must name the next one.
        ASSERT_TRUE(StepUntilAnswered([&] { return m_updates == count; }));
    }

    void Refetch(std::string values)
    {
        Local().RemoteConfig().scriptedValues = std::move(values);
        LeaveAndReturn(61 * MINUTE);
        // The target is worked out after the return, so the update must arrive during this wait
        // and not already within LeaveAndReturn.
        AwaitUpdate(m_updates + 1);
    }

    Tracked m_listener;
    int m_updates = 0;
    int m_upgrades = 0;
};

TEST_F(RemoteSettings, ServedValuesChangeOnlyWhatTheyName)
{
    BootWith(TUNED);
    // Kept to show that an update leaves this object alone: its music stays on, while the object
    // that Core() returns afterwards has it off.
    const auto shipped = Core();
    const auto& economy = Tuning().economySettings;
    const int baseEarnings = economy.baseEarnings;
    EXPECT_NE(economy.startingCash, 777);
    EXPECT_EQ(Zuvadiri::Core()->GetGameSegmentId(), "");

    AwaitUpdate(1);
    // The tuning is changed in place, so references taken before the update stay valid and see the
    // new values.
    EXPECT_EQ(&Tuning().economySettings, &economy);
    EXPECT_EQ(economy.startingCash, 777);
    EXPECT_EQ(economy.baseEarnings, baseEarnings);
    EXPECT_FALSE(Core()->audio.enableMusic);
    EXPECT_TRUE(Core()->audio.enableSFX);
    EXPECT_TRUE(shipped->audio.enableMusic);
    EXPECT_EQ(Zuvadiri::Core()->GetGameSegmentId(), "b");
    EXPECT_TRUE(Server().HasConnected());
    EXPECT_EQ(Server().GetLong("absent", 5), 5);

    // A successful fetch is not repeated while the game simply runs on.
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

        // This document has no CoreSettings, so the music comes back on: the core settings do not
        // inherit the false of the previous document.
        server.On("/config",
            { .body = R"({ "ZindleGameSettings": { "brassholtSettings": { "economySettings":
                { "startingCash": 888 } } } })" });
        LeaveAndReturn(61 * MINUTE);
        AwaitUpdate(2);
        EXPECT_EQ(Tuning().economySettings.startingCash, 888);
        EXPECT_TRUE(Core()->audio.enableMusic);
    });
    // The update count starts from 0 again here, although the first run reached 2; only what that
    // run stored carries over, which is the 888.
    RunOnce([&] {
        WriteServices(R"({ "remoteConfig": "http://127.0.0.1:1/config" })");
        Launch();
        Local().Network().SetReachable(false);
        BootWith(TUNED);
        StepSeconds(3);
        EXPECT_EQ(Tuning().economySettings.startingCash, 888);
        EXPECT_TRUE(Core()->audio.enableMusic);
        // Stored values are applied without an update event; that event is kept for an answered
        // fetch.
        EXPECT_EQ(m_updates, 0);

        Local().Network().SetReachable(true);
        AwaitUpdate(1);
        // Only the scripted values switch the music off, so this shows that they were read after
        // the network came back, replacing the stored document.
        EXPECT_FALSE(Core()->audio.enableMusic);
    });
}

TEST_F(RemoteSettings, AFailedFetchIsRetriedEverySecond)
{
    BootWith("<html>garbage");
    StepSeconds(3.5f);
    // One failure at the start and one after each full second: 0, 1, 2 and 3 make four within 3.5
    // seconds.
    EXPECT_EQ(m_log.TakeErrors(FETCH_FAILED), 4);
    EXPECT_FALSE(Server().HasConnected());

    Local().RemoteConfig().scriptedValues = TUNED;
    AwaitUpdate(1);
}

TEST_F(RemoteSettings, NothingIsFetchedWithoutTheService)
{
    Launch();
    // Set between launching and booting, so that the start already finds the service missing.
    Local().RemoteConfig().isAvailable = false;
    BootWith(TUNED);
    StepSeconds(2);
    LeaveAndReturn(61 * MINUTE);
    StepSeconds(2);
    // The missing service is reported once, and the return after an hour neither tries again nor
    // repeats the message.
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

    // The age of the values counts, not the length of one absence: 59 and 2 minutes add up to 61
    // since the last fetch, though neither absence alone reaches an hour.
    LeaveAndReturn(2 * MINUTE);
    AwaitUpdate(2);
    EXPECT_EQ(Tuning().economySettings.startingCash, 777);
}

TEST_F(RemoteSettings, TheWaitIsReportedWithoutTheTimeSpentAway)
{
    std::vector<double> durations;
    VXAnalytics::DebugAnalyticsProvider::DebugAnalyticSent.Subscribe(
        &m_listener, [&](const VXCore::Hashtable& event) {
            // Events without this number are passed over, so the list holds one duration per
            // reported wait.
            if (const auto duration = event.Get("game_settings_duration").ToNumber()) {
                durations.push_back(*duration);
            }
        });
    Boot();
    AwaitUpdate(1);
    // Pretends that the wait began 7 seconds ago. Refetch then adds 61 minutes away, and counting
    // them would give about 3667000 instead of 7000.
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
    // Taken while the shipped values still hold, before the update arrives. Comparing the whole
    // record shows that each misfit left its field alone, and testString, the last member, shows
    // that reading went on past them. 99999999999 is a number but too large for a 32-bit field.
    Json expected = WriteFields(*Vexmoor::GetGameSettings());
    expected.Set("testString", "read");
    AwaitUpdate(1);
    EXPECT_EQ(WriteFields(*Vexmoor::GetGameSettings()), expected);
}

/// The members of `patch` over those of `base`, object by object; a list is replaced whole.
Json Merged(Json base, const Json& patch)
{
    // As soon as either side is not an object the patch wins outright. A patch of only
    // discountPercentage therefore keeps playerCapacitySettings beside it, while a patched
    // arcadeIdleAreaDatas has to repeat the areas that it wants to keep.
    if (!base.IsObject() || !patch.IsObject()) {
        return patch;
    }
    for (const auto& [name, member] : patch.Members()) {
        base.Set(name, Merged(base[name], member));
    }
    return base;
}

/// Remote tuning that the game can use, and, for each bad document, what it spoils.
constexpr const char* GOOD_TUNING = R"({
    "economySettings": { "startingCash": 120 },
    "arcadeIdleAreaSettings": { "arcadeIdleAreaDatas": [
        { "rackPrices": [10] },
        { "rackPrices": [150, 240] },
        { "unlockAreaPrice": 300, "rackPrices": [350, 500], "vendingMachinePrices": [450] }
    ] },
    "arcadeIdleShopSettings": { "discountPercentage": 20, "playerCapacitySettings": {
        "cost": { "initialValue": 30, "increaseValue": 15, "exponential": false } } }
})";

// The name does several jobs: it is served as the mark, labels the trace, and is how the purchase
// test below finds the patch for its row, so the two tables must agree on it.
const struct BadTuning {
    std::string_view name;
    /// Laid over the good tuning.
    std::string_view patch;
    /// In the line that refuses it.
    std::string_view refusal;
} BAD_TUNINGS[] {
    { "negative cash", R"({ "economySettings": { "startingCash": -1000 } })",
        "economySettings.startingCash = -1000 (" },
    { "cash as text", R"({ "economySettings": { "startingCash": "many" } })",
        "economySettings.startingCash = \"many\" (" },
    { "areas as text", R"({ "arcadeIdleAreaSettings": { "arcadeIdleAreaDatas": "lots" } })",
        "arcadeIdleAreaDatas = \"lots\" (" },
    { "negative rack", R"({ "arcadeIdleAreaSettings": { "arcadeIdleAreaDatas": [
        { "rackPrices": [-10] }, { "rackPrices": [150, 240] } ] } })",
        "arcadeIdleAreaDatas[0].rackPrices[0]: cannot be negative" },
    { "negative area", R"({ "arcadeIdleAreaSettings": { "arcadeIdleAreaDatas": [
        { "rackPrices": [10] }, { "rackPrices": [150, 240] },
        { "unlockAreaPrice": -300, "rackPrices": [350, 500], "vendingMachinePrices": [450] } ] } })",
        "arcadeIdleAreaDatas[2].unlockAreaPrice: cannot be negative" },
    { "negative machine", R"({ "arcadeIdleAreaSettings": { "arcadeIdleAreaDatas": [
        { "rackPrices": [10] }, { "rackPrices": [150, 240] },
        { "unlockAreaPrice": 300, "rackPrices": [350, 500], "vendingMachinePrices": [-450] } ] } })",
        "arcadeIdleAreaDatas[2].vendingMachinePrices[0]: cannot be negative" },
    { "negative cost", R"({ "arcadeIdleShopSettings": { "playerCapacitySettings": {
        "cost": { "initialValue": -30 } } } })",
        "cost.initialValue = -30 (" },
    { "falling cost", R"({ "arcadeIdleShopSettings": { "playerCapacitySettings": {
        "cost": { "increaseValue": -50 } } } })",
        "cost.increaseValue = -50 (" },
    { "discount over all", R"({ "arcadeIdleShopSettings": { "discountPercentage": 150 } })",
        "discountPercentage = 150 (ZindleGameSettings: brassholtSettings.arcadeIdleShopSettings."
        "discountPercentage: must lie between 0 and 100); it keeps 20" },
};

/// The remote config with `tuning` as the game's, and a mark that shows whether the rest of the
/// document was read.
std::string ServedTuning(const Json& tuning, std::string_view mark)
{
    return Json::Object(
        { { "ZindleGameSettings",
            Json::Object({ { "brassholtSettings", tuning }, { "testString", mark } }) } })
        .Dump();
}

TEST_F(RemoteSettings, AValueThatTheGameCannotUseIsRefusedAloneAndKeepsItsLastGoodOne)
{
    const Json good = Json::Parse(GOOD_TUNING);
    LoopbackServer server;
    server.On("/config", { .body = ServedTuning(good, "good") });
    WriteServices(Json::Object({ { "remoteConfig", server.Url("/config") } }).Dump());
    Boot();
    AwaitUpdate(1);
    // These references are taken once and used after every later fetch, which relies on updates
    // writing into the same objects.
    const auto& areas = Tuning().arcadeIdleAreaSettings.arcadeIdleAreaDatas;
    const auto& shop = Tuning().arcadeIdleShopSettings;
    const auto& cost = shop.playerCapacitySettings.cost;
    for (const BadTuning& bad : BAD_TUNINGS) {
        SCOPED_TRACE(bad.name);
        // Only the patch is served, not the good tuning under it. The checks below thus also cover
        // values that the document does not name, which must stay as the first document set them.
        server.On("/config", { .body = ServedTuning(Json::Parse(bad.patch), bad.name) });
        LeaveAndReturn(61 * MINUTE);
        AwaitUpdate(m_updates + 1);

        // The mark lies outside the spoilt tuning; finding it proves that the refusal did not
        // reject the whole document.
        EXPECT_EQ(Vexmoor::GetGameSettings()->testString, bad.name);
        EXPECT_TRUE(m_log.Saw(bad.refusal));
        // 120 comes from the first served document, not from the shipped record, so a refusal
        // falls back on the last good value.
        EXPECT_EQ(Tuning().economySettings.startingCash, 120);
        ASSERT_EQ(areas.size(), 3);
        EXPECT_THAT(areas[0].rackPrices, ElementsAre(10));
        EXPECT_EQ(areas[2].unlockAreaPrice, 300);
        EXPECT_THAT(areas[2].vendingMachinePrices, ElementsAre(450));
        EXPECT_EQ(cost.initialValue, 30);
        EXPECT_EQ(cost.increaseValue, 15);
        EXPECT_EQ(shop.discountPercentage, 20);
    }
}

TEST_F(RemoteSettings, EveryFailedFetchSaysWhy)
{
    LoopbackServer server;
    const struct {
        std::string_view name;
        LoopbackServer::Reply reply;
        std::string_view reason;
    } failures[] {
        { "server error", { .body = "{}", .status = 500 }, "the server answered HTTP 500" },
        { "list", { .body = "[1, 2]" }, "the answer is JSON but not an object" },
        { "garbage", { .body = "<html>" }, "the answer is not JSON" },
    };
    // The start has to succeed first, so that each failure below belongs to a refetch and is
    // counted from zero.
    server.On("/config", { .body = "{}" });
    WriteServices(Json::Object({ { "remoteConfig", server.Url("/config") } }).Dump());
    Boot();
    AwaitUpdate(1);
    for (const auto& [name, reply, reason] : failures) {
        SCOPED_TRACE(name);
        server.On("/config", reply);
        LeaveAndReturn(61 * MINUTE);
        // TakeErrors removes what it counts, so this is 0 on each step until the failure is
        // logged, and then 1 exactly once.
        ASSERT_TRUE(StepUntilAnswered([&] { return m_log.TakeErrors(FETCH_FAILED) == 1; }));
        EXPECT_TRUE(m_log.Saw(fmt::format("RemoteConfig - The fetch failed: {}", reason)));
        // The server is mended before the next attempt, whose success brings the update without
        // another absence.
        server.On("/config", { .body = "{}" });
        AwaitUpdate(m_updates + 1);
    }
}

TEST_F(RemoteSettings, AnUnreadableRecordIsLoggedOnceAndChangesNothing)
{
    BootWith(TUNED);
    AwaitUpdate(1);
    EXPECT_EQ(Tuning().economySettings.startingCash, 777);

    for (int fetch = 0; fetch < 2; ++fetch) {
        // Both records arrive as texts: the first is broken JSON, the second is valid JSON but a
        // list. The tuning keeps the earlier 777, while the core settings are the shipped ones
        // again, with the music on.
        Refetch(R"({ "ZindleGameSettings": "{ not json", "CoreSettings": "[]" })");
        EXPECT_EQ(Tuning().economySettings.startingCash, 777);
        EXPECT_TRUE(Core()->audio.enableMusic);
    }
    // One error for two fetches of the same text: the repeated record is not reported again.
    EXPECT_EQ(m_log.TakeErrors("Could not update Config asset: ZindleGameSettings with JSON"), 1);
    EXPECT_EQ(m_log.TakeErrors("Could not update Config asset: CoreSettings with JSON"), 1);
}

TEST_F(RemoteSettings, RecordsAreFoundByPlainNameInTheirFolder)
{
    using VXFirebase::Level;
    const std::string_view level = R"({ "type": "VXFirebase::Level", "stageIDs": ["a", "b"] })";
    WriteAsset("FirebaseConfigs/Levels/One.json", level);
    WriteAsset("FirebaseConfigs/Levels/Deep/Two.json", level);
    // The served key is the bare name "One", without the folder in which the record lies.
    BootWith(R"({ "One": { "stageIDs": ["c"] } })");
    AwaitUpdate(1);

    const auto one = Server().Get<Level>("One", "Levels");
    EXPECT_THAT(one->stageIDs, ElementsAre("c"));
    // Each plain request makes a new object. Passing true keeps the object under its name, and
    // later requests then receive that one, even when they give another folder.
    EXPECT_NE(Server().Get<Level>("One", "Levels"), one);
    const auto kept = Server().Get<Level>("One", "Levels", true);
    EXPECT_EQ(Server().Get<Level>("One", "Elsewhere"), kept);

    // Neither a missing name nor a path leads to a record: "Deep/Two" exists on disk but is still
    // refused, so a name cannot step down into or out of the folder.
    for (const std::string name : { "Absent", "Deep/Two", "../CoreSettings" }) {
        EXPECT_FALSE(Server().Get(name, "Levels"));
        EXPECT_EQ(m_log.TakeErrors("'Resources/FirebaseConfigs/Levels/" + name + " config"), 1);
    }
    // The record exists but has another class, so the answer is empty and the error names both
    // classes.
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
    // Parts are compared as numbers: 999 is below 3712, though as text it would sort after it. An
    // empty version asks for nothing.
    for (const std::string_view version : { "1.2.7.3712", "1.2.7", "1.2.7.999", "0.10", "" }) {
        serve(version);
    }
    // Each of these begins with 2 and would demand an upgrade if its readable start were used. A
    // wrong part, a fifth part or a number that is too large makes the whole version count as
    // malformed.
    for (const std::string_view version : { "2", "2.x", "2.-1", "2.0.0.0.0", "2.99999999999" }) {
        serve(version);
        EXPECT_EQ(m_log.TakeErrors("malformed minVersion"), 1) << version;
    }
    EXPECT_EQ(m_upgrades, 0);

    // 1.10 is above 1.2.7 because 10 is greater than 2. The following 2.0 is higher still, but the
    // request has already been sent.
    serve("1.10");
    serve("2.0");
    EXPECT_EQ(m_upgrades, 1);
}

/// The shipped record with every number set to `number` and every list emptied.
Json Hollowed(const Json& value, const Json& number)
{
    // With -1, a record { "a": 5, "b": [1], "c": "x" } becomes { "a": -1, "b": [], "c": "x" }:
    // texts and flags stay as they are.
    if (value.IsArray()) {
        return Json::Array();
    }
    if (!value.IsObject()) {
        return value.IsNumber() ? number : value;
    }
    Json hollow = Json::Object();
    for (const auto& [name, member] : value.Members()) {
        // The type names the record's class in the asset and is not a value to tune, so it is not
        // served.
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
    // Read from the asset itself, so the expectation follows when the shipped amount is changed.
    const int shippedCash = static_cast<int>(
        ShippedRecord("ZindleGameSettings")["brassholtSettings"]["economySettings"]["startingCash"]
            .AsLong());
    // Zero lies within the allowed range and is really applied, giving a cash of 0, unlike the
    // refused rows, which end at the shipped amount.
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
        // Refused: no price, cash amount or count may be negative, nor outside its type.
        { "negatives", HollowedConfig(-1), false, shippedCash },
        { "huge", HollowedConfig(int64_t { 1 } << 62), false, shippedCash },
    };
    for (const auto& [name, served, isOffline, cash] : cases) {
        SCOPED_TRACE(name);
        RunOnce([&] {
            LoopbackServer server;
            server.On("/config", { .body = served });
            WriteServices(Json::Object({ { "remoteConfig", server.Url("/config") } }).Dump());
            // Each case has its own folder. In a shared one the offline case would find the
            // document stored by the tuned case and start with 777.
            m_options.dataFolder = m_data.Path() / name;
            m_options.isOffline = isOffline;
            OpenGame();
            StepSeconds(30);
            EXPECT_TRUE(Scenes::Find("MainScene"));
            if (cash) {
                EXPECT_EQ(Zuvadiri::GameCore()->Bank().BaseBank()->FetchCurrentMoney(), *cash);
            }
            // Taken without a count, because the garbage case goes on failing for as long as the
            // game runs.
            m_log.TakeErrors(FETCH_FAILED);
        });
    }
}

// A new player's first minutes in the shop, with each bad document served in turn.
class RefusedTuning : public ShopTest {
protected:
    // The cash is compared to the exact amount, so nothing but the test's own purchases may move
    // it.
    void SetUp() override { KeepCustomersAway(); }

    static Ref<SceneObject> Row(std::string_view upgrade)
    {
        for (const Ref<ArcadeIdleShopItem>& row : Scenes::FindComponents<ArcadeIdleShopItem>()) {
            // Rows that are not active are passed over, so the tab that shows the upgrade must be
            // opened first; otherwise the result is empty.
            if (row->IsActiveAndEnabled() && row->GetUpgradeID() == upgrade) {
                return row->GetObject();
            }
        }
        return {};
    }

    static void OpenTab(std::string_view label)
    {
        for (const Ref<ArcadeIdleShopTap>& tab : Scenes::FindComponents<ArcadeIdleShopTap>()) {
            if (tab->GetObject()->Find("Label")->GetComponent<Text>()->GetText() == label) {
                Finger().Tap(tab->GetObject());
                // Gives the tapped tab half a second before the caller looks for its rows.
                StepSeconds(0.5f);
                return;
            }
        }
        ADD_FAILURE() << "no tab " << label;
    }
};

TEST_F(RefusedTuning, CashPricesAndPurchasesStayAsTheUsableValuesSay)
{
    // The shipped amounts are written out here, unlike in the test above, so they must follow
    // changes to the asset. For the good row 1000 - 300 - 30 - 45 leaves 625. A single bad price
    // refuses the whole list of areas, so the armoury costs 400 and 525 is left. For the falling
    // cost, 30 + 1.7 rounds to 32, and 1000 - 300 - 30 - 32 leaves 638.
    const struct {
        std::string_view name;
        int64_t startingCash;
        int64_t rackPrice;
        /// Of 1000, once the armoury and two levels of carrying are bought.
        int64_t cashLeft;
    } cases[] {
        // The armoury costs 300 and the two levels 30 and 45.
        { "good", 120, 10, 625 },
        // Refused alone: the shipped value stands, and the rest of the document holds.
        { "negative cash", 50, 10, 625 },
        { "cash as text", 50, 10, 625 },
        // The shipped areas: Rack1 at 60, and the armoury at 400.
        { "areas as text", 120, 60, 525 },
        { "negative rack", 120, 60, 525 },
        { "negative area", 120, 60, 525 },
        { "negative machine", 120, 60, 525 },
        // The shipped first level, 60, on the served straight curve: 60 and 75.
        { "negative cost", 120, 10, 565 },
        // The served first level on the shipped step, 1.7, which a straight curve rounds: 30, 32.
        { "falling cost", 120, 10, 638 },
        { "discount over all", 120, 10, 625 },
    };
    const Json good = Json::Parse(GOOD_TUNING);
    for (const auto& [name, startingCash, rackPrice, cashLeft] : cases) {
        SCOPED_TRACE(name);
        Json tuning = good;
        // The row named "good" matches no patch and is served unchanged.
        for (const BadTuning& bad : BAD_TUNINGS) {
            if (bad.name == name) {
                tuning = Merged(good, Json::Parse(bad.patch));
            }
        }
        RunOnce([&] {
            LoopbackServer server;
            server.On("/config", { .body = ServedTuning(tuning, name) });
            WriteServices(Json::Object({ { "remoteConfig", server.Url("/config") } }).Dump());
            m_options.dataFolder = m_data.Path() / name;
            Boot();
            // Boot is called apart from OpenGame so that both stages are already complete when the
            // game opens.
            for (const char* stage : { "INITIAL_CUSTOMERS", "MINIGAME_CUSTOMER" }) {
                Vexmoor::SetBool("ftue_complete", true, stage);
            }
            OpenGame();
            // Without this mark the served document would not be in force, and the amounts below
            // would be measured against the wrong values.
            ASSERT_EQ(Vexmoor::GetGameSettings()->testString, name);
            EXPECT_EQ(Cash(), startingCash);
            const auto rack =
                Find("Front/Rack1/Offer/Spot")
                    ->GetComponentInChildren<VXArcadeIdle::PurchasableStation>(Inactive::INCLUDE);
            EXPECT_EQ(rack->GetStationCosts().front().requiredAmount, rackPrice);

            // Comes after the check of the starting cash and replaces it, so cashLeft does not
            // depend on the starting amount of the row.
            Zuvadiri::GameCore()->Bank().BaseBank()->OverrideMoney(1000);
            StandOn("Armoury/Gate/Spot", 8);
            StandOn("Front/Till/Pad", 1);
            StandOn("UpgradeShop/Pad", 3);
            OpenTab("Player");
            for (int level = 0; level < 2; ++level) {
                // Looked up again for each level, so the second tap goes to the row as it stands
                // after the first purchase.
                const Ref<SceneObject> row = Row("upgrade_player_carry_capacity");
                ASSERT_TRUE(row);
                Finger().Tap(row->Find("Normal"));
                StepSeconds(1);
            }
            EXPECT_EQ(Cash(), cashLeft);
        });
    }
}

TEST_F(RefusedTuning, ARefusedValueKeepsTheLastGoodOneOfAnEarlierRun)
{
    const Json good = Json::Parse(GOOD_TUNING);
    // The runs below use one data folder, unlike the cases above, because each has to find what
    // the one before it left behind.
    const auto play = [&](const Json& tuning, std::string_view mark) {
        LoopbackServer server;
        server.On("/config", { .body = ServedTuning(tuning, mark) });
        WriteServices(Json::Object({ { "remoteConfig", server.Url("/config") } }).Dump());
        OpenGame();
        ASSERT_EQ(Vexmoor::GetGameSettings()->testString, mark);
        const auto rack =
            Find("Front/Rack1/Offer/Spot")
                ->GetComponentInChildren<VXArcadeIdle::PurchasableStation>(Inactive::INCLUDE);
        // 10 and 120 are the amounts of the good document. The shipped ones are 60 and 50, so
        // falling back on the asset would fail here.
        EXPECT_EQ(rack->GetStationCosts().front().requiredAmount, 10);
        EXPECT_EQ(Vexmoor::GetGameSettings()->brassholtSettings.economySettings.startingCash, 120);
    };
    RunOnce([&] { play(good, "good"); });
    RunOnce([&] {
        play(Merged(good, Json::Parse(R"({ "economySettings": { "startingCash": -1000 },
            "arcadeIdleAreaSettings": { "arcadeIdleAreaDatas": "lots" } })")),
            "bad");
    });
    // The bad text is what the service holds now, and an offline start finds it.
    RunOnce([&] {
        // No fetch can help this start: the stored text holds the refused values, so the good ones
        // must have been kept apart from it. The mark is "bad" because that text carries it.
        m_options.isOffline = true;
        play(good, "bad");
    });
}

} // namespace
