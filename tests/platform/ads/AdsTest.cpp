#include "engine/base/Time.h"
#include "support/Finger.h"
#include "support/PlatformTest.h"
#include "support/Screenshot.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Ads : public PlatformTest, public Tracked {
protected:
    Ads()
    {
        for (AdCallbacks* format : { &m_ads.Interstitial, &m_ads.Rewarded, &m_ads.Banner }) {
            Listen(format->Loaded, "loaded");
            Listen(format->Displayed, "displayed");
            Listen(format->ReceivedReward, "reward");
            Listen(format->Hidden, "hidden");
            format->RevenuePaid.Subscribe(this, [this](const auto&, const AdInfo& info) {
                Note(info.revenue > 0 ? "paid" : "unpaid");
            });
            // Load and display failures pass different arguments after the error. The trailing
            // pack swallows them, so one lambda serves both events as long as the error comes
            // second.
            const auto noteError = [this](const auto&, const AdError& error, const auto&...) {
                Note(error.codeName);
            };
            format->LoadFailed.Subscribe(this, noteError);
            format->DisplayFailed.Subscribe(this, noteError);
        }
        // The button sits on a canvas with a high sorting order, so a full-screen ad has to come
        // out above even that. Its place at the bottom also lets a bottom banner cover it.
        LoadObjects(
            R"([{ "components": { "Canvas": { "sortingLayer": "IDFAPopUp", "sortingOrder": 999 } },
            "children": [{ "name": "Game", "template": "Prefabs/UI/Button", "with": { "anchor": "BOTTOM" } }] }])");
    }

    // Keeps the bare pointer, so the name must outlive the subscription; the string literals
    // passed above do.
    void Listen(auto& event, const char* name)
    {
        event.Subscribe(this, [this, name](const auto&...) { Note(name); });
    }

    // The frozen state is recorded as the event arrives, since by the time a test reads the list
    // the engine may be running again.
    void Note(const std::string& name)
    {
        m_heard.push_back(m_engine.IsFrozen() ? name + " frozen" : name);
    }

    // Steps four frames first, so that answers still on their way get in, then hands over the list
    // and leaves it empty. Those frames also move a showing ad along.
    std::vector<std::string> TakeHeard()
    {
        Step(4);
        return std::exchange(m_heard, {});
    }

    // Expects an empty list, a reachable network and a load scripted to succeed. The last check
    // reads the list directly, because TakeHeard would step frames and let the display events in;
    // Show itself must raise nothing before it returns.
    void LoadAndShow(AdKind kind)
    {
        m_ads.Load(kind, "unit");
        EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
        EXPECT_TRUE(m_ads.IsReady(kind, "unit"));
        m_ads.Show(kind, "unit", "shop");
        EXPECT_FALSE(m_ads.IsReady(kind, "unit"));
        EXPECT_THAT(m_heard, IsEmpty());
    }

    static bool IsGameReachable() { return Finger::CanReach(Scenes::FindObject("#Game")); }

    LocalAds& m_ads = Local().Ads();
    std::vector<std::string> m_heard;
};

TEST_F(Ads, RewardedVideoFreezesAndCoversTheGameThenPaysBeforeItIsHidden)
{
    LoadAndShow(AdKind::REWARDED);
    const double start = Time::PreciseNow();
    StepSeconds(1.5f);
    SaveScreenshot("rewarded_ad");
    EXPECT_THAT(ListOverflowingTexts(), IsEmpty());
    EXPECT_FALSE(IsGameReachable());
    // The game's clock stands still although 1.5 seconds were stepped, while the ad's own
    // countdown goes on: after 3 seconds in all it has paid and closed.
    EXPECT_EQ(Time::PreciseNow(), start);

    StepSeconds(1.5f);
    EXPECT_THAT(
        TakeHeard(), ElementsAre("displayed frozen", "paid frozen", "reward frozen", "hidden"));
    EXPECT_GT(Time::PreciseNow(), start);
    EXPECT_TRUE(IsGameReachable());
}

TEST_F(Ads, SkippingForfeitsTheRewardAndTheNextAdCanFollow)
{
    // The second round shows that a skipped ad leaves nothing behind to block the next. Four
    // seconds outlast a full rewarded ad, so a reward that was merely late would be heard too.
    for (int round = 0; round < 2; ++round) {
        LoadAndShow(AdKind::REWARDED);
        Step();
        Finger().Tap("#Close");
        StepSeconds(4);
        EXPECT_THAT(TakeHeard(), ElementsAre("displayed frozen", "paid frozen", "hidden"));
    }
}

TEST_F(Ads, InterstitialCanBeClosedOnlyAfterTwoSecondsAndAdmitsNoSecondAd)
{
    m_ads.Load(AdKind::REWARDED, "other");
    // Drops the "loaded" of the other ad, which would otherwise break the exact match in
    // LoadAndShow.
    TakeHeard();
    LoadAndShow(AdKind::INTERSTITIAL);
    m_ads.Show(AdKind::REWARDED, "other", "");
    // Just short of two seconds Close must still refuse. The ten seconds after that show that an
    // interstitial stays until it is tapped away.
    StepSeconds(1.9f);
    EXPECT_FALSE(m_ads.GetShowingAd()->Close());
    StepSeconds(10);
    SaveScreenshot("interstitial_ad");
    Finger().Tap("#Close");
    EXPECT_THAT(TakeHeard(),
        ElementsAre(
            "displayed frozen", "paid frozen", "FullscreenAdAlreadyShowing frozen", "hidden"));
}

