/*
 * Runs the game against the local platform and checks what reaches its crash service, the game log
 * and the analytics outbox. The tests with a working service wait for
 * FirebaseEvents::IsInitialized first, because lines logged before that point are not taken. They
 * then raise focus, ad or level events and read back the custom keys and the log text those events
 * leave behind. The last test switches the remote configuration off and expects no keys and no
 * log.
 */
#include "analytics/crash/FirebaseManager.h"

#include "ads/events/AdEvents.h"
#include "ads/providers/AdsProviderBase.h"
#include "analytics/crash/FirebaseAdsTracker.h"
#include "core/facade/GameCoreAccess.h"
#include "framework/events/GameCoreEvents.h"

#include "core/facade/AdsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/logging/Debugger.h"
#include "core/security/VendorID.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/TextFormat.h"
#include "engine/base/Time.h"
#include "platform/local/LocalPlatform.h"
#include "support/GameTest.h"

using testing::HasSubstr;
using testing::Not;
using VXAds::AdsProviderBase;
using VXFirebase::FirebaseEvents;
using VXFirebase::FirebaseManager;

namespace {

class CrashReporting : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    // A key that has not been set reads as empty text. The first test counts on this for
    // app_in_background before the focus changes.
    static std::string Key(std::string_view name)
    {
        return Local().Crashes().GetCustomKeys()[name].AsText();
    }
    // A missing log reads as empty text, so a check that a line is absent also passes with no log
    // at all. Pair it with a line that must be present, as the first test does.
    std::string CrashLog() const
    {
        return Files::Read(m_data.Path() / "logs/game.log").value_or("");
    }
};

TEST_F(CrashReporting, TakesLinesAndKeysOnceTheServiceHasStarted)
{
    Boot();
    Debugger::Log("too early");
    ASSERT_TRUE(StepUntil(FirebaseEvents::IsInitialized));
    Debugger::Warning("in time", SharedSystems::ADS);
    EXPECT_THAT(CrashLog(), HasSubstr("WARNING ADS :: in time"));
    EXPECT_THAT(CrashLog(), Not(HasSubstr("too early")));
    EXPECT_EQ(Local().Crashes().GetUserId(), VXCore::Zuvadiri::Core()->GetInstallID());

    StepSeconds(3);
    // The tolerance lets the key lag about a second behind the clock, so it need not be written on
    // each frame.
    EXPECT_NEAR(Strings::ParseDouble(Key("time_since_start_up")).value_or(0), Time::Real(), 1.1);
    EXPECT_EQ(Key("app_in_background"), "");

    // No frame is stepped before the keys are read, so they have to be written while the focus
    // change is being handled.
    Engine::Get().SetFocus(false);
    EXPECT_EQ(Key("app_in_background"), "True");
    EXPECT_EQ(Key("current_ad_type"), "None");
    EXPECT_EQ(Key("device_id"), VXCore::VendorID::Get());
}

TEST_F(CrashReporting, FollowsTheAdsAndTheLevels)
{
    StartGame();
    ASSERT_TRUE(StepUntil(FirebaseEvents::IsInitialized));
    // Each start is followed by the event that ends it, so "None" shows that the key was reset and
    // not merely left at its first value.
    const std::pair<Callback, std::string> moments[] = {
        { [] { AdsProviderBase::OnInterstitialAdStartedEvent.Send({}); }, "Interstitial" },
        { [] { AdsProviderBase::OnInterstitialAdFinishedEvent.Send("unit-7"); }, "None" },
        { [] { AdsProviderBase::OnRewardedVideoAdStartedEvent.Send({}); }, "Reward" },
        { [] { AdsProviderBase::OnRewardedVideoAdRewardedEvent.Send(); }, "None" },
    };
    for (const auto& [moment, adType] : moments) {
        moment();
        EXPECT_EQ(Key("current_ad_type"), adType);
    }
    for (const char* line :
        { "Interstitial Ad started.", "Interstitial ad finished for Ad unit unit-7",
            "Rewarded video ad started.", "Rewarded video ad finished" }) {
        EXPECT_THAT(CrashLog(), HasSubstr(line));
    }

    // The ads start once the consent question has had its turn.
    ASSERT_TRUE(StepUntil(
        [] { return VXCore::Zuvadiri::Ads()->GetProvidersWaterfallStatus().has_value(); }));
    // The level is moved on before the completion is sent. With the current level at 8, the log
    // names the level just finished, 7, while the key holds 8.
    VXCore::Zuvadiri::GameCore()->ProgressManager().OverrideLevel(8);
    VXGameCore::GameCoreEvents::SendLevelCompletedEvent();
    EXPECT_THAT(CrashLog(), HasSubstr("User completed level 7"));
    EXPECT_EQ(Key("level"), "8");
    EXPECT_EQ(
        Key("stage"), ToText(VXCore::Zuvadiri::GameCore()->ProgressManager().GetCurrentStage()));
    EXPECT_THAT(Key("waterfall_status"), HasSubstr("MAX"));
}

TEST_F(CrashReporting, PaidImpressionsAndEveryFifthAdAreLogged)
{
    StartGame();
    ASSERT_TRUE(StepUntil(FirebaseEvents::IsInitialized));
    VXAds::AdEvents::OnMediatorRevenuePaidEvent.Send({ .adUnitIdentifier = "unit-7",
        .adFormatStandard = "interstitial",
        .revenue = 0.0012,
        .mediatorName = "MAX",
        .adNetworkName = "Local" });
    const std::vector<Json> events = Local().GetOutbox().Read("analytics", "event");
    const auto impression = std::ranges::find(
        events, Json("ad_impression"), [](const Json& line) { return line["name"]; });
    // Fatal, because the next check dereferences the iterator.
    ASSERT_NE(impression, events.end());
    // The dump is compared as text, so the order of the parameters and the form of the number
    // count too. The mediator becomes ad_platform, the network becomes ad_source, and USD appears
    // although the event names no currency.
    EXPECT_EQ((*impression)["parameters"].Dump(),
        R"({"ad_platform":"MAX","ad_source":"Local","ad_unit_name":"unit-7",)"
        R"("ad_format":"interstitial","value":0.0012,"currency":"USD"})");

    for (int ad = 0; ad < 10; ++ad) {
        VXFirebase::FirebaseAdsTracker::FirebaseAdWatchedEvent();
    }
    std::vector<std::string> milestones;
    for (const Json& line : Local().GetOutbox().Read("analytics", "event")) {
        if (line["name"].AsText().starts_with("ads_watched_")) {
            milestones.push_back(line["name"].AsText());
        }
    }
    // Ten ads give a milestone at the fifth and the tenth. An exact match also shows that the
    // eight others send none.
    EXPECT_THAT(milestones, testing::ElementsAre("ads_watched_5", "ads_watched_10"));
}

TEST_F(CrashReporting, StaysSilentWhenTheServiceCannotStart)
{
    Launch();
    // Has to be switched off before the first frames, in which the service would start.
    Local().RemoteConfig().isAvailable = false;
    StepSeconds(2);
    LeaveAndReturn();
    // One error in total, although the game also leaves and returns: coming back does not report
    // the failure again.
    EXPECT_EQ(m_log.TakeErrors("Could not resolve all Firebase dependencies"), 1);
    EXPECT_EQ(Local().Crashes().GetCustomKeys(), Json::Object());
    EXPECT_EQ(CrashLog(), "");
}

} // namespace
