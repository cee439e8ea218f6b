/*
 * Tests the row of buttons that collects earnings as they are or multiplies them for a video. Each
 * Config call shows the row anew with an amount and a callback that receives the chosen
 * multiplier. How often the double was passed up is saved between showings, and that count decides
 * when the triple takes its place.
 */
#include "ads/game/VideoEarningsButtons.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "settings/tuning/GameplaySettings.h"
#include "support/AdsTest.h"
#include "support/Screenshot.h"

namespace {

class EarningsButtons : public AdsTest {
protected:
    /// The buttons on the Hud, once the ads have started.
    Ref<VideoEarningsButtons> ShowButtons()
    {
        StartAds();
        return Template<VideoEarningsButtons>("Prefabs/Ads/VideoEarningsButtons")
            .Instantiate(Scenes::FindObject("Hud"));
    }

    static VXZindle::VideoRewardButtonSettings OfflineSettings()
    {
        VXZindle::VideoRewardButtonSettings settings;
        // The same name serves both locations and the earnings type, and the saved count is read
        // back under it below.
        settings.adLocationDouble = settings.adLocationTriple = settings.earningsType = "offline";
        return settings;
    }
};

TEST_F(EarningsButtons, OfferTheTripleOnceTheDoubleWasPassedUpEnough)
{
    const auto buttons = ShowButtons();
    VXZindle::VideoRewardButtonSettings settings = OfflineSettings();
    settings.ignoreDoubleTargetShowTriple = 2;
    settings.collectButtonDelayTime = 1900;
    std::vector<int> multipliers;
    const auto press = [&](std::string_view button) {
        buttons->Config(
            50, settings, {}, [&](auto, int multiplier) { multipliers.push_back(multiplier); });
        // With the delay set to 1900, Collect is still hidden after 0.9 seconds and is pressed
        // after 1.5, so it has to appear between those moments.
        StepSeconds(0.9f);
        EXPECT_FALSE(Scenes::FindObject("#Collect")->IsActive());
        StepSeconds(0.6f);
        ASSERT_TRUE(Finger::CanReach(Scenes::FindObject(button))) << button;
        Finger().Tap(button);
    };

    press("#Collect");
    press("#Double");
    ASSERT_TRUE(SkipVideo());
    press("#Double");
    ASSERT_TRUE(WatchVideo());
    press("#Collect");
    SaveScreenshot("ads-earnings");
    press("#Triple");
    ASSERT_TRUE(WatchVideo());
    // Five presses give four multipliers, because the skipped video reports nothing. The triple
    // follows the second Collect, which meets the target of 2.
    EXPECT_THAT(multipliers, testing::ElementsAre(1, 2, 1, 3));
    EXPECT_EQ(Vexmoor::GetInt("double_button_ignore_count", 0, "offline"), 1);
}

TEST_F(EarningsButtons, WriteTheirAmountsInTheGamesMoneyFormat)
{
    // No button is pressed here, so the callback can be left empty.
    ShowButtons()->Config(1500, OfflineSettings(), {}, {});
    StepSeconds(3);
    EXPECT_EQ(Scenes::FindObject("#Collect")->GetComponentInChildren<Text>()->GetText(),
        "Collect $1,500");
}

} // namespace