TEST_F(Ads, FailuresAreAnsweredAndLeaveTheGameRunning)
{
    m_ads.Show(AdKind::REWARDED, "unit", "");
    EXPECT_THAT(TakeHeard(), ElementsAre("FullscreenAdNotReady"));

    // Only the display is scripted to fail, so loading still succeeds in LoadAndShow. The error
    // arrives without "frozen", which proves the engine wasn't left stopped.
    m_ads.rewardedScript.show = AdOutcome::FAILURE;
    LoadAndShow(AdKind::REWARDED);
    EXPECT_THAT(TakeHeard(), ElementsAre("AdDisplayFailed"));

    // SILENCE expects an empty list: no answer comes at all. In the last row the load is scripted
    // to succeed, yet the missing network decides the outcome.
    const std::tuple<AdOutcome, bool, std::vector<std::string>> loads[] {
        { AdOutcome::FAILURE, true, { "NoFill" } },
        { AdOutcome::SILENCE, true, {} },
        { AdOutcome::SUCCESS, false, { "NoNetwork" } },
    };
    for (const auto& [outcome, isReachable, expected] : loads) {
        m_ads.rewardedScript.load = outcome;
        Local().Network().SetReachable(isReachable);
        m_ads.Load(AdKind::REWARDED, "unit");
        EXPECT_EQ(TakeHeard(), expected);
        EXPECT_FALSE(m_ads.IsReady(AdKind::REWARDED, "unit"));
    }
}

TEST_F(Ads, BannerPaysOnlyOnScreenAndCanBeMovedHiddenAndDestroyed)
{
    m_ads.CreateBanner("unit", BannerPosition::BOTTOM_CENTER);
    // Forty seconds off screen earn nothing. Once shown, the banner pays at once, and within 31
    // seconds it loads and pays one more time.
    StepSeconds(40);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
    EXPECT_TRUE(IsGameReachable());

    m_ads.ShowBanner("unit");
    StepSeconds(31);
    SaveScreenshot("banner_ad");
    EXPECT_THAT(TakeHeard(), ElementsAre("paid", "loaded", "paid"));
    EXPECT_FALSE(IsGameReachable());

    m_ads.UpdateBannerPosition("unit", BannerPosition::TOP_CENTER);
    Step(2);
    EXPECT_NEAR(Finger::PositionOf(Scenes::FindObject("#Strip")).y, 927.5f, 1);
    m_ads.HideBanner("unit");
    Step(2);
    EXPECT_FALSE(Scenes::FindObject("#Strip"));

    // Destroys the banner from inside its own Loaded event. The fixture's listener still notes
    // "loaded", but no "paid" may follow, although ShowBanner had already been called.
    m_ads.Banner.Loaded.Subscribe(
        this, [this](const auto& unit, const auto&) { m_ads.DestroyBanner(unit); });
    m_ads.CreateBanner("unwanted", BannerPosition::BOTTOM_CENTER);
    m_ads.ShowBanner("unwanted");
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
}

TEST_F(Ads, BannerComesBackWhenItsObjectsAreRemovedUnderIt)
{
    m_ads.CreateBanner("unit", BannerPosition::BOTTOM_CENTER);
    m_ads.ShowBanner("unit");
    Step(4);
    ASSERT_TRUE(Scenes::FindObject("#Strip"));

    // As a clean-up of the scenes would, while the banner goes on showing.
    Scenes::FindObject("#Strip")->GetRoot()->DestroyImmediately();
    Step(2);
    EXPECT_TRUE(Scenes::FindObject("#Strip"));
    EXPECT_FALSE(IsGameReachable());
}

// A scene change or a clean-up of the interface must not leave the game frozen under an ad that
// no longer shows: the ad comes back, and ends as it would have.
TEST_F(Ads, FullScreenAdComesBackWhenItsObjectsAreRemovedUnderIt)
{
    for (const AdKind kind : { AdKind::REWARDED, AdKind::INTERSTITIAL }) {
        LoadAndShow(kind);
        Step(2);
        Scenes::FindObject("#Creative")->GetRoot()->DestroyImmediately();
        Step();
        ASSERT_TRUE(Scenes::FindObject("#Creative"));
        EXPECT_FALSE(IsGameReachable());
        SaveScreenshot(
            kind == AdKind::REWARDED ? "rewarded_ad_made_again" : "interstitial_ad_made_again");

        StepSeconds(4);
        // A rewarded ad has ended by itself by now, while the interstitial is still up. Its
        // objects are removed a second time, now with Destroy, and the remade close button must
        // work.
        if (kind == AdKind::INTERSTITIAL) {
            Scenes::FindObject("#Creative")->GetRoot()->Destroy();
            Step(2);
            Finger().Tap("#Close");
        }
        const std::vector<std::string> heard = TakeHeard();
        EXPECT_EQ(heard.back(), "hidden");
        // Exactly one reward: making the ad again must neither lose it nor pay it twice.
        EXPECT_EQ(std::ranges::count(heard, "reward frozen"), kind == AdKind::REWARDED ? 1 : 0);
        EXPECT_FALSE(m_engine.IsFrozen());
        EXPECT_FALSE(Scenes::FindObject("#Creative"));
        EXPECT_TRUE(IsGameReachable());
    }
}

} // namespace
