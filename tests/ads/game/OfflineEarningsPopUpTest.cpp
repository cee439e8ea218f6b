/*
 * Tests the pop-up that pays for time spent away, first on its own and then through the whole path
 * from leaving the game to the money in the bank. The first test configures pop-ups directly and
 * checks the arithmetic. The others register an upgrade with the manager, leave and return, and
 * press the buttons by touch. They rely on the bank starting at zero, so a balance read later is
 * exactly what the pop-up paid.
 */
#include "ads/game/OfflineEarningsPopUp.h"
#include "core/facade/GameCoreAccess.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/upgrades/UpgradeManager.h"
#include "settings/tuning/GameplaySettings.h"
#include "settings/tuning/UpgradeSettings.h"
#include "support/AdsTest.h"
#include "support/AnalyticsWatch.h"
#include "support/Screenshot.h"

using namespace VXGameplay;
using testing::ElementsAre;

namespace {

class OfflineEarningsPopUpTest : public AdsTest {
protected:
    static auto Bank() { return VXCore::Zuvadiri::GameCore()->Bank().BaseBank(); }
    static std::string Shown()
    {
        return Scenes::FindObject("Hud")->Find("#Amount")->GetComponent<Text>()->GetText();
    }

    /// An upgrade that earns `perMinute` a minute away, and videos that double or triple it.
    void EarnWhileAway(float perMinute)
    {
        StartAds();
        m_videos.adLocationDouble = m_videos.adLocationTriple = m_videos.earningsType = "offline";
        // High enough that a test which opens the pop-up once still finds the double on offer, not
        // the triple.
        m_videos.ignoreDoubleTargetShowTriple = 3;
        VXZindle::UpgradeSettings settings;
        settings.value.initialValue = perMinute;
        // Both limits are in milliseconds, one minute and two hours, while LeaveAndReturn is given
        // seconds.
        settings.minTimeAway = 60'000;
        settings.maxTimeAway = 7'200'000;
        UpgradeManager::Instance()->RegisterOfflineEarnings(
            "away", std::make_shared<UpgradeData>(), settings, &m_videos);
        UpgradeManager::Instance()->Configure();
        Bank()->OverrideMoney(0);
    }

    // Handed to the manager by address, so it lives in the fixture and outlasts EarnWhileAway.
    VXZindle::VideoRewardButtonSettings m_videos;
    AnalyticsWatch m_sent;
};

TEST_F(OfflineEarningsPopUpTest, OnlyWholeMinutesArePaidAtARoundedRate)
{
    StartAds();
    const struct {
        int seconds;
        float perMinute;
        // 125 seconds hold 2 whole minutes. Rates halfway between two numbers go to the even one,
        // so 10.5 pays 2 x 10 = 20 and 11.5 pays 2 x 12 = 24. 59 seconds hold no whole minute, and
        // 120 minutes at 3e9 stop at the largest 32-bit integer.
        int expected;
    } cases[] { { 125, 10.5f, 20 }, { 125, 11.5f, 24 }, { 59, 100, 0 }, { 7200, 3e9f, INT32_MAX } };
    for (const auto& [seconds, perMinute, expected] : cases) {
        const auto popUp = VXCore::PopUpBase::ShowPopup<OfflineEarningsPopUp>(
            std::string(OfflineEarningsPopUp::TEMPLATE));
        ASSERT_TRUE(popUp);
        popUp->Configure(seconds, perMinute);
        EXPECT_EQ(popUp->GetAmount(), expected) << seconds << " " << perMinute;
        popUp->GetObject()->DestroyImmediately();
        // However it ends, it no longer counts as showing.
        EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    }
}

TEST_F(OfflineEarningsPopUpTest, AReturnOpensOnePopUpThatPaysOnceAndRestartsTheClock)
{
    EarnWhileAway(10);
    m_videos.adLocationDouble.clear();
    LeaveAndReturn(125);
    Step();
    ASSERT_TRUE(OfflineEarningsPopUp::IsShowing());
    // A second return while the pop-up is up neither stacks another nor changes its amount, which
    // stays at 2 minutes x 10.
    LeaveAndReturn(600);
    Step();
    EXPECT_EQ(VXCore::PopUpBase::NumPopupsActive(), 1);
    StepSeconds(1);
    EXPECT_EQ(Shown(), "$20");
    SaveScreenshot("offline-earnings");

    Finger().Tap("#Collect");
    Finger().Tap("#Collect");
    StepSeconds(1);
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    EXPECT_EQ(Bank()->FetchCurrentMoney(), 20);
    // Half a minute is under the minimum. Had the clock not restarted, the earlier 125 and 600
    // seconds would still count and open a pop-up.
    LeaveAndReturn(30);
    Step();
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
}

TEST_F(OfflineEarningsPopUpTest, ADoubleIsPaidHalfAtThePressAndHalfAfterTheVideo)
{
    EarnWhileAway(10);
    LeaveAndReturn(180);
    StepSeconds(1);
    Finger().Tap("#Double");
    // 3 minutes x 10 earn 30, which is paid before the video starts. The video adds the other 30.
    EXPECT_EQ(Bank()->FetchCurrentMoney(), 30);
    ASSERT_TRUE(WatchVideo());
    StepSeconds(1);
    EXPECT_EQ(Bank()->FetchCurrentMoney(), 60);
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    EXPECT_THAT(
        m_sent.Values("player_interaction", "app_action_type"), testing::Contains("DOUBLE"));
    // The event carries the doubled total, not the half that was paid last.
    EXPECT_THAT(m_sent.Values("player_interaction", "app_action_value"), testing::Contains("60"));
}

} // namespace
