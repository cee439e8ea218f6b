/*
 * Tests how the ads start and keep themselves loaded: consent on the way in, growing waits after
 * failed loads, the banner and the native ad view. Placeholder ads stand in for the mediation, and
 * their scripts decide whether a load succeeds. Scripts are changed after StartAds, so the ads
 * begin normally and fail only from then on. Time is stepped by hand, which lets a test cover
 * minutes of retries.
 */
#include "ads/manager/AdsInterface.h"
#include "ads/providers/AdsProviderBase.h"
#include "ads/ui/AdWidgets.h"
#include "analytics/consent/GDPREvents.h"
#include "analytics/consent/StoredConsent.h"
#include "engine/ui/RectTransform.h"
#include "support/AdsTest.h"

using testing::ElementsAre;

namespace {

using AdsStart = AdsTest;

// False as well when the banner has not been created yet.
bool IsBannerOnScreen()
{
    const auto banner = PlaceholderAds().FindBanner("brassholt-android-banner");
    return banner && banner->IsOnScreen();
}

TEST_F(AdsStart, TheMediationHasTheStoredConsentWhenItStartsAndHearsOfChanges)
{
    Boot();
    EXPECT_EQ(VXGDPR::FindStoredConsent(), std::nullopt);
    // Saved before StartGame, and the listener below is also in place by then, since the value
    // wanted is the one the mediation holds at the moment it starts.
    Vexmoor::SetBool(VXGDPR::AGREED_KEY, true, VXGDPR::CONSENT_ID);
    std::optional<bool> consentAtStart;
    PlaceholderAds().Started.Subscribe(
        &m_owner, [&](const auto&) { consentAtStart = PlaceholderAds().GetUserConsent(); });
    StartGame();
    ASSERT_TRUE(WaitForAds());
    EXPECT_EQ(consentAtStart, true);

    Vexmoor::SetBool(VXGDPR::AGREED_KEY, false, VXGDPR::CONSENT_ID);
    // A later change reaches the mediation through this event, without a restart.
    VXGDPR::GDPREvents::GDPRCanTrackEvent.Send(false);
    EXPECT_EQ(PlaceholderAds().GetUserConsent(), false);
}

TEST_F(AdsStart, FailedLoadsAreRetriedEverMoreSlowly)
{
    StartAds();
    PlaceholderAds().rewardedScript.load = platform::AdOutcome::FAILURE;
    // The video loaded before the script changed can still be watched. Using it up calls for a new
    // load, which is the first to fail.
    AskForVideo();
    ASSERT_TRUE(WatchVideo());

    std::vector<int> waits;
    float last = Time::Now();
    VXAds::AdsProviderBase::OnRewardedAdLoadEvent.Subscribe(&m_owner, [&] {
        // The exchange hands back the time of the previous load and stores the current one, so
        // each entry is the gap between two loads. Rounding absorbs the odd frames.
        waits.push_back(Maths::RoundToInt(Time::Now() - std::exchange(last, Time::Now())));
    });
    // The seven waits add up to 190 seconds. An eighth would end at 254, well after this.
    StepSeconds(195);
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));
}

TEST_F(AdsStart, TheBannerShowsOnlyWhileWantedAndBelowTheInterface)
{
    StartAds();
    EXPECT_FALSE(IsBannerOnScreen());
    Vexmoor::EnableBannerAds(true);
    Step(5);
    ASSERT_TRUE(IsBannerOnScreen());
    const Ref<SceneObject> strip = Scenes::FindObject("#Strip");
    // Screen heights count from the bottom: the strip ends at or under the banner height, and the
    // Hud begins there.
    EXPECT_LE(RectTransform::Of(strip)->GetScreenRect().max.y, Ads()->GetBannersHeight());
    EXPECT_NEAR(Get<RectTransform>("Hud")->GetScreenRect().min.y, Ads()->GetBannersHeight(), 0.1f);

    // A fullscreen ad from any sender hides the banner, not just one of our own.
    VXAds::AdEvents::OnFullscreenAdStartedEvent.Send("another provider");
    EXPECT_FALSE(IsBannerOnScreen());
    VXAds::AdEvents::OnFullscreenAdFinishedEvent.Send(VXAds::AdType::REWARD);
    EXPECT_TRUE(StepUntil(IsBannerOnScreen, 60));

    Vexmoor::EnableBannerAds(false);
    // As long as the banner was given to come back above, so a late return would show up here.
    StepSeconds(60);
    EXPECT_FALSE(IsBannerOnScreen());
}

TEST_F(AdsStart, TheBannersRetryWaitStopsGrowingAtItsLimit)
{
    // The setting is in milliseconds, while the log below reports seconds.
    StartAds(R"("ads": { "maxBannerReloadTime": 100000 })");
    PlaceholderAds().bannerScript.load = platform::AdOutcome::FAILURE;
    Vexmoor::EnableBannerAds(true);
    // Waits of 10, 20, 40, 80 and then 100 seconds.
    for (int second = 0; second < 3600; ++second) {
        // Frames of one second pass a whole hour, long enough to reach the limit many times over.
        Engine::Get().RunFrame(1);
    }
    EXPECT_TRUE(m_log.Saw("Wait LoadBanner() - reloadTime: 80"));
    EXPECT_TRUE(m_log.Saw("Wait LoadBanner() - reloadTime: 100"));
    EXPECT_FALSE(m_log.Saw("Wait LoadBanner() - reloadTime: 160"));

    PlaceholderAds().bannerScript.load = platform::AdOutcome::SUCCESS;
    // A wait may just have begun, so the next try can be up to 100 seconds away.
    EXPECT_TRUE(StepUntil(IsBannerOnScreen, 100));
}

TEST_F(AdsStart, ANativeAdThatNobodyServesCallsBack)
{
    StartAds();
    Ads()->ShowNativeAd("here", {}, [this] { ++m_finished; });
    // No frame has passed since the request, so the callback ran before ShowNativeAd returned.
    EXPECT_EQ(m_finished, 1);
}

// No provider serves native ads yet; the view that one would fill is the project's, and stays
// hidden until then.
TEST_F(AdsStart, TheProjectHandsTheNativeSystemAHiddenStandInView)
{
    StartAds();
    const auto ads = Scenes::FindComponent<VXAds::AdsInterface>(Inactive::INCLUDE);
    ASSERT_TRUE(ads);
    const Ref<SceneObject> view = ads->GetNativeView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->GetComponent<VXAds::FakeNativeAdView>());
    EXPECT_FALSE(view->IsActiveInHierarchy());
}

} // namespace
