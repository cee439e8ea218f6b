/*
 * Checks how analytics events are opened, joined, closed and flushed, and how the manager passes
 * them to its providers. Some tests use the game's own manager through the facade. Others build a
 * second manager with chosen providers, so that failures, threads and memory limits can be tried
 * apart from the game. In both cases an AnalyticsWatch records what is sent, and an open event
 * shows up there once it is closed or flushed.
 */
#include "engine/scene/Registration.h"

#include "analytics/manager/AnalyticsManager.h"
#include "analytics/schemas/AdSchemas.h"
#include "analytics/schemas/AnalyticsSession.h"
#include "analytics/schemas/AppSchemas.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/json/JsonSerializer.h"
#include "support/AnalyticsWatch.h"
#include "support/GameTest.h"

#include <atomic>
#include <thread>

using namespace VXAnalytics;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using VXCore::Zuvadiri;

namespace {

// Fails on logging and on flushing alike, so one event and one flush give two errors.
class BrokenProvider : public BaseProvider {
public:
    void StartSession() override { }
    void FlushSession() override { throw std::runtime_error("cannot flush"); }

private:
    void LogEventInternal(BaseSchema&) override { throw std::runtime_error("cannot log"); }

    COMPONENT(BrokenProvider, BaseProvider);
};

/// Counts its flushes. The first one runs `duringFirst` before it ends.
class CountingProvider : public BaseProvider {
public:
    void StartSession() override { }
    void FlushSession() override
    {
        // The count goes up before the callback runs, so a flush from within the callback sees 2
        // and does not start it again.
        if (++flushes == 1 && duringFirst) {
            duringFirst();
        }
    }

    std::function<void()> duringFirst;
    // Atomic because flushes arrive from two threads.
    std::atomic<int> flushes = 0;

private:
    void LogEventInternal(BaseSchema&) override { }

    COMPONENT(CountingProvider, BaseProvider);
};

class Analytics : public GameTest {
protected:
    static VXCore::AnalyticsAccess& Access() { return *Zuvadiri::Analytics(); }
    static auto Popup(std::string type) { return std::make_shared<PlayerPopupSchema>(type); }
    auto SentPopups() const { return m_sent.Values("player_popup", "app_action_type"); }

