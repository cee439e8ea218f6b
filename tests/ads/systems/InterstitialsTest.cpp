/*
 * Follows interstitial requests from the question whether one may show, through an optional ad
 * break pop-up and one or two ads, to the callback that ends the request. AskForInterstitial
 * returns "shown" or the cause of the refusal, and m_finished counts the callbacks. Refused
 * requests call back too, so the counts below include them. Most tests switch off the start delay
 * and vary one location called "here". RunClockOn moves the clock in milliseconds to get past
 * cooldowns without playing through them.
 */
#include "ads/game/AdLocations.h"
#include "ads/game/ArcadeIdleInterstitialHandler.h"
#include "ads/systems/AdSystemBase.h"
#include "ads/ui/AdBreakPopup.h"
#include "analytics/crash/FirebaseManager.h"
#include "core/facade/GameCoreAccess.h"
#include "core/popups/PopUpBase.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "framework/bank/BaseBank.h"
#include "support/AdsTest.h"
#include "support/AnalyticsWatch.h"
#include "support/Screenshot.h"
#include "world/events/GameplayEvents.h"

using platform::AdKind;
using platform::AdOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Interstitials : public AdsTest {
protected:
    /// With no start delay. `here` is added to the location "here", and `ads` to the ads section.
    static std::string Settings(std::string_view here = "", std::string_view ads = "")
    {
        // Both insertions continue an object that is already open, so a text that is passed in has
        // to begin with a comma. Doubled braces come out of the formatting as single ones. Two ad
        // units are set up so that the second ad of a double finds one loaded.
        return fmt::format(R"("ads": {{ "interstitial": {{ "startDelay": 0, "startDelayFirst": 0,
            "enableDoubleIntSystem": true, "locations": [
                {{ "location": "here", "canShow": true {} }},
                {{ "location": "interstitial_arcade_idle", "canShow": true }},
                {{ "location": "off", "canShow": false }}] }} {} }},
            "adsMediatorMAX": {{ "waterfallData": {{ "androidPlatform": {{ "interstitial": [
                {{ "adUnit": "a", "enabled": true }}, {{ "adUnit": "b", "enabled": true }}] }} }} }})",
            here, ads);
    }

    void OpenAdBreak(std::string_view options)
    {
        StartAds(Settings(R"(, "enableAdBreakPopup": true)",
            fmt::format(R"(, "adsBreakPopup": {{ {} }})", options)));
        // An odd starting balance, which ExpectAdBreakToHavePaid subtracts again to find the
        // payment.
        Bank()->OverrideMoney(1234);
        // The request already counts as shown while the ad break is still up and the ad itself has
        // yet to start.
        ASSERT_EQ(AskForInterstitial(), "shown");
        StepSeconds(1);
        EXPECT_THAT(ListOverflowingTexts(), IsEmpty());
    }

    // Needs OpenAdBreak first, for the balance and for the single request that it expects to be
    // finished.
    void ExpectAdBreakToHavePaid(int amount)
    {
        StepSeconds(3);
        EXPECT_EQ(Bank()->FetchCurrentMoney() - 1234, amount);
        EXPECT_EQ(m_finished, 1);
        EXPECT_FALSE(IsAdOnScreen(AdKind::INTERSTITIAL));
        EXPECT_FALSE(VXCore::PopUpBase::IsTherePopupActive());
    }

    static Ref<VXGameCore::BaseBank> Bank()
    {
        return VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
    }
};

