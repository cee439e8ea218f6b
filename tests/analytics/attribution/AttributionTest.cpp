/*
 * Checks which events reach the attribution and social services when ads pay, levels are
 * completed, minutes are played or the game is launched again. The local platform keeps an outbox
 * of what each service was sent. A test starts the game, often with its own list of custom events,
 * waits for the service's start record, discards what the start-up sent and then compares the
 * names that follow. Reading new events also consumes them, so the order of these reads is part of
 * each test. Scripted remote settings go in between Launch and StartGame.
 */
#include "ads/events/AdEvents.h"
#include "ads/providers/AdsProviderBase.h"
#include "analytics/attribution/AppsFlyerEventsManager.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AttributionAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "platform/local/LocalPlatform.h"
#include "support/AdViewer.h"
#include "support/Finger.h"
#include "support/GameTest.h"

#include <fmt/core.h>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using VXAds::AdFormat;
using VXCore::Zuvadiri;

namespace {

// The 5 stands after 100, so list order and numeric order differ. The threshold cases below depend
// on that.
constexpr std::string_view THRESHOLDS = "[10, 13, 38, 50, 100, 5]";

// Keeps a read position in the outbox for each service, and offers helpers that script the
// settings, read records and feed in paid impressions.
class Attribution : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }

    /// The events that the service has had since the last call, by name.
    std::vector<std::string> NewEvents(std::string_view service = "attribution")
    {
        std::vector<std::string> names;
        const std::vector<Json> events = Local().GetOutbox().Read(service, "event");
        // A service not asked about before starts at 0, so its first call returns all events so
        // far. This is a reference, so the assignment after the loop moves the stored position.
        size_t& seen = m_seen[std::string(service)];
        // With three events seen and five in the outbox, indices 3 and 4 are returned and the
        // position becomes 5. The outbox itself keeps its records.
        for (size_t index = seen; index < events.size(); ++index) {
            names.push_back(events[index]["name"].AsText());
        }
        seen = events.size();
        return names;
    }

    // Gives the latest record of the type, or a null Json if there is none yet, which lets the
    // waits below use IsNull to ask whether something has happened.
    static Json Recorded(std::string_view type)
    {
        const auto records = Local().GetOutbox().Read("attribution", type);
        return records.empty() ? Json() : records.back();
    }

    /// Starts the game with these custom events of the attribution service, which the remote
    /// settings replace the shipped ones with.
    void StartWith(std::string_view customEvents, std::string_view extra = "")
    {
        Launch();
        // Doubled braces come out as single ones, and the two remaining pairs take extra and
        // customEvents. Text passed as extra stands right before the next key, so it has to end in
        // a comma.
        Local().RemoteConfig().scriptedValues =
            fmt::format(R"({{ "CoreSettings": {{ "appsFlyer": {{ {} "customEvents": {} }} }} }})",
                extra, customEvents);
        StartGame();
        ASSERT_TRUE(StepUntil([] { return !Recorded("start").IsNull(); }));
        Step(2);
        // The names are thrown away on purpose: this moves the read position past the events of
        // the start-up.
        NewEvents();
    }

    // Sends the revenue event as a mediator would, without an ad on screen. The revenue is
    // optional because an impression may come without a price.
    static void PayImpression(
        AdFormat format, std::optional<double> revenue, std::string mediator = "MAX")
    {
        VXAds::AdEvents::OnMediatorRevenuePaidEvent.Send({ .adFormat = format,
            .revenue = revenue,
            .mediatorName = std::move(mediator),
            .adNetworkName = "Placeholder" });
    }

    std::map<std::string, size_t> m_seen;
};

TEST_F(Attribution, AWatchedVideoReachesBothServicesAsShipped)
{
    StartGame();
    ASSERT_TRUE(WaitForAds());
    ASSERT_TRUE(StepUntil([] { return !Recorded("start").IsNull(); }));
    Step(2);
    NewEvents();
    // Each service has its own read position, so the social one has to be moved past the start-up
    // separately.
    NewEvents("social");

    bool isRewarded = false;
    Vexmoor::ShowRewardAd("test", [&] { isRewarded = true; });
    ASSERT_TRUE(WatchVideo());
    ASSERT_TRUE(isRewarded);
    // No settings are scripted here, so this checks the list the game ships with. One video worth
    // 0.01 reaches the one-cent threshold both for all revenue and for ad revenue.
    EXPECT_THAT(NewEvents(),
        UnorderedElementsAre(
            "af_ad_view", "af_1_RV_Watched", "af_revenue_over_1c", "af_ad_revenue_over_1c"));
    EXPECT_THAT(NewEvents("social"), ElementsAre("ad_revenue_1c"));
    const Json report = Recorded("ad_revenue");
    EXPECT_EQ(report["parameters"]["ad_unit"].AsText(), "reward");
    EXPECT_EQ(report["revenue"].AsDouble(), 0.01);
}

