#include "engine/base/Event.h"

#include <gtest/gtest.h>

namespace {

std::string s_heard;

struct Listener : Tracked {
    explicit Listener(char listenerName) : name(listenerName) { }

    void Hear(int number)
    {
        s_heard += name + std::to_string(number);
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
    std::unique_ptr<Listener> m_b = std::make_unique<Listener>('b');
};

TEST_F(Events, DuplicatesAreCalledAndRemovedOneAtATime)
{
    m_event.Subscribe(&m_a, &Listener::Hear);
    EXPECT_EQ(Send(1), "a1b1a1");
    m_event.Unsubscribe(&m_a, &Listener::Hear);
    EXPECT_EQ(Send(2), "a2b2");
    m_event.Unsubscribe(&m_a, &Listener::Hear);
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
    EXPECT_EQ(Send(1), "a1a2c2b1");
}

TEST_F(Events, AnOwnerThatDiesInMidSendIsSkipped)
{
    const Callback bound = Bind(m_b.get(), [] { s_heard += "bound"; });
    m_event.Subscribe(m_b.get(), [](int) { s_heard += "lambda"; });
    m_a.once = [&] { m_b.reset(); };
    EXPECT_EQ(Send(1), "a1");
    bound();
    EXPECT_EQ(s_heard, "");
}

TEST_F(Events, AFailureStopsTheSendAndReachesTheSender)
{
    m_a.once = [] { throw std::runtime_error("no"); };
    EXPECT_THROW(m_event.Send(1), std::runtime_error);
    EXPECT_EQ(s_heard, "a1");
}

} // namespace
