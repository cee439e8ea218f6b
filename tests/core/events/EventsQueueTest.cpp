/*
 * Checks a queue that shows one prompt at a time, lowest number first, and holds them back until
 * the splash screen is done. A prompt keeps its turn until it is unsubscribed, which lets the next
 * one through. Prompts writes a letter for each showing, so the string records order and repeats
 * alike.
 */
#include "core/events/EventsQueue.h"

#include "core/events/CoreEvents.h"
#include "core/threading/ActionsDispatcher.h"
#include "support/EngineTest.h"

#include <thread>

namespace VXCore {
namespace {

struct Prompts : Tracked {
    void A() { shown += 'A'; }
    void B() { shown += 'B'; }
    void C() { shown += 'C'; }

    std::string shown;
};

class EventsQueueTest : public EngineTest {
protected:
    // Needed for the unsubscribing from another thread, which takes effect on the engine's next
    // step.
    EventsQueueTest() { ActionsDispatcher::Initialize(); }

    EventsQueue m_queue;
    Prompts m_prompts;
    const EventsQueue::Event m_a = EventsQueue::Event::Of<&Prompts::A>(&m_prompts);
    const EventsQueue::Event m_b = EventsQueue::Event::Of<&Prompts::B>(&m_prompts);
    const EventsQueue::Event m_c = EventsQueue::Event::Of<&Prompts::C>(&m_prompts);
};

TEST_F(EventsQueueTest, PromptsTakeTurnsAfterTheSplash)
{
    m_queue.Subscribe(m_c, 500);
    m_queue.Subscribe(m_a, 100);
    m_queue.Subscribe(m_b, 400);
    Step();
    EXPECT_EQ(m_prompts.shown, "");
    EXPECT_TRUE(m_log.Saw(":: Event Queue - Subscribed C"));

    CoreEvents::SendOnSplashScreenCompleted(true);
    // Three steps pass and still only A is shown, because it hasn't been unsubscribed.
    Step(3);
    std::thread([this] { m_queue.Unsubscribe(m_a); }).join();
    EXPECT_EQ(m_prompts.shown, "A");
    Step();
    EXPECT_EQ(m_prompts.shown, "AB");

    // C leaves before its turn and is not shown. With B gone too the queue is empty, so A is shown
    // within the Subscribe() call below, without a step.
    m_queue.Unsubscribe(m_c);
    m_queue.Unsubscribe(m_b);
    Step();
    m_queue.Subscribe(m_a, 900);
    EXPECT_EQ(m_prompts.shown, "ABA");
}

TEST_F(EventsQueueTest, ATakenPriorityIsRefusedAndADeadOwnerSkipped)
{
    {
        Prompts gone;
        // The owner dies here with its event still queued at 50, ahead of the others. The queue
        // has to pass over it.
        m_queue.Subscribe(EventsQueue::Event::Of<&Prompts::A>(&gone), 50);
    }
    m_queue.Subscribe(m_a, 100);
    // Repeating the same event at its own priority is accepted and doesn't show it twice. A
    // different event at that priority throws.
    m_queue.Subscribe(m_a, 100);
    EXPECT_THROW(m_queue.Subscribe(m_b, 100), std::invalid_argument);

    CoreEvents::SendOnSplashScreenCompleted(false);
    m_queue.Unsubscribe(m_a);
    Step();
    EXPECT_EQ(m_prompts.shown, "A");
}

TEST_F(EventsQueueTest, TheSplashIsHeardOnce)
{
    CoreEvents::OnSplashScreenCompleted.Subscribe(&m_prompts, [this](bool) { m_prompts.A(); });
    CoreEvents::SendOnSplashScreenCompleted(true);
    CoreEvents::SendOnSplashScreenCompleted(true);
    EXPECT_EQ(m_prompts.shown, "A");
}

} // namespace
} // namespace VXCore