TEST_F(Attribution, RevenueThresholdsFireInListOrderAboveTheLastOneSent)
{
    Launch();
    // The doubled braces around 0 in the names survive as {0} for the game to fill in, while the
    // single {0} inserts the same threshold list into all three entries.
    Local().RemoteConfig().scriptedValues = fmt::format(R"({{ "CoreSettings": {{
        "appsFlyer": {{ "customEvents": [
            {{ "eventName": "af_revenue_over_{{0}}c", "enabled": true, "eventValues": {0} }},
            {{ "eventName": "af_ad_revenue_over_{{0}}c", "enabled": true, "eventValues": {0} }} ] }},
        "facebookSettings": {{ "customEventsAdapter": [
            {{ "eventName": "ad_revenue_{{0}}c", "enabled": true, "eventValues": {0} }} ] }} }} }})",
        THRESHOLDS);
    StartGame();
    ASSERT_TRUE(StepUntil([] { return !Recorded("start").IsNull(); }));
    // The social service is waited for on its own, as the attribution start record says nothing
    // about it.
    ASSERT_TRUE(StepUntil([] { return Local().Social().IsInitialised(); }));
    Step(2);
    NewEvents();
    NewEvents("social");

    // A row holds the threshold stored beforehand, the revenue, the thresholds expected in the
    // order they are sent, and the one expected to be stored afterwards.
    struct Case {
        int last;
        float dollars;
        std::vector<int> fired;
        int stored;
    };
    // Halves of a cent go to the even neighbour: 12.5 to 12 and 37.5 to 38. Once a threshold is
    // passed, any below it that the list puts later is passed over for good.
    const Case cases[] = {
        { 0, 0.06f, { 5 }, 5 },
        { 0, 0.125f, { 10 }, 10 },
        { 10, 0.375f, { 13, 38 }, 38 },
        { 38, 0.62f, { 50 }, 50 },
        { 100, 5.0f, {}, 100 },
    };
    // Each family stores its last threshold under its own key, so one row is checked three times,
    // and the service tells whose outbox the event belongs in.
    const struct {
        std::string_view key;
        std::string_view name;
        std::string_view service;
    } families[] = {
        { "last_fired_revenue_threshold", "af_revenue_over_{}c", "attribution" },
        { "last_ad_revenue_over_cents_threshold", "af_ad_revenue_over_{}c", "attribution" },
        { "LAST_FIRED_AD_REVENUE_EVENT_THRESHOLD", "ad_revenue_{}c", "social" },
    };
    const Ref<VXCore::CoreAccess> core = Zuvadiri::Core();
    // Take 0.375 dollars with 10 stored, which is 38 cents. 10 is not above the stored value, 13
    // and 38 are sent in turn, 50 and 100 are out of reach, and 5 comes up only after 38 has been
    // stored. With 100 stored, 5 dollars sends nothing, since no threshold lies higher.
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("{} dollars above {}", row.dollars, row.last));
        for (const auto& family : families) {
            // Overwriting the stored thresholds makes a row independent of those before it.
            core->SetInt(family.key, row.last);
        }
        core->SetFloat("ad_revenue", row.dollars);
        VXCore::CoreEvents::SendOnCombinedRevenuePaidEvent(row.dollars);
        // This impression carries no price, so it prompts the ad thresholds without bringing in
        // another amount.
        PayImpression(AdFormat::BANNER, std::nullopt);

        std::vector<std::string> expected[2];
        for (const auto& family : families) {
            for (const int threshold : row.fired) {
                // The comparison serves as the index: false is 0 for attribution, true is 1 for
                // social.
                expected[family.service == "social"].push_back(
                    fmt::format(fmt::runtime(family.name), threshold));
            }
            EXPECT_EQ(core->GetInt(family.key, 0), row.stored) << family.key;
        }
        // Two families report to the attribution service and may interleave, so order is left open
        // there. The social service has one family, and its events must follow the list.
        EXPECT_THAT(NewEvents(), UnorderedElementsAreArray(expected[0]));
        EXPECT_THAT(NewEvents("social"), ElementsAreArray(expected[1]));
    }
}

