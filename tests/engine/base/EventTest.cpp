/*
 * Checks that an event calls its subscribers in the order they came, works on a snapshot while it
 * sends, passes over owners that have died and holds up under many threads. The listeners append a
 * letter and a number to one shared string, and the fixture's send hands that string back and
 * empties it, so an expectation reads as the exact sequence of calls. The thread test counts in
 * atomics instead, since appending to one string from several threads would be a race.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

std::string s_heard;

struct Listener : Tracked {
    explicit Listener(char listenerName) : name(listenerName) { }

    void Hear(int number)
    {
        s_heard += name + std::to_string(number);
        // The callback is taken out of its field before it runs, so a nested send that reaches
        // this listener again finds the field empty and does not recurse for ever.
        CallIfSet(std::exchange(once, {}));
    }

    char name;
    Callback once;
};

class Events : public testing::Test {
protected:
    Events()
    {
        m_event.Subscribe(&m_a, &Listener::Hear);
        m_event.Subscribe(m_b.get(), &Listener::Hear);
    }

    std::string Send(int number)
    {
        m_event.Send(number);
        return std::exchange(s_heard, {});
    }

    Event<int> m_event;
    Listener m_a { 'a' };
    // On the heap, unlike its neighbour, so that a test can destroy it in the middle of a send.
    std::unique_ptr<Listener> m_b = std::make_unique<Listener>('b');
};

TEST_F(Events, DuplicatesAreCalledAndRemovedOneAtATime)
{
    m_event.Subscribe(&m_a, &Listener::Hear);
    EXPECT_EQ(Send(1), "a1b1a1");
    // One of the two equal subscriptions goes, and it is the later one: "a" is still called ahead
    // of "b".
    m_event.Unsubscribe(&m_a, &Listener::Hear);
    EXPECT_EQ(Send(2), "a2b2");
    m_event.Unsubscribe(&m_a, &Listener::Hear);
    // By now no subscription of this listener is left, so this call must do nothing.
    m_event.Unsubscribe(&m_a, &Listener::Hear);
    EXPECT_EQ(Send(3), "b3");
}

TEST_F(Events, ASendWalksItsSnapshotWhileANestedOneSeesTheChanges)
{
    Listener c('c');
    m_a.once = [&] {
        m_event.Unsubscribe(m_b.get(), &Listener::Hear);
        m_event.Subscribe(&c, &Listener::Hear);
        m_event.Send(2);
    };
    // The outer send calls "a", which drops "b", adds "c" and sends 2 to the new list: "a2c2".
    // Then the outer send goes on with its old list, so "b" still hears 1 and "c" does not.
    EXPECT_EQ(Send(1), "a1a2c2b1");
}

TEST_F(Events, AnOwnerThatDiesInMidSendIsSkipped)
{
    const Callback bound = Bind(m_b.get(), [] { s_heard += "bound"; });
    m_event.Subscribe(m_b.get(), [](int) { s_heard += "lambda"; });
    m_a.once = [&] { m_b.reset(); };
    // The listener's death silences both its method and the lambda subscribed in its name.
    EXPECT_EQ(Send(1), "a1");
    bound();
    EXPECT_EQ(s_heard, "");
}

TEST_F(Events, AFailureStopsTheSendAndReachesTheSender)
{
    m_a.once = [] { throw std::runtime_error("no"); };
    EXPECT_THROW(m_event.Send(1), std::runtime_error);
    // "a" wrote its text before it threw, and "b", next in the list, was not reached.
    EXPECT_EQ(s_heard, "a1");
}

// A hub is set up before any code runs, so that a static of another file may subscribe to it.
constinit Event<int> s_hub;

struct Counter : Tracked {
    // Relaxed order is enough, as the total is read only after the workers are joined.
    void Hear(int number) { heard.fetch_add(number, std::memory_order_relaxed); }
    std::atomic<int> heard = 0;
};

TEST(EventThreads, SubscriptionsFromManyThreadsAreAllKeptWhileTheMainThreadSends)
{
    constexpr int threads = 6;
    constexpr int rounds = 400;
    std::vector<std::unique_ptr<Counter>> counters;
    for (int i = 0; i < threads; ++i) {
        counters.push_back(std::make_unique<Counter>());
    }
    Counter dying;
    s_hub.Subscribe(&dying, &Counter::Hear);

    // Holds the workers back until all are started, so that their subscriptions really overlap.
    std::atomic<bool> go = false;
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&, counter = counters[i].get()] {
            while (!go) {
                std::this_thread::yield();
            }
            // Each round leaves one more handler behind: two in, one out.
            for (int round = 0; round < rounds; ++round) {
                s_hub.Subscribe(counter, &Counter::Hear);
                s_hub.Subscribe(counter, &Counter::Hear);
                s_hub.Unsubscribe(counter, &Counter::Hear);
                // All six threads do this in round 200, though there is one subscription to
                // remove; the other five calls find none.
                if (round == rounds / 2) {
                    s_hub.Unsubscribe(&dying, &Counter::Hear);
                }
            }
        });
    }
    go = true;
    // Sends meanwhile walk whatever list they read, and neither crash nor see a torn one.
    for (int i = 0; i < 200; ++i) {
        // Zero leaves the counters as they are, however many handlers a send happens to reach.
        s_hub.Send(0);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }

    // Per counter, 800 subscriptions less 400 removals leave 400 handlers, and each adds 1.
    s_hub.Send(1);
    for (const auto& counter : counters) {
        EXPECT_EQ(counter->heard, rounds);
    }
    EXPECT_EQ(dying.heard, 0);
    s_hub.Clear();
    EXPECT_FALSE(s_hub.HasHandlers());
}

} // namespace