TEST_F(Interstitials, TheShippedPacingWaitsFiveMinutesAndThenTwo)
{
    constexpr auto RESULTS = AdLocations::Ints::INTERSTITIAL_AFTER_RESULTS;
    // Without settings of its own, this test runs on the shipped ones.
    StartAds();
    // Starting the ads has already used some time, which is taken off so that the question falls
    // at 299 seconds. Two more seconds pass the limit of 300.
    StepSeconds(299 - Time::Real());
    EXPECT_EQ(AskForInterstitial(RESULTS), "START_DELAY");
    StepSeconds(2);
    EXPECT_EQ(AskForInterstitial(RESULTS), "shown");
    ASSERT_TRUE(CloseInterstitial());
    RunClockOn(119'000);
    EXPECT_EQ(AskForInterstitial(RESULTS), "GLOBAL_COOLDOWN");
    // 119 seconds after the close were too few and 121 are enough, which places the cooldown at
    // two minutes.
    RunClockOn(2000);
    EXPECT_TRUE(Ads()->CanShowInterstitialAd(RESULTS));
    // Two refusals and one shown ad. Merely asking whether an ad can show calls nothing back.
    EXPECT_EQ(m_finished, 3);
}

TEST_F(Interstitials, AFinishedOneIsCountedAfterItsCloseInTheCrashLog)
{
    StartAds(Settings());
    ASSERT_TRUE(StepUntil(VXFirebase::FirebaseEvents::IsInitialized));
    ASSERT_EQ(AskForInterstitial(), "shown");
    ASSERT_TRUE(CloseInterstitial());
    const std::string log = Files::Read(m_data.Path() / "logs/game.log").value_or("");
    const size_t finished = log.find("Interstitial Ad - finished event ");
    const size_t counted = log.find("Ad watched, count = 1");
    ASSERT_NE(finished, std::string::npos);
    ASSERT_NE(counted, std::string::npos);
    EXPECT_LT(finished, counted);
    // A line that is missing gives npos, the largest value, so this comparison fails then as well.
    EXPECT_LT(log.find("Interstitial ad finished for Ad unit "), finished);
}

TEST_F(Interstitials, EachRefusalHasItsCauseAndCallsBack)
{
    StartAds(Settings(R"(, "cooldown": 500000)"));
    EXPECT_EQ(AskForInterstitial("off"), "LOCATION_DISABLED");
    EXPECT_EQ(AskForInterstitial("nowhere"), "LOCATION_NOT_FOUND");
    // Takes the error that the unknown location logged, and checks that the disabled one logged
    // none.
    EXPECT_EQ(m_log.TakeErrors("No interstitial ad locations"), 1);

    AskForVideo();
    EXPECT_EQ(AskForInterstitial(), "AD_SHOWING_ALREADY");
    EXPECT_TRUE(Ads()->IsAdShowing());
    ASSERT_TRUE(WatchVideo());
    EXPECT_EQ(AskForInterstitial(), "REWARD_AD_COOLDOWN");

    // Past the wait that follows a rewarded ad.
    RunClockOn(121'000);
    EXPECT_EQ(AskForInterstitial(), "shown");
    // A failed load of the other unit must not end the request whose ad is on screen. The four
    // callbacks so far are the four refusals.
    PlaceholderAds().Interstitial.LoadFailed.Send("b", {});
    EXPECT_EQ(m_finished, 4);
    ASSERT_TRUE(CloseInterstitial());
    RunClockOn(121'000);
    // 121 seconds clear the global cooldown but not the 500 seconds of this location.
    EXPECT_EQ(AskForInterstitial(), "LOCATION_COOLDOWN");
    EXPECT_EQ(m_finished, 6);
}

TEST_F(Interstitials, OneThatFailsOrNeverReportsBackEndsItsRequest)
{
    StartAds(Settings());
    PlaceholderAds().interstitialScript.show = AdOutcome::FAILURE;
    AskForInterstitial();
    Step(4);
    EXPECT_EQ(m_finished, 1);

    PlaceholderAds().interstitialScript.show = AdOutcome::SILENCE;
    AskForInterstitial();
    // An ad that stays silent holds its request open, until the player taps the button that clears
    // it.
    StepSeconds(2.5f);
    EXPECT_EQ(m_finished, 1);
    Finger().Tap("#ClearAd");
    StepSeconds(1);
    EXPECT_EQ(m_finished, 2);
    EXPECT_FALSE(Ads()->IsAdShowing());
}

TEST_F(Interstitials, ADoubleCallsBackAfterTheSecondAndHasNoThird)
{
    StartAds(Settings(R"(, "probability": 2, "cooldown": -1)"));
    AskForInterstitial();
    ASSERT_TRUE(CloseInterstitial());
    // The first close must not call back, or the game would go on with another ad still to come.
    EXPECT_EQ(m_finished, 0);
    ASSERT_TRUE(CloseInterstitial());
    EXPECT_EQ(m_finished, 1);
    EXPECT_FALSE(Ads()->IsAdShowing());
}

TEST_F(Interstitials, EveryDoubleOfARunShowsTwoAdsEachWithItsOwnId)
{
    StartAds(Settings(R"(, "probability": 2, "cooldown": -1)"));
    const AnalyticsWatch analytics;
    for (int request = 1; request <= 3; ++request) {
        // Gets past the global cooldown, and the seconds after it give both units time to load
        // again.
        RunClockOn(121'000);
        StepSeconds(3);
        ASSERT_EQ(AskForInterstitial(), "shown") << request;
        EXPECT_TRUE(CloseInterstitial()) << request;
        EXPECT_TRUE(CloseInterstitial()) << request;
        EXPECT_EQ(m_finished, request);
    }
    EXPECT_THAT(analytics.Values("no_fill", "app_ad_rejection_cause_mediator"), IsEmpty());
    std::vector<std::string> shown;
    for (const VXCore::Hashtable& event : analytics.Named("ad_interstitial")) {
        if (event.Get("app_ad_type") == "shown") {
            shown.push_back(event.Get("app_ad_unique_id").ToString());
        }
    }
    // Three requests with two ads each. A set drops repeats, so equal sizes mean that no id was
    // used twice.
    EXPECT_EQ(shown.size(), 6u);
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), shown.size())
        << testing::PrintToString(shown);
}

TEST_F(Interstitials, TheirRollsAndIdsDrawNothingFromTheGamesChance)
{
    StartAds(Settings(R"(, "probability": 0.5, "cooldown": -1)"));
    Random::Seed(5);
    // The first draw after seeding is noted and the seed set again. If the ads took even one
    // number from the game's generator, the draw at the end would differ.
    const uint32_t expected = Random::Bits();
    Random::Seed(5);
    EXPECT_NE(
        VXAds::AdSystemBase::GenerateUniqueAdId("a"), VXAds::AdSystemBase::GenerateUniqueAdId("a"));
    AskForInterstitial();
    // The roll decides between one ad and two, so this closes however many come.
    while (CloseInterstitial()) { }
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(Random::Bits(), expected);
}

TEST_F(Interstitials, ADoubleWithAnAdBreakBeforeEachIsStillTwoAds)
{
    StartAds(Settings(R"(, "probability": 2, "cooldown": -1, "enableAdBreakPopup": true)"));
    AskForInterstitial();
    int shown = 0;
    // The bound of 4 ends the loop even if ads kept coming, and the count then shows how many
    // there were.
    while (shown < 4 && m_finished == 0 && CloseInterstitial()) {
        ++shown;
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(m_finished, 1);
    StepSeconds(5);
    EXPECT_FALSE(IsAdOnScreen(AdKind::INTERSTITIAL));
}

TEST_F(Interstitials, ADoubleShowsItsSecondAtALocationWithACooldown)
{
    // The first ad starts the location's cooldown of 500 seconds, which must hold back the next
    // request but not the second half of this one.
    StartAds(Settings(R"(, "probability": 2, "cooldown": 500000)"));
    AskForInterstitial();
    ASSERT_TRUE(CloseInterstitial());
    EXPECT_EQ(m_finished, 0);
    ASSERT_TRUE(CloseInterstitial());
    EXPECT_EQ(m_finished, 1);
    RunClockOn(121'000);
    EXPECT_EQ(AskForInterstitial(), "LOCATION_COOLDOWN");
}

TEST_F(Interstitials, WhatTheCallbackOfARefusedSecondAsksForKeepsTheGlobalCooldown)
{
    // With one unit, the second finds nothing loaded yet.
    StartAds(R"("ads": { "interstitial": { "startDelay": 0, "startDelayFirst": 0,
            "enableDoubleIntSystem": true, "locations": [
                { "location": "here", "canShow": true, "probability": 2 },
                { "location": "interstitial_arcade_idle", "canShow": true }] } },
        "adsMediatorMAX": { "waterfallData": { "androidPlatform": { "interstitial": [
            { "adUnit": "a", "enabled": true }] } } })");
    // Stays empty if the callback never runs, so the comparison below also proves that it did.
    std::optional<std::string> nestedCause;
    Vexmoor::ShowInterstitialAd(
        "here", [&] { nestedCause = AskForInterstitial("interstitial_arcade_idle"); });
    ASSERT_TRUE(CloseInterstitial());
    EXPECT_EQ(nestedCause, "GLOBAL_COOLDOWN");
    EXPECT_FALSE(IsAdOnScreen(AdKind::INTERSTITIAL));
}

TEST_F(Interstitials, AdaptivePacingWalksTheThresholdsAndRefusesWithoutAny)
{
    StartAds(Settings(R"(, "impressionsThreshold": [0.5, 1, 1.5])",
        R"(, "enableMetricAdaptiveAdSystem": true, "playerAdScore": {
            "coefficients": [{ "metric": "larv", "weight": 1, "relativeWeight": 1 }] })"));
    // Each approval moves on to the next threshold. The score passes 0.5 and 1 but not 1.5, and a
    // refusal leaves the location at 1.5, so the fourth question fails as well.
    for (const bool isAllowed : { true, true, false, false }) {
        EXPECT_EQ(Ads()->CanShowInterstitialAd("here"), isAllowed);
    }
    EXPECT_EQ(AskForInterstitial(), "PAS_VALUE_IS_SMALLER");
    // This location has no thresholds of its own and is refused rather than let through.
    EXPECT_EQ(AskForInterstitial("interstitial_arcade_idle"), "PLAYER_AD_SCORE_SETTINGS_MISSING");
}

TEST_F(Interstitials, TheShopAsksWhenItBecomesActive)
{
    StartAds(Settings());
    // The handler has to exist before the event is sent, since it is the one that asks for the ad.
    SceneObject::Create("Shop")->AddComponent<ArcadeIdleInterstitialHandler>();
    GameplayEvents::SendArcadeIdleActivatedEvent();
    EXPECT_TRUE(CloseInterstitial());
}

TEST_F(Interstitials, TheAdBreakStartsTheAdByItselfAndPays)
{
    OpenAdBreak("");
    SaveScreenshot("ads-break");
    // Nothing was tapped: the ad break has run out and started the ad itself.
    ASSERT_TRUE(CloseInterstitial());
    ExpectAdBreakToHavePaid(120);
}

TEST_F(Interstitials, AnAdBreakThatWasCutShortStartsNothing)
{
    OpenAdBreak("");
    // A new request cuts the ad break short even though its own location is disabled. It has no
    // callback that counts, so the one expected below belongs to the ad break, which pays nothing.
    Vexmoor::ShowInterstitialAd("off");
    ExpectAdBreakToHavePaid(0);
}

TEST_F(Interstitials, TheAdBreaksVideoPaysMoreInPlaceOfTheInterstitial)
{
    OpenAdBreak(R"("enableRVOption": true)");
    // One second in, the way out is still hidden. It can be reached 2.5 seconds later.
    EXPECT_FALSE(Scenes::FindObject("#NoThanks")->IsActive());
    StepSeconds(2.5f);
    EXPECT_TRUE(Finger::CanReach(Scenes::FindObject("#NoThanks")));
    SaveScreenshot("ads-break-video");
    Finger().Tap("#WatchInstead");
    ASSERT_TRUE(WatchVideo());
    // The video pays 250 where the interstitial paid 120, and no interstitial may follow it.
    ExpectAdBreakToHavePaid(250);
}

TEST_F(Interstitials, AnAdBreakWithAVideoButNoRewardOffersToContinue)
{
    OpenAdBreak(R"("enableRVOption": true, "noRewardOffered": true)");
    // With no reward on offer, this button only goes on to the interstitial.
    Finger().Tap("#Collect");
    ASSERT_TRUE(CloseInterstitial());
    ExpectAdBreakToHavePaid(0);
}

TEST_F(Interstitials, AskingAgainWhileTheAdIsUpOpensNoMoreAdBreaks)
{
    StartAds(Settings(R"(, "enableAdBreakPopup": true, "cooldown": -1)"));
    AskForInterstitial();
    ASSERT_TRUE(StepUntil([] { return IsAdOnScreen(AdKind::INTERSTITIAL); }));
    // Game time stands still while an ad is up, and must do so through all the rounds below.
    const double frozenAt = Time::Now();
    for (int round = 0; round < 5; ++round) {
        // Back after an hour, the remote settings are fetched again and the ads load anew.
        Engine::Get().SetFocus(false);
        Step();
        RunClockOn(61 * 60'000);
        Engine::Get().SetFocus(true);
        StepSeconds(1);
        EXPECT_EQ(AskForInterstitial(), "AD_SHOWING_ALREADY");
        StepSeconds(3);
        // A refused request must not open another ad break behind the ad, where they would pile up
        // round by round.
        EXPECT_LE(Scenes::FindComponents<VXAds::AdBreakPopup>().size(), 1);
    }
    EXPECT_EQ(m_finished, 6);
    EXPECT_EQ(Time::Now(), frozenAt);

    ASSERT_TRUE(CloseInterstitial());
    StepSeconds(1);
    // Closing the ad sets the game going again, and after the cooldown a new request succeeds, so
    // the repeated asking has left nothing blocked.
    EXPECT_GT(Time::Now(), frozenAt);
    EXPECT_FALSE(VXCore::PopUpBase::IsTherePopupActive());
    RunClockOn(121'000);
    EXPECT_EQ(AskForInterstitial(), "shown");
}

} // namespace
