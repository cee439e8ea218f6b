/*
 * Runs the game on an empty shop scene with placeholder ads, and checks that a banner comes on
 * screen and that the reward callback runs for a watched video but not for a skipped one.
 */
#include "ads/game/AdLocations.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/Vexmoor.h"
#include "support/AdViewer.h"
#include "support/PlayTest.h"

namespace {

using MainSceneAds = PlayTest;

TEST_F(MainSceneAds, TheGameHasItsBannerAndAVideoPaysOnlyWhenWatched)
{
    WriteAsset("Scenes/Shop.json", R"({ "objects": [] })");
    OpenGame();
    ASSERT_TRUE(WaitForAds());
    EXPECT_TRUE(StepUntil([] {
        const auto banner = PlaceholderAds().FindBanner("brassholt-android-banner");
        return VXCore::Zuvadiri::Ads()->GetBannerAdsEnabled() && banner && banner->IsOnScreen();
    }));

    // One count serves both videos, so the final 1 also shows that the skipped one was not paid
    // late.
    int paid = 0;
    Vexmoor::ShowRewardAd(AdLocations::Reward::MONEY_CASE, [&] { ++paid; });
    ASSERT_TRUE(SkipVideo());
    EXPECT_EQ(paid, 0);
    Vexmoor::ShowRewardAd(AdLocations::Reward::MONEY_CASE, [&] { ++paid; });
    ASSERT_TRUE(WatchVideo());
    EXPECT_EQ(paid, 1);
}

} // namespace
