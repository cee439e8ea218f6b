/*
 * Saves events through the provider, reads them back and looks at the stored values directly to
 * see how they are paged. Each event gets a page of its own under item_json with its index, and
 * item_count holds the number of pages. GetAllEvents(true) hands the events back and empties the
 * store, while GetAllEvents(false) leaves it as it was.
 */
#include "analytics/providers/AnalyticProviderLocalStorage.h"
#include "core/facade/Vexmoor.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using VXAnalytics::AnalyticProviderLocalStorage;
using VXCore::Hashtable;

namespace {

class LocalStorage : public GameTest {
protected:
    LocalStorage()
    {
        // Without the game's own provider, which would share the pages.
        ExtendBootScene("[]", R"({ "analyticsProvider": null })");
        Boot();
    }

    static Hashtable Event(std::string name) { return { { "event_info_type", std::move(name) } }; }

    static std::vector<std::string> Names(const std::vector<Hashtable>& events)
    {
        std::vector<std::string> names;
        for (const Hashtable& event : events) {
            names.push_back(event.Get("event_info_type").ToString());
        }
        return names;
    }

    // The default of -1 tells a count that was never written from a stored 0.
    static int StoredCount() { return Vexmoor::GetInt("item_count", -1); }
};

TEST_F(LocalStorage, KeepsPagesInOrderUntilTheyAreReadAndCleared)
{
    AnalyticProviderLocalStorage storage;
    storage.Initialise();
    storage.SaveEvent(Event("a"));
    storage.SaveEvent(std::vector { Event("b"), Event("c") });
    EXPECT_EQ(StoredCount(), 3);
    // Pages count from 0, so the third event is page 2.
    EXPECT_EQ(Vexmoor::GetString("item_json", "", "2"), R"({"event_info_type":"c"})");

    EXPECT_THAT(Names(storage.GetAllEvents(false)), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Names(storage.GetAllEvents(true)), ElementsAre("a", "b", "c"));
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_THAT(storage.GetAllEvents(true), testing::IsEmpty());

    storage.SaveEvent(Event("d"));
    // Clearing also restarts the numbering, so the next event is page 0 again.
    EXPECT_EQ(Vexmoor::GetString("item_json", "", "0"), R"({"event_info_type":"d"})");
    EXPECT_THAT(Names(storage.GetAllEvents(true)), ElementsAre("d"));
}

TEST_F(LocalStorage, AnEarlyEventIsWrittenAfterThePagesOfAnEarlierRun)
{
    // The temporary is gone after this line, so its events can reach the next provider only
    // through the stored pages.
    AnalyticProviderLocalStorage().SaveEvent(std::vector { Event("parked"), Event("also parked") });

    // Used before it is initialised, as by an event of start-up.
    AnalyticProviderLocalStorage storage;
    storage.SaveEvent(Event("early"));
    storage.Initialise();
    EXPECT_THAT(Names(storage.GetAllEvents(true)), ElementsAre("parked", "also parked", "early"));
}

TEST_F(LocalStorage, SkipsAPageThatHoldsNothingUsable)
{
    AnalyticProviderLocalStorage storage;
    storage.SaveEvent(std::vector { Event("a"), Hashtable {}, Event("c") });
    // The empty table took page 1, so this spoils the page of "c", and "d" then goes to page 3.
    Vexmoor::SetString("item_json", "{\"broken", "2");
    storage.SaveEvent(Event("d"));
    EXPECT_THAT(Names(storage.GetAllEvents(true)), ElementsAre("a", "d"));
    EXPECT_EQ(m_log.TakeErrors("hashtable is null or empty"), 2);
}

} // namespace
