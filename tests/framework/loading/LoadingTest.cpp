/*
 * Follows the loading screen from boot until it closes, with and without settings from the
 * network. The fixture counts time-outs and closings through events, so a test can tell one
 * closing from two even after the screen is gone.
 */
#include "core/facade/GameCoreAccess.h"
#include "framework/events/VXLoadEvents.h"
#include "framework/loading/VXLoadGameSettings.h"
#include "platform/local/LocalPlatform.h"
#include "support/AnalyticsWatch.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

using namespace VXGameCore;
using VXCore::Zuvadiri;

namespace {

class Loading : public GameTest {
protected:
    // Subscribing in the constructor means the counters are listening before any test boots the
    // game.
    Loading()
    {
        VXLoadGameSettings::OnTimerRunOut.Subscribe(&m_listener, [this] { ++m_timeOuts; });
        VXLoadEvents::LoadScreenClosedEvent.Subscribe(&m_listener, [this] { ++m_closings; });
    }

    static bool IsShowing()
    {
        return static_cast<bool>(Scenes::FindComponent<VXLoadGameSettings>());
    }

    // The network has to go down between the two calls: Launch brings up the platform that holds
    // the switch, and Boot starts the wait for settings.
    void BootOffline()
    {
        Launch();
        platform::LocalPlatform::Get().Network().SetReachable(false);
        Boot();
    }

    AnalyticsWatch m_sent;
    Tracked m_listener;
    int m_timeOuts = 0;
    int m_closings = 0;
};

TEST_F(Loading, TheScreenWaitsForTheLastToFinishAndClosesOnce)
{
    Boot();
    // Registering the same object twice counts once. The first unregistering therefore closes the
    // screen, and the second must not close it again.
    Zuvadiri::GameCore()->RegisterObject(&m_listener);
    Zuvadiri::GameCore()->RegisterObject(&m_listener);
    StartGame();
    StepSeconds(2);
    EXPECT_TRUE(IsShowing());
    EXPECT_THAT(ListOverflowingTexts(), testing::IsEmpty());
    SaveScreenshot("loading");

    Zuvadiri::GameCore()->UnregisterObject(&m_listener);
    Step();
    EXPECT_FALSE(IsShowing());
    Zuvadiri::GameCore()->UnregisterObject(&m_listener);
    EXPECT_EQ(m_closings, 1);
    EXPECT_THAT(m_sent.Named("game_loaded"), testing::SizeIs(1));
    EXPECT_EQ(m_timeOuts, 0);
}

TEST_F(Loading, WithoutSettingsTheFirstBootWaitsTenSecondsAndLaterOnesOne)
{
    for (const float wait : { 10.0f, 1.0f }) {
        RunOnce([&] {
            BootOffline();
            // Checks just before and just after the limit: nothing at 9.9 seconds, one time-out at
            // 10.1, and in the second run 0.9 and 1.1.
            StepSeconds(wait - 0.1f);
            EXPECT_EQ(m_timeOuts, 0);
            StepSeconds(0.2f);
            EXPECT_EQ(m_timeOuts, 1);
            EXPECT_TRUE(StepUntil([] { return !IsShowing(); }));
            EXPECT_EQ(m_timeOuts, 1);
        });
    }
}

TEST_F(Loading, ATimeOutOfZeroEndsTheWaitAtOnce)
{
    WriteAsset("FirebaseConfigs/CoreSettings.json",
        R"({ "type": "VXFirebase::FirebaseGameSettings", "gameCore": { "timeoutOnSubsequentBoots": 0 } })");
    // This run uses up the first boot, since the setting of zero applies only to later ones. The
    // next run must time out within Boot itself, without a single step.
    RunOnce([&] { StartGame(); });
    RunOnce([&] {
        BootOffline();
        EXPECT_EQ(m_timeOuts, 1);
    });
}

} // namespace