TEST_F(Attribution, RevenueStepsCountFullScreenImpressionsOfThisRun)
{
    StartWith(R"([{ "eventName": "af_{0}c_ads", "enabled": true, "eventValues": [5, 0] }])",
        R"("sendRevenueData": true,)");
    const auto reports = [] {
        return Local().GetOutbox().Read("attribution", "ad_revenue").size();
    };
    // The start may already have sent reports, so only the difference is checked later.
    const size_t reportsBefore = reports();

    // With a step of 5 cents an event is due when the total passes 5 and again when it passes 10,
    // which happens on the second and fourth impression.
    std::vector<size_t> sent;
    for (int impression = 0; impression < 4; ++impression) {
        PayImpression(AdFormat::REWARD, 0.03);
        sent.push_back(NewEvents().size());
    }
    // 3, 6, 9 and 12 cents.
    EXPECT_THAT(sent, ElementsAre(0, 1, 0, 1));
    // Neither of these may move the total, although 50 cents would pass several steps: a banner is
    // not full screen, and the interstitial comes from a mediator other than MAX.
    PayImpression(AdFormat::BANNER, 0.5);
    PayImpression(AdFormat::INTERSTITIAL, 0.5, "ZARKUL");
    EXPECT_THAT(NewEvents(), IsEmpty());
    // Four rewarded impressions and the banner make five. The interstitial is not reported, which
    // is why the latest record below is still the banner's.
    EXPECT_EQ(reports(), reportsBefore + 5);

    const Json report = Recorded("ad_revenue");
    EXPECT_EQ(report["mediation"].AsText(), "MAX");
    EXPECT_EQ(report["parameters"]["ad_unit"].AsText(), "banner");
    // This parameter and the customer id are JSON written as text inside the report, so they are
    // parsed a second time.
    const Json category = Json::Parse(report["parameters"]["device_category"].AsText());
    EXPECT_EQ(category["sdk_version"].AsText(), "9.2.5");
    const Json customer = Json::Parse(report["parameters"]["customer_user_id"].AsText());
    EXPECT_EQ(customer["game_player_id"].AsText(), "");
}

TEST_F(Attribution, LevelsAndAdsAreReportedOnlyAsTheListAllows)
{
    StartWith(R"([
        { "eventName": "af_level_achieved", "enabled": true },
        { "eventName": "af_level{0}_completed", "enabled": true, "eventValues": [1, 5] },
        { "eventName": "af_{0}_RV_Watched", "enabled": true, "eventValues": [1] },
        { "eventName": "af_ad_view", "enabled": false }])");

    // Counts back from the newest event, where 1 is the last, and leaves the position used by
    // NewEvents alone.
    const auto parameters = [](size_t fromEnd) {
        const auto events = Local().GetOutbox().Read("attribution", "event");
        return events[events.size() - fromEnd]["parameters"].Dump();
    };
    Zuvadiri::GameCore()->ProgressManager().CompleteStage(1);
    EXPECT_THAT(NewEvents(), ElementsAre("af_level_achieved", "af_level1_completed"));
    // The number in the event's name is one higher than the level parameter: stage 1 is sent with
    // level 0, and level 4 below gives af_level5_completed.
    EXPECT_EQ(parameters(2), R"({"af_level":"0"})");

    // A name with a number goes out once a run for each number.
    Zuvadiri::Attribution()->SendLevelAchievedEvent(4, 2.5f);
    Zuvadiri::Attribution()->SendLevelAchievedEvent(4);
    EXPECT_THAT(
        NewEvents(), ElementsAre("af_level_achieved", "af_level5_completed", "af_level_achieved"));
    // Three events were sent, so the third from the end is the first of them, the one with the
    // score of 2.5. The second call passed no score and repeated only the plain event, as the name
    // with 5 was used up.
    EXPECT_EQ(parameters(3), R"({"af_level":"4","af_score":"2.50000000"})");

    // No entry and a disabled entry both keep an event back.
    VXAds::AdEvents::InterstitialAdShown.Send("x");
    VXAds::AdsProviderBase::OnInterstitialAdShowSucceededEvent.Send();
    EXPECT_THAT(NewEvents(), IsEmpty());
    EXPECT_TRUE(m_log.Saw("event is turned off and will not be sent: af_ad_view"));
}

TEST_F(Attribution, PlayTimeCountsTheBusyMinutesSinceTheLastPause)
{
    // With the idle threshold at 0, a player who touches nothing still collects the minutes. The
    // idle test below leaves the setting out and gets a different result.
    StartWith(R"([{ "eventName": "af_{0}mins_gameplay", "enabled": true, "eventValues": [1, 2] },
        { "eventName": "af_{0}_MinGameplay", "enabled": true, "eventValues": [1, 2] }])",
        R"("idleThresholdSeconds": 0,)");
    StepSeconds(61);
    EXPECT_THAT(NewEvents(), UnorderedElementsAre("af_1mins_gameplay", "af_1_MinGameplay"));

    // Without the pause this minute would be the second.
    LeaveAndReturn();
    StepSeconds(61);
    // About 122 seconds have passed in all, so the count that runs across the pause reaches 2. The
    // other count began again at the pause and is back at 1, which this run has already sent.
    EXPECT_THAT(NewEvents(), ElementsAre("af_2_MinGameplay"));
}

