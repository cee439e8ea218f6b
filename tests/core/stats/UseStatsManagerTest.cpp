/*
 * Checks the usage statistics by moving the clock by hand and restarting the manager over the same
 * saves. Pauses and ad events cut a session into stretches, which end up as durations, a timeline
 * and running totals. A restart replaces the manager while the save data stays, so whatever is
 * read afterwards has been through the saves.
 */
#include "core/stats/UseStatsManager.h"

#include "ads/events/AdEvents.h"
#include "core/events/CoreEvents.h"
#include "core/save/SaveDataManager.h"
#include "engine/base/Time.h"
#include "support/PlatformTest.h"

namespace VXCore {
namespace {

using VXAds::AdEvents;
using VXAds::AdType;

class UseStats : public PlatformTest {
protected:
    UseStats()
    {
        m_saves.Initialise({}, {}, {});
        BootAgain();
    }

    void BootAgain()
    {
        // Destroys the previous manager before the new one is built, so two of them never exist
        // side by side.
        m_stats.emplace();
        // The callback reads m_sessionId at the time of the call, so a test starts another session
        // by assigning to that member.
        m_stats->Initialise(&m_saves, [this] { return m_sessionId; });
    }

    static void Pass(int64_t seconds)
    {
        // Moves the clock without running a frame, unlike StepSeconds.
        Time::SetEpochMilliseconds(Time::EpochMilliseconds() + seconds * 1000);
    }

    void PauseFor(int64_t seconds)
    {
        m_stats->DoOnApplicationPause(true);
        Pass(seconds);
        m_stats->DoOnApplicationPause(false);
        m_stats->DoOnApplicationPauseCompleted(false);
    }

    std::string m_sessionId = "first";
    SaveDataManager m_saves;
    // Declared after m_saves and therefore destroyed before it, since the manager was given a
    // pointer to the saves.
    std::optional<UseStatsManager> m_stats;
};

TEST_F(UseStats, BootsAndSessionsAreCountedOverallAndByVersion)
{
    const auto counts = [this] {
        return std::array { m_stats->GetNumberOfBoots(), m_stats->GetNumberOfBootsThisVersion(),
            m_stats->GetNumberOfSessions(), m_stats->GetNumberOfSessionsThisVersion() };
    };
    const std::string installId = m_stats->GetInstallId();
    EXPECT_EQ(installId.size(), 44U);
    // The very first boot counts in the overall number alone; the count for this version and both
    // session counts start at 0.
    EXPECT_EQ(counts(), (std::array { 1, 0, 0, 0 }));

    Pass(10);
    // Three and a half days, of which NumberOfDaysSinceInstall reports the 3 whole ones. The pause
    // adds nothing to the session time, which stays at the 10 seconds before it.
    PauseFor(86'400 * 3 + 43'200);
    m_stats->SaveGameSessionValues("level_3", 2);
    BootAgain();
    EXPECT_EQ(counts(), (std::array { 2, 1, 1, 1 }));
    EXPECT_EQ(m_stats->GetInstallId(), installId);
    EXPECT_EQ(m_stats->GetAccumulativeSessionTimeSeconds(), 10);
    EXPECT_EQ(m_stats->NumberOfDaysSinceInstall(), 3);
    EXPECT_EQ(m_stats->LevelAttemptCount(), 2);
    EXPECT_EQ(m_stats->GetLevelAttemptCount("level_4"), -1);
    EXPECT_FALSE(m_stats->GetHasBeenUpdated());

    // With another version in the saves, the next boot is taken for an update: the overall counts
    // go on to 3 boots and 1 session, while those for this version return to 0.
    m_saves.SetString("current_install_version", {}, "older");
    m_saves.SetString("original_install_version", {}, "older");
    m_saves.DeleteKey("install_id");
    // With install_id gone from the saves, the ID is taken from this preference and not made anew.
    Local().Preferences().SetString("authInstallId", "kept");
    BootAgain();
    EXPECT_EQ(counts(), (std::array { 3, 0, 1, 0 }));
    EXPECT_TRUE(m_stats->GetHasBeenUpdated());
    EXPECT_EQ(m_stats->GetInstallId(), "kept");
}

TEST_F(UseStats, ASessionIsDividedIntoPlayAdsAndPauses)
{
    const int64_t start = Time::EpochMilliseconds();
    Pass(10);
    PauseFor(100);
    Pass(5);
    AdEvents::OnFullscreenAdStartedEvent.Send("provider");
    // A pause inside an ad counts as watching it, so these 30 seconds enter the timeline as REWARD
    // and not as PAUSE.
    PauseFor(30);
    AdEvents::OnFullscreenAdFinishedEvent.Send(AdType::REWARD);
    Pass(1);
    m_stats->DoOnApplicationPause(true);

    // Play is 10 + 5 + 1 = 16 seconds and the ad 30, which makes a total of 46. The 100 seconds of
    // the plain pause are in none of the three.
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 16'000);
    EXPECT_EQ(m_stats->GetSessionRewardAdWatchedDuration(), 30'000);
    EXPECT_EQ(m_stats->GetTotalSessionDuration(), 46'000);
    EXPECT_THAT(m_stats->GetEventsTimeline(),
        testing::ElementsAre(TimeEvent { start + 10'000, start + 110'000, TimeEventType::PAUSE },
            TimeEvent { start + 115'000, start + 145'000, TimeEventType::REWARD }));

    m_stats->DoOnApplicationPause(false);
    AdEvents::OnFullscreenAdStartedEvent.Send("provider");
    Pass(20);
    // The session changes while the ad is still open, so its 20 seconds are dropped and the new
    // session begins with a zero total and a single default event.
    m_sessionId = "second";
    AdEvents::OnFullscreenAdFinishedEvent.Send(AdType::INTERSTITIAL);
    EXPECT_EQ(m_stats->GetTotalSessionDuration(), 0);
    EXPECT_THAT(m_stats->GetEventsTimeline(), testing::ElementsAre(TimeEvent {}));
}

TEST_F(UseStats, RevenueAndTimeOutsideAdsOutlastAnEarlyPause)
{
    CoreEvents::SendAppsflyerInitialised();
    // The 3.5 seconds before the ad are reported as 3 whole ones, and the 5 seconds during the ad
    // are left out.
    StepSeconds(3.5f);
    AdEvents::OnFullscreenAdStartedEvent.Send("provider");
    StepSeconds(5);
    AdEvents::OnMediatorRevenuePaidEvent.Send({ .revenue = 0.25 });
    PauseFor(1);

    BootAgain();
    // A pause straight after a boot writes the totals again, which would wipe them if they had not
    // been loaded by then.
    PauseFor(1);
    BootAgain();
    Tracked listener;
    float combined = 0;
    CoreEvents::OnCombinedRevenuePaidEvent.Subscribe(&listener, [&](float sum) { combined = sum; });
    AdEvents::OnMediatorRevenuePaidEvent.Send({ .revenue = 0.5 });
    // 0.25 from before the restarts plus 0.5 now. These fractions are exact in binary, so plain
    // equality holds.
    EXPECT_EQ(combined, 0.75f);
    EXPECT_EQ(m_stats->GetTotalAdRevenue(), 0.75f);
    EXPECT_EQ(m_stats->GetAdExclusiveSessionTime(), 3);
}

} // namespace
} // namespace VXCore
