/*
 * Drives requests for rewarded videos against a scripted ad provider and checks what the caller is
 * told when each one ends. A test sets how loads and shows will turn out, starts the ads, asks for
 * a video and then moves time forward, so that the answers collect in m_results or in a local
 * callback. Provider behaviours that need only one request share a test body and come from a
 * table. The later tests cover requests that overlap or follow one another, a lost network, the
 * blocker's spinner and the revenue event. Changing the script midway affects the loads and shows
 * made after it.
 */
#include "ads/ui/RewardAdBlocker.h"
#include "core/popups/PopUpBase.h"
#include "core/ui/LoadingSpinnerWidget.h"
#include "support/AdsTest.h"
#include "support/AnalyticsWatch.h"
#include "support/Screenshot.h"

using platform::AdOutcome;
using testing::ElementsAre;
using testing::IsEmpty;
using VXAds::VideoResult;
using VXCore::PopUpBase;

namespace {

void Watch()
{
    EXPECT_TRUE(WatchVideo());
}

void Skip()
{
    EXPECT_TRUE(SkipVideo());
}

// One row of the table: the provider's answers to a load and a show, settings for StartAds, what
// happens after the request, and the one result expected. The defaults describe a provider that
// loads and shows, so a row names only what departs from that.
struct Behaviour {
    std::string name;
    VideoResult result;
    AdOutcome load = AdOutcome::SUCCESS;
    AdOutcome show = AdOutcome::SUCCESS;
    std::string settings {};
    Callback play {};
};

// Sends the provider's reward event directly, with no video needed on screen, so a test decides
// when the reward comes relative to the close.
void ReportLateReward()
{
    PlaceholderAds().Rewarded.ReceivedReward.Send("unit", {}, {});
}

const Behaviour BEHAVIOURS[] {
    { .name = "Watched", .result = VideoResult::Finished, .play = Watch },
    { .name = "Skipped", .result = VideoResult::Skipped, .play = Skip },
    { .name = "SkippedWhileGameTimeStands",
        .result = VideoResult::Skipped,
        .play =
            [] {
                // The skip has to be answered while scaled time stands still, so this row fails if
                // ending a request waits on scaled time.
                Time::SetScale(0);
                Skip();
            } },
    { .name = "RewardedJustAfterClosing",
        .result = VideoResult::Finished,
        .play =
            [] {
                // The close comes first and the reward 0.3 seconds later, yet Finished is
                // expected. A close without a reward therefore must not be settled as Skipped at
                // once.
                PlaceholderAds().GetShowingAd()->Close();
                StepSeconds(0.3f);
                ReportLateReward();
            } },
    { .name = "NoFill", .result = VideoResult::Failed, .load = AdOutcome::FAILURE },
    { .name = "NoFillAndNoBlocker",
        .result = VideoResult::Failed,
        .load = AdOutcome::FAILURE,
        .settings =
            R"("ads": { "rewardAds": { "rewardAdBlockerSettings": { "enabled": false } } })" },
    { .name = "LoadsBehindTheBlocker",
        .result = VideoResult::Finished,
        .load = AdOutcome::FAILURE,
        .play =
            [] {
                // The first load was refused, so the blocker is up. The row makes no load of its
                // own, so it passes only if the waiting request tries again and meets the new
                // script.
                PlaceholderAds().rewardedScript.load = AdOutcome::SUCCESS;
                StepSeconds(1);
                SaveScreenshot("ads-blocker");
                ASSERT_TRUE(StepUntil([] { return IsAdOnScreen(platform::AdKind::REWARDED); }));
                Step(2);
                EXPECT_TRUE(VXCore::Zuvadiri::Ads()->IsAdShowing());
                Watch();
            } },
    { .name = "LoadsWhenTheBlockerHasFinished",
        .result = VideoResult::Failed,
        .load = AdOutcome::SILENCE,
        .play =
            [] {
                // The ad arrives 3.3 seconds after the request. The four-second test below finds a
                // request still unanswered at 3.9 seconds, so the ad is here before the answer is
                // given, and the answer must still be Failed.
                StepSeconds(3.3f);
                PlaceholderAds().rewardedScript.load = AdOutcome::SUCCESS;
                PlaceholderAds().Load(platform::AdKind::REWARDED, "brassholt-android-reward");
            } },
    { .name = "FailsToShow", .result = VideoResult::Failed, .show = AdOutcome::FAILURE },
    { .name = "FailsForWantOfANetwork",
        .result = VideoResult::FailedNoInternet,
        .show = AdOutcome::SILENCE,
        .play = [] { PlaceholderAds().Rewarded.DisplayFailed.Send("unit", { .code = 520 }, {}); } },
    { .name = "NeverReportsBack",
        .result = VideoResult::Finished,
        .show = AdOutcome::SILENCE,
        .play =
            [] {
                // The clear control cannot be reached after 1.2 seconds but can be tapped at 2.2.
                // The tap ends a show on which the provider never reported, and the player is
                // given the benefit of it: Finished.
                StepSeconds(1.2f);
                EXPECT_FALSE(Finger::CanReach(Scenes::FindObject("#ClearAd")));
                StepSeconds(1);
                SaveScreenshot("ads-clear");
                Finger().Tap("#ClearAd");
            } },
};

class ProviderBehaviours : public AdsTest, public testing::WithParamInterface<Behaviour> { };
using RewardVideos = AdsTest;

// Scripts are set before StartAds so that loads made during the start already follow the row.
TEST_P(ProviderBehaviours, EndTheRequestOnceAndLeaveTheGameRunning)
{
    PlaceholderAds().rewardedScript.load = GetParam().load;
    PlaceholderAds().rewardedScript.show = GetParam().show;
    StartAds(GetParam().settings);
    AskForVideo();
    CallIfSet(GetParam().play);
    // Six seconds outlast the blocker's four, so a second answer to the same request would be in
    // m_results by now and would break the one-element match.
    StepSeconds(6);

    EXPECT_THAT(m_results, ElementsAre(GetParam().result));
    EXPECT_FALSE(Ads()->IsAdShowing());
    EXPECT_FALSE(Engine::Get().IsFrozen());
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(RewardVideos, ProviderBehaviours, testing::ValuesIn(BEHAVIOURS),
    [](const auto& row) { return row.param.name; });

TEST_F(RewardVideos, TheShortcutPaysOnlyForAWatchedVideoAndExplainsFailures)
{
    StartAds();
    AnalyticsWatch analytics;
    // Gathers a plus for a paid video and a minus for a failure, so one string shows both the
    // number and the order of the callbacks.
    std::string outcomes;
    const auto ask = [&] {
        Vexmoor::ShowRewardAd("video", [&] { outcomes += "+"; }, [&] { outcomes += "-"; });
    };
    ask();
    Watch();
    ask();
    Skip();
    EXPECT_EQ(outcomes, "+-");
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    EXPECT_THAT(analytics.Values("ad_reward", "app_ad_type"),
        ElementsAre("shown", "rewarded", "shown", "skipped"));

    // Without a network the failure callback waits for the player: a second later the string is
    // still "+-", and the minus is added only after the button is tapped.
    platform::LocalPlatform::Get().Network().SetReachable(false);
    ask();
    StepSeconds(1);
    EXPECT_EQ(outcomes, "+-");
    Finger().Tap("#Panel/Button");
    StepSeconds(1);
    EXPECT_EQ(outcomes, "+--");

    platform::LocalPlatform::Get().Network().SetReachable(true);
    // A failed show is different: the callback has run within three steps while the popup that
    // explains it is still open.
    PlaceholderAds().rewardedScript.show = AdOutcome::FAILURE;
    ask();
    Step(3);
    EXPECT_EQ(outcomes, "+---");
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
}

TEST_F(RewardVideos, ARewardThatCameTooLateDoesNotPayForTheNextVideo)
{
    StartAds();
    AskForVideo();
    Skip();
    // The first request has already been answered as Skipped. If this reward were kept, the second
    // skipped video would be taken for a watched one.
    ReportLateReward();
    AskForVideo();
    Skip();
    EXPECT_THAT(m_results, ElementsAre(VideoResult::Skipped, VideoResult::Skipped));
}

TEST_F(RewardVideos, ARequestMadeInsideACallbackIsAnswered)
{
    StartAds();
    // The second request is made while the first is still being answered. The outer callback drops
    // its own result, so m_results holds just the inner one.
    Ads()->ShowRewardAd("first", [this](VideoResult) { AskForVideo(); });
    Watch();
    Watch();
    EXPECT_THAT(m_results, ElementsAre(VideoResult::Finished));
}

TEST_F(RewardVideos, ASecondRequestTakesOverTheBlockerAndItsFourSeconds)
{
    PlaceholderAds().rewardedScript.load = AdOutcome::SILENCE;
    StartAds();
    // The second request replaces this one, so its callback must not run, not even with a failure.
    Ads()->ShowRewardAd("first", [](VideoResult) { FAIL(); });
    StepSeconds(2);
    AskForVideo();
    // This is 5.9 seconds after the first request but 3.9 after the second, so an answer here
    // would mean the old wait was still running. Another 0.2 seconds makes 4.1, and Failed is due.
    // The single popup shows that the blocker is shared and not stacked.
    StepSeconds(3.9f);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    EXPECT_THAT(m_results, IsEmpty());
    StepSeconds(0.2f);
    EXPECT_THAT(m_results, ElementsAre(VideoResult::Failed));
}

TEST_F(RewardVideos, TheBlockerTurnsItsSpinnerForAsLongAsItWaits)
{
    PlaceholderAds().rewardedScript.load = AdOutcome::FAILURE;
    StartAds();
    // Each attempt is refused, or never answered.
    for (const AdOutcome load : { AdOutcome::FAILURE, AdOutcome::SILENCE }) {
        SCOPED_TRACE(static_cast<int>(load));
        PlaceholderAds().rewardedScript.load = load;
        // Starts as true so that the check after the loop's wait also fails if the callback does
        // not run.
        bool wasShownAtTheEnd = true;
        Ref<VXCore::LoadingSpinnerWidget> spinner;
        Ads()->ShowRewardAd("video", [&](VideoResult result) {
            EXPECT_EQ(result, VideoResult::Failed);
            // Read inside the callback, because the spinner has to be hidden by the time the
            // caller is told and not merely once the popup has closed.
            wasShownAtTheEnd = spinner && spinner->GetObject()->IsActive();
        });
        StepSeconds(1);
        spinner = Scenes::FindComponent<VXCore::LoadingSpinnerWidget>();
        ASSERT_TRUE(spinner);
        EXPECT_TRUE(spinner->GetObject()->IsActiveInHierarchy());
        // Ties the spinner to the blocker, so one that belongs to another screen cannot satisfy
        // the test.
        EXPECT_TRUE(spinner->GetObject()->IsWithin(
            Scenes::FindComponent<VXAds::RewardAdBlocker>()->GetObject()));

        ASSERT_TRUE(StepUntil([] { return !PopUpBase::IsTherePopupActive(); }, 6));
        EXPECT_FALSE(wasShownAtTheEnd);
    }

    // The last part ends the wait with an ad instead of a timeout. The spinner must be gone while
    // the video is on screen.
    PlaceholderAds().rewardedScript.load = AdOutcome::FAILURE;
    AskForVideo();
    StepSeconds(1);
    ASSERT_TRUE(Scenes::FindComponent<VXCore::LoadingSpinnerWidget>());
    // The silent load above never ends, so another is made.
    PlaceholderAds().rewardedScript.load = AdOutcome::SUCCESS;
    PlaceholderAds().Load(platform::AdKind::REWARDED, "brassholt-android-reward");
    ASSERT_TRUE(StepUntil([] { return IsAdOnScreen(platform::AdKind::REWARDED); }));
    Step(2);
    EXPECT_FALSE(Scenes::FindComponent<VXCore::LoadingSpinnerWidget>());
    Watch();
}

TEST_F(RewardVideos, RevenueBelongsToTheUnitThatWasShown)
{
    // The unit "off" has by far the highest price but is disabled in the settings below, so a
    // payment of 9 would mean the switch was ignored.
    PlaceholderAds().rewardedScript.revenueOfUnit = { { "a", 0.01 }, { "b", 0.02 }, { "off", 9 } };
    StartAds(R"("adsMediatorMAX": { "waterfallData": { "enableMultipleWaterfalls": true,
        "androidPlatform": { "reward": [{ "adUnit": "a", "enabled": true },
            { "adUnit": "off", "enabled": false }, { "adUnit": "b", "enabled": true }] } } })");
    std::vector<double> paid;
    VXAds::AdEvents::OnMediatorRevenuePaidEvent.Subscribe(
        &m_owner, [&](const auto& impression) { paid.push_back(*impression.revenue); });

    // A dearer ad arrives between the show and the payment.
    PlaceholderAds().rewardedScript.revenueOfUnit["a"] = 0.5;
    PlaceholderAds().Load(platform::AdKind::REWARDED, "a");
    AskForVideo();
    Watch();
    AskForVideo();
    Watch();
    // The first video pays 0.02, the price of b, although a load of a at 0.5 was requested just
    // before it. The second pays 0.5. Paying by the dearest loaded ad would have given 0.5 first.
    EXPECT_THAT(paid, ElementsAre(0.02, 0.5));
}

} // namespace