TEST_F(Attribution, AMinuteOfWalkingTheShopIsReportedAsShipped)
{
    StartGame();
    ASSERT_TRUE(StepUntil([] { return !Recorded("start").IsNull(); }));
    NewEvents();
    Finger finger;
    finger.Press(Vec2(270, 300));
    for (int second = 0; second < 62; ++second) {
        // Swings 80 to the right and back in turn without lifting the finger, which keeps the
        // player busy while the touch stays near its starting point.
        finger.DragBy(Vec2(second % 2 == 0 ? 80 : -80, 0), 60);
    }
    finger.Release();
    EXPECT_THAT(NewEvents(), UnorderedElementsAre("af_1mins_gameplay", "af_1_MinGameplay"));
}

TEST_F(Attribution, AnIdlePlayerPlaysNoMinutes)
{
    StartWith(R"([{ "eventName": "af_{0}mins_gameplay", "enabled": true, "eventValues": [1] },
        { "eventName": "af_{0}_MinGameplay", "enabled": true, "eventValues": [1] }])");
    StepSeconds(61);
    // The two counts differ here: af_1_MinGameplay runs on while nobody plays, but idling resets
    // the timer behind af_1mins_gameplay.
    EXPECT_THAT(NewEvents(), ElementsAre("af_1_MinGameplay"));
    EXPECT_TRUE(m_log.Saw("Idle observed - Resetting non idle gameplay timer"));
}

TEST_F(Attribution, OnlyAFreshOrMigratedYoungInstallUsesTheService)
{
    const auto initialisations = [] {
        return Local().GetOutbox().Read("attribution", "initialise").size();
    };
    // The four runs are launches of one install. Stored values and the outbox carry over, so the
    // numbers compared below are totals over the runs so far: 1, 1, 2 and 2 initialisations.
    RunOnce([&] {
        StartGame();
        ASSERT_TRUE(StepUntil([] { return !Recorded("start").IsNull(); }));
        const Json id = Json::Parse(Recorded("customer_user_id")["id"].AsText());
        std::vector<std::string> keys;
        for (const Json::Member& member : id.Members()) {
            keys.push_back(member.name);
        }
        EXPECT_THAT(keys, UnorderedElementsAre("vendorID", "app_install_id"));
        // As if this install had come from before the service.
        Zuvadiri::Core()->SetBool("migrated_to_appsflyer", false);
    });
    RunOnce([&] {
        StartGame();
        StepSeconds(1);
        EXPECT_EQ(initialisations(), 1u);
        EXPECT_TRUE(m_log.Saw("AppsFlyer shouldInitialise: False"));
        // Set for the next launch, where the total rises to 2. In this run the service stays off.
        Zuvadiri::Core()->SetBool("migrated_to_appsflyer", true);
    });
    RunOnce([&] {
        Launch();
        Local().RemoteConfig().scriptedValues =
            R"({ "CoreSettings": { "appsFlyer": { "systemDisableAfterHours": 24 } } })";
        StartGame();
        EXPECT_EQ(initialisations(), 2u);
        // The service starts behind the consent question's turn in the queue.
        ASSERT_TRUE(StepUntil(
            [] { return Local().GetOutbox().Read("attribution", "start").size() == 2u; }));
        // 25 hours are 90,000,000 milliseconds. Moving the install time back that far puts the
        // next run an hour past the 24-hour limit, while the present run is still within it.
        constexpr int64_t DAY_AND_AN_HOUR = 25 * 3'600'000;
        Zuvadiri::Core()->SetLong(
            "stats_install_time", Time::EpochMilliseconds() - DAY_AND_AN_HOUR);
    });
    RunOnce([&] {
        Launch();
        Local().RemoteConfig().scriptedValues =
            R"({ "CoreSettings": { "appsFlyer": { "systemDisableAfterHours": 24 } } })";
        StartGame();
        StepSeconds(1);
        // Both totals stay at 2, so the last run neither initialises nor starts the service.
        EXPECT_EQ(initialisations(), 2u);
        EXPECT_EQ(Local().GetOutbox().Read("attribution", "start").size(), 2u);
        EXPECT_TRUE(m_log.Saw("disableAfterTime: 24h"));
    });
}

} // namespace
