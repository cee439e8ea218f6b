/*
 * Checks that ad revenue moves the stored threshold on even when its Facebook event is switched
 * off, and that the app reports each activation. Payments go in as mediator events, and the local
 * platform's outbox shows what was recorded.
 */
#include "ads/events/AdEvents.h"
#include "core/facade/CoreAccess.h"
#include "platform/local/LocalPlatform.h"
#include "support/GameTest.h"

using VXCore::Zuvadiri;

namespace {

class SocialEvents : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    static size_t Recorded(std::string_view type)
    {
        return Local().GetOutbox().Read("social", type).size();
    }
    static void Pay(float totalDollars, std::string mediator = "MAX")
    {
        // The amount is the running total, not one payment, and is stored before the event that
        // makes the game look at it.
        Zuvadiri::Core()->SetFloat("ad_revenue", totalDollars);
        VXAds::AdEvents::OnMediatorRevenuePaidEvent.Send(
            { .adFormat = VXAds::AdFormat::INTERSTITIAL, .mediatorName = std::move(mediator) });
    }
};

TEST_F(SocialEvents, ASwitchedOffEventStillMovesTheThresholdOn)
{
    Launch();
    Local().RemoteConfig().scriptedValues = R"({ "CoreSettings": { "facebookSettings": {
        "customEventsAdapter": [
            { "eventName": "ad_revenue_{0}c", "enabled": false, "eventValues": [1, 5] } ] } } })";
    StartGame();
    ASSERT_TRUE(StepUntil([] { return Recorded("activate") == 1; }));

    Pay(0.9f, "ZARKUL");
    // 90 cents would pass both thresholds, but revenue from this mediator doesn't move them.
    EXPECT_EQ(Zuvadiri::Core()->GetInt("LAST_FIRED_AD_REVENUE_EVENT_THRESHOLD", 0), 0);
    Pay(0.057f);
    // 0.057 dollars are 5.7 cents, which passes 1 and 5 at once, and the higher one is kept.
    EXPECT_EQ(Zuvadiri::Core()->GetInt("LAST_FIRED_AD_REVENUE_EVENT_THRESHOLD", 0), 5);
    EXPECT_TRUE(m_log.Saw("Facebook :: Fired Revenue event for threshold 5"));
    EXPECT_TRUE(m_log.Saw("event is turned off and will not be sent: ad_revenue_{0}c"));
    EXPECT_EQ(Recorded("event"), 0u);

    // Each return to the app is told.
    LeaveAndReturn();
    EXPECT_TRUE(StepUntil([] { return Recorded("activate") == 2; }));
}

} // namespace
