/*
 * Checks what the app learns from its device and how it acts on that: country, advertising id,
 * languages, versions, system notices, reachability and speed. Local() scripts the platform's
 * side, and the tests read the outcome through the facades, the events and the log. Platform
 * answers may take a while, so tests step the engine before they look. BootWithSettings() is for
 * tests whose behaviour hangs on remote settings and returns once these have arrived.
 */
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/Application.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/popups/CorePopUps.h"
#include "core/stats/UseStatsManager.h"
#include "framework/events/GameCoreEvents.h"
#include "settings/remote/GameSettingsEvents.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

using namespace VXCore;
using testing::ElementsAre;
using VXGameCore::GameCoreEvents;

namespace {

class Device : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    static UseStatsManager& Stats() { return *Zuvadiri::Core()->GetUseStats(); }

    // The order matters: Launch() comes first, the values are scripted before StartGame(), and the
    // subscription is in place by then, so the event can't pass unheard. A failed ASSERT leaves
    // this helper but not the test that called it.
    void BootWithSettings(std::string_view coreSettings)
    {
        Launch();
        // fmt turns doubled braces into single ones, so "{}" as the argument gives {
        // "CoreSettings": {} }.
        Local().RemoteConfig().scriptedValues =
            fmt::format(R"({{ "CoreSettings": {} }})", coreSettings);
        bool haveArrived = false;
        Tracked listener;
        VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
            &listener, [&] { haveArrived = true; });
        StartGame();
        ASSERT_TRUE(StepUntil([&] { return haveArrived; }));
    }

    Tracked m_owner;
};

TEST_F(Device, AsksForTheCountryUntilOneIsSaved)
{
    // One call is a whole life of the app with a server of its own. What the app saves lasts into
    // the next call, so the three calls below depend on their order.
    const auto run = [this](std::string answer, bool asks, std::string region) {
        RunOnce([&] {
            LoopbackServer server;
            server.On("/get_country", { .body = answer });
            server.On("/get_analytics_parameter", { .body = R"({ "parameters": [] })" });
            // The uploads, whose answers the quit awaits, while the server is still there.
            server.On("/", { .body = "{}" });
            // The address is known only once the server exists, and it has to be written before
            // Boot() reads it.
            WriteServices(
                fmt::format(R"({{ "server": "{}", "country": "SE", "countryPassPhrase": "a@b" }})",
                    server.Url()));
            std::string announced;
            CoreEvents::OnCountryCodeReceived.Subscribe(
                &m_owner, [&](const std::string& code) { announced += code; });
            Boot();
            StepSeconds(1);
            ASSERT_TRUE(StepUntilAnswered([] { return !Local().IsBusy(); }));
            Step(10);

            std::vector<std::string> passwords;
            for (LoopbackServer::Request& request : server.GetRequests()) {
                if (request.target == "/get_country") {
                    passwords.push_back(request.headers["password"]);
                }
            }
            // The parentheses pick the constructor that takes a count and a value: one password if
            // the country was asked for, an empty vector if not.
            EXPECT_EQ(passwords, std::vector<std::string>(asks ? 1 : 0, "YUBi"));
            // Listeners get the code as the server spelt it, "fr", while the region is given in
            // capitals, "FR".
            EXPECT_EQ(announced, asks && region == "FR" ? "fr" : "");
            EXPECT_EQ(Zuvadiri::Core()->DeviceGetRegion(), region);
            Quit();
            m_app.reset();
        });
    };
    // The number 7 is no country code: the configured "SE" stands in, nothing is announced or
    // saved, and the next run asks again. That run saves its answer, so the third doesn't ask and
    // "de" goes unread.
    run(R"({"country":7})", true, "SE");
    run(R"({"country":"fr"})", true, "FR");
    run(R"({"country":"de"})", false, "FR");
}

TEST_F(Device, TellsEachAskerTheAdvertisingIdOnce)
{
    Boot();
    Local().Device().advertisingId = "ad-1";
    DeviceSettings& settings = Get<DeviceSettingsManager>("DeviceSettingsManager")->Settings();
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& id, bool) { heard.push_back(id); };
    // The id isn't known yet, so the first two calls return false and their listeners are kept
    // waiting. The third call finds it known, answers at once and returns true. The same listener
    // is thus told three times, once for each request.
    EXPECT_FALSE(settings.RunAdvertisingIdPlugin(listen));
    EXPECT_FALSE(settings.RunAdvertisingIdPlugin(listen));
    StepSeconds(1);
    EXPECT_TRUE(settings.RunAdvertisingIdPlugin(listen));
    EXPECT_THAT(heard, ElementsAre("ad-1", "ad-1", "ad-1"));
}