    AnalyticsWatch m_sent;
};

TEST_F(Analytics, TheInstallIsReportedOnceWithTheCountry)
{
    WriteServices(R"({ "country": "SE" })");
    RunOnce([&] {
        StartGame();
        EXPECT_THAT(m_sent.Values("app_install", "game_device_country"), ElementsAre("SE"));
    });
    // The second run finds the saved data of the first. The flush sends whatever is still open, so
    // a repeated install could not stay hidden.
    RunOnce([&] {
        StartGame();
        Access().FlushSession();
        EXPECT_THAT(m_sent.Named("app_install"), IsEmpty());
    });
}

TEST_F(Analytics, AFlushDuringTheSplashDoesNotDoubleTheInstall)
{
    StartGame();
    // The start has already reported the install. Clearing the flag lets the second manager report
    // it again, and the fresh watch leaves the first report out.
    Vexmoor::SetBool("sent_player_install_event", false);
    const AnalyticsWatch sent;
    AnalyticsManager manager;
    manager.Initialize({}, nullptr);
    // One flush before the splash ends and one after it. Together they may send the install once.
    manager.FlushSession();
    VXCore::CoreEvents::SendOnSplashScreenCompleted(true);
    manager.FlushSession();
    EXPECT_THAT(sent.Named("app_install"), SizeIs(1));
}

TEST_F(Analytics, ASessionOutlastsTwoMinutesAwayButNoMore)
{
    StartGame();
    const std::string first = AnalyticsSession::GetGameSessionID();
    LeaveAndReturn(119);
    LeaveAndReturn(121);
    const std::string second = AnalyticsSession::GetGameSessionID();
    EXPECT_NE(first, second);
    // Each absence sends an ENDED and a STARTED, even the short one. After 119 seconds the id is
    // the same; after 121 the STARTED carries a new one.
    EXPECT_THAT(m_sent.Values("app_session", "app_action_context"),
        ElementsAre("ENDED", "STARTED", "ENDED", "STARTED"));
    EXPECT_THAT(
        m_sent.Values("app_session", "game_session_id"), ElementsAre(first, first, first, second));
}

TEST_F(Analytics, OneEventOfATypeIsOpenUntilItIsClosedOrFlushed)
{
    StartGame();
    Access().AddEvent(Popup("shop"));
    // The second pop-up is refused with an error and the first stays open, which is why "shop" is
    // what gets sent.
    Access().AddEvent(Popup("rating"));
    EXPECT_EQ(
        m_log.TakeErrors("already contain a schema of type VXAnalytics::PlayerPopupSchema"), 1);
    // Joins the open "shop" event, so the close type lands on that one.
    Access().GetOrJoinEvent<PlayerPopupSchema>()->SetCloseType("bought");
    // Two offers gather in one open event, sent by the later flush with the value 2.
    Vexmoor::IncreaseRewardAdOfferedCount();
    Vexmoor::IncreaseRewardAdOfferedCount();
    EXPECT_THAT(SentPopups(), IsEmpty());

    Access().CloseEvent<PlayerPopupSchema>();
    EXPECT_THAT(m_sent.Values("player_popup", "app_action_context"), ElementsAre("bought"));
    LeaveAndReturn();
    Access().FlushSession();
    // Leaving and flushing after the close must not send the closed event a second time.
    EXPECT_THAT(SentPopups(), ElementsAre("shop"));
    EXPECT_THAT(m_sent.Values("ad_reward_offered", "app_ad_value"), ElementsAre("2"));
}

TEST_F(Analytics, KeyedEventsAreFoundByKeyAndType)
{
    StartGame();
    const int key = Access().AddEventWithKey(Popup("shop"));
    // No event has this key yet, so joining opens one there. That takes the number the next keyed
    // event would get, and the next call is refused with -1.
    Access().GetOrJoinEventWithKey<PlayerPopupSchema>(key + 1)->SetPopupType("shop");
    EXPECT_EQ(Access().AddEventWithKey(Popup("refused")), -1);
    EXPECT_EQ(m_log.TakeErrors("already contain a key of index"), 1);
    EXPECT_EQ(Access().AddDebugEventWithKey(Popup("debug")), -1);
    // The key is right but the type is not, so the event stays open.
    Access().CloseEventWithKey<GenericEvent>(key);
    EXPECT_THAT(SentPopups(), IsEmpty());

    Access().CloseEventWithKey<PlayerPopupSchema>(key);
    Access().FlushSession();
    const auto joinIds = m_sent.Values("player_popup", "event_join_id");
    // One comes from the close and one from the flush; the refused and the debug pop-up are
    // missing. Both carry the same join id of 36 characters.
    ASSERT_THAT(joinIds, ElementsAre(SizeIs(36), SizeIs(36)));
    EXPECT_EQ(joinIds[0], joinIds[1]);
}

TEST_F(Analytics, AFailingProviderHoldsUpNoOther)
{
    StartGame();
    const Ref<SceneObject> host = SceneObject::Create("Providers");
    AnalyticsManager manager;
    // The broken provider is registered first, so its exceptions come before the other has had its
    // turn.
    manager.RegisterProvider(host->AddComponent<BrokenProvider>());
    manager.RegisterProvider(host->AddComponent<DebugAnalyticsProvider>());
    manager.AddOpenEvent(Popup("shop"));
    manager.FlushSession();
    EXPECT_THAT(SentPopups(), ElementsAre("shop"));
    // The trailing space lets one search match both "cannot log" and "cannot flush".
    EXPECT_EQ(m_log.TakeErrors("cannot "), 2);
}

TEST_F(Analytics, AFlushFromAnotherThreadWaitsForTheOneUnderWay)
{
    StartGame();
    AnalyticsManager manager;
    const Ref<CountingProvider> provider =
        SceneObject::Create("Providers")->AddComponent<CountingProvider>();
    manager.RegisterProvider(provider);
    std::thread callback;
    provider->duringFirst = [&] {
        // The second thread starts while the first flush is under way and has to wait. The outer
        // flush counts 1, the nested one 2 and the thread's own 3.
        callback = std::thread([&] { manager.FlushSession(); });
        // Long enough for an unguarded flush to reach the provider.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(provider->flushes, 1);
        // A flush within a flush goes through.
        manager.FlushSession();
    };
    manager.FlushSession();
    // Joined before the count is read, and before the thread and the manager go out of scope:
    // destroying a joinable thread ends the program.
    callback.join();
    EXPECT_EQ(provider->flushes, 3);
}

// Some hours of play send tens of thousands of events; the watchers hear them all, and the
// debug provider's memory keeps only the latest.
TEST_F(Analytics, TheDebugProviderKeepsOnlyTheLatestEvents)
{
    StartGame();
    const Ref<SceneObject> host = SceneObject::Create("Providers");
    const Ref<DebugAnalyticsProvider> debug = host->AddComponent<DebugAnalyticsProvider>();
    AnalyticsManager manager;
    manager.RegisterProvider(debug);
    const AnalyticsWatch sent;
    // Ten more than are kept, numbered from 0, so the ten oldest must go and the newest is count -
    // 1.
    const size_t count = DebugAnalyticsProvider::EVENTS_KEPT + 10;
    for (size_t i = 0; i < count; ++i) {
        const auto popup = Popup(std::to_string(i));
        manager.AddInstantEvent(*popup);
    }
    EXPECT_THAT(sent.Named("player_popup"), SizeIs(count));
    // Fatal, because back() below needs a list that is not empty.
    ASSERT_THAT(debug->GetEvents(), SizeIs(DebugAnalyticsProvider::EVENTS_KEPT));
    EXPECT_THAT(*VXCore::JsonSerializer::JsonEncode(debug->GetEvents().back()),
        testing::HasSubstr(std::to_string(count - 1)));
}

} // namespace