TEST_F(Device, SpellsLanguagesAndVersions)
{
    Launch();
    // A script wins over a region, so "sr-Latn-RS" loses its RS. Chinese without a script gets one
    // from its region: "zh-CN" becomes "zh_Hans".
    for (const auto& [tag, code] : { std::pair("en-GB", "en_GB"), { "fr", "fr" },
             { "sr-Latn-RS", "sr_Latn" }, { "zh-Hant-TW", "zh_Hant" }, { "zh-CN", "zh_Hans" } }) {
        EXPECT_EQ(AndroidDeviceSettings::LanguageCodeOf(tag), code);
    }
    // The empty entry and the unknown language are left out.
    EXPECT_THAT(AndroidDeviceSettings::KeyboardsOf({ "pt_BR", "", "xx" }),
        ElementsAre(DeviceSettings::InstalledKeyboard { "pt-BR", "Portuguese" }));

    Local().Device().description.appVersion = "1.2.7";
    // The argument is the number of parts wanted. Even 0 yields the first part, and parts the
    // version lacks are filled with 0.
    EXPECT_EQ(Application::GetApplicationVersion(0), "1");
    EXPECT_EQ(Application::GetApplicationVersion(5), "1.2.7.0.0");
    // Parts are compared as numbers, so 9 comes before 10, where a comparison of text would say
    // the opposite.
    EXPECT_TRUE(Application::PrecedesVersion("1.9.7", "1.10"));
    EXPECT_TRUE(Application::PrecedesVersion("1", "1.0.1"));
    EXPECT_FALSE(Application::PrecedesVersion("1.2.7", "1.2"));
    EXPECT_FALSE(Application::PrecedesVersion("2.0", "1.3"));
}

TEST_F(Device, PassesNoticesOnAndKeepsTheTokenOutOfTheLog)
{
    Boot();
    std::string token;
    AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Subscribe(
        &m_owner, [&](const std::string& text) { token += text; });
    Local().Delegate().Post(platform::Broadcast::REGISTERED_FOR_REMOTE_NOTIFICATIONS, "hush");
    Local().Delegate().Post(platform::Broadcast::MEMORY_WARNING);
    Local().Delegate().Post(platform::Broadcast::SIGNIFICANT_TIME_CHANGE);
    StepSeconds(1);
    EXPECT_EQ(token, "hush");
    // The token reaches its subscriber, but its text must not appear in the log. Of the other two
    // notices just the memory warning is logged.
    EXPECT_FALSE(m_log.Saw("hush"));
    EXPECT_TRUE(m_log.Saw("MEMORY_WARNING"));
    EXPECT_FALSE(m_log.Saw("SIGNIFICANT_TIME_CHANGE"));
}

TEST_F(Device, MustBeOnlineOnlyAfterEnoughGamesAndSessions)
{
    BootWithSettings(R"({ "connectivity": { "forceConnectionPopup":
        { "enabled": true, "showAfterXGames": 1, "showAfterXSessions": 1 } } })");
    Vexmoor::RecordNewPlay();
    Local().Network().SetReachable(false);
    EXPECT_TRUE(Vexmoor::IsInAirplaneMode());
    // One game has been played, but no session has been added yet, so being offline doesn't stop
    // play. Leaving and returning below supplies the session, and then both thresholds are met.
    EXPECT_TRUE(Vexmoor::CheckCanPlay());

    LeaveAndReturn();
    bool hasClosed = false;
    // The refusal brings up the pop-up, and the callback waits until that closes, which happens
    // once the network is back.
    EXPECT_FALSE(Vexmoor::CheckCanPlay([&] { hasClosed = true; }));
    StepSeconds(3);
    EXPECT_TRUE(Scenes::FindComponent<PopUpForceConnection>());

    Local().Network().SetReachable(true);
    EXPECT_TRUE(StepUntil([&] { return hasClosed; }));
    EXPECT_TRUE(Vexmoor::CheckCanPlay());
}

TEST_F(Device, IsNotMeasuredUnlessTheSettingsAsk)
{
    BootWithSettings("{}");
    // The same kinds of event as in the measuring test, a stage and a pause, must leave no trace
    // in the log here.
    GameCoreEvents::SendGameStageStartedEvent();
    LeaveAndReturn();
    StepSeconds(1);
    GameCoreEvents::SendGameStageCompletedEvent();
    EXPECT_FALSE(m_log.Saw("[LowEndDeviceTests]"));
}

TEST_F(Device, IsMeasuredAtEachPauseAndOverEachStage)
{
    BootWithSettings(R"({ "xPromo": { "enableLowEndDeviceSupportTest": true } })");
    LeaveAndReturn();
    const double start = Time::PreciseReal();
    ASSERT_TRUE(StepUntil([] { return Stats().GetDownloadSpeed() > 0; }));
    // Speed is an amount divided by the time it took, so multiplying by the elapsed time gives the
    // same amount back on a fast or a slow machine.
    EXPECT_NEAR(Stats().GetDownloadSpeed() * (Time::PreciseReal() - start), 128'000, 1);
    EXPECT_GT(Stats().GetAvailableDiskSpaceInMB(), 0);

    GameCoreEvents::SendGameStageStartedEvent();
    Step(5);
    // A second start throws away the five frames counted so far. The two frames that follow run at
    // 20 and 40 frames per second, and the result is the mean of these rates, 30, not two frames
    // over 0.075 s, which would be 26.7.
    GameCoreEvents::SendGameStageStartedEvent();
    Engine::Get().RunFrame(1.0 / 20);
    Engine::Get().RunFrame(1.0 / 40);
    GameCoreEvents::SendGameStageFailedEvent();
    Step(5);
    // The failure has already closed the stage, so neither the five steps after it nor this event
    // may change the result.
    GameCoreEvents::SendGameStageCompletedEvent();
    EXPECT_NEAR(Stats().GetAverageFPSPerStage(), 30, 0.01f);
    EXPECT_TRUE(m_log.Saw("Frame count : 2,"));
}

} // namespace
