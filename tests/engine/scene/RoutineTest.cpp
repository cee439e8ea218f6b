/*
 * Checks how long routines wait, when they resume and what ends them, by having small coroutines
 * add to one counter while a Probe owns them. A finished count adds 1 and a finished outer routine
 * adds 100, so one total tells which steps ran. The tests start routines on m_owner, move frames
 * on with Step or StepUntil, and then compare the total, the handle and the logged errors.
 */
#include "engine/scene/Probe.h"

namespace {

class Routines : public EngineTest {
protected:
    Routine Count(float interval)
    {
        while (true) {
            // Counting comes before the wait, so StartRoutine itself already brings the total to
            // 1.
            ++m_count;
            co_await Seconds(interval);
        }
    }

    Routine CountAfter(RoutineWait wait)
    {
        co_await std::move(wait);
        ++m_count;
    }

    Routine CountAfter(RoutineHandle other)
    {
        co_await other;
        ++m_count;
    }

    /// Counts once after `action`, and once more if it is let past its next wait.
    Routine CountAround(Callback action)
    {
        action();
        ++m_count;
        co_await CountAfter(NextFrame());
    }

    Routine Nest(Routine inner)
    {
        co_await std::move(inner);
        m_count += 100;
    }

    Routine Later(Routine inner)
    {
        co_await NextFrame();
        co_await std::move(inner);
    }

    int FramesUntilCounted(RoutineWait wait)
    {
        m_count = 0;
        const int64_t start = Time::FrameCount();
        m_owner->StartRoutine(CountAfter(std::move(wait)));
        // A condition that already holds lets the routine count inside StartRoutine, before any
        // frame passes, which gives 0.
        EXPECT_TRUE(StepUntil([this] { return m_count == 1; }));
        return static_cast<int>(Time::FrameCount() - start);
    }

    Ref<Probe> m_owner = Probe::Make("Owner");
    int m_count = 0;
};

TEST_F(Routines, EachWaitLastsAsLongAsItSays)
{
    EXPECT_EQ(FramesUntilCounted(NextFrame()), 1);
    EXPECT_EQ(FramesUntilCounted(Seconds(0)), 1);
    // Half a second takes 30 frames, so a test frame lasts 1/60 s; at half the time scale the same
    // wait takes 60.
    EXPECT_EQ(FramesUntilCounted(Seconds(0.5f)), 30);
    EXPECT_EQ(FramesUntilCounted(Until([] { return true; })), 0);
    EXPECT_EQ(FramesUntilCounted(
                  Until([end = Time::FrameCount() + 7] { return Time::FrameCount() == end; })),
        7);
    Time::SetScale(0.5f);
    EXPECT_EQ(FramesUntilCounted(Seconds(0.5f)), 60);
    Time::SetScale(0);
    EXPECT_EQ(FramesUntilCounted(RealSeconds(0.5f)), 30);
}

TEST_F(Routines, OneStartedInUpdateIsNotResumedInTheSameFrame)
{
    Probe::hooks["Owner.Start"] = [this] { m_owner->StartRoutine(Count(0)); };
    Step();
    EXPECT_EQ(m_count, 1);
}

TEST_F(Routines, AnInnerRoutineHandsBackWithoutLosingAFrame)
{
    EXPECT_FALSE(m_owner->StartRoutine(Nest(CountAfter(Until([] { return true; })))));
    EXPECT_EQ(m_count, 101);
    const RoutineHandle handle = m_owner->StartRoutine(Nest(Nest(CountAfter(NextFrame()))));
    Step();
    // The first chain left 101; this one adds 1, then 100 for each of its two outer routines.
    EXPECT_EQ(m_count, 302);
    EXPECT_FALSE(handle);
}

TEST_F(Routines, SwitchingTheObjectOffEndsThemForGoodButDisablingDoesNot)
{
    m_owner->StartRoutine(Count(0));
    m_owner->SetEnabled(false);
    Step();
    m_owner->GetObject()->SetActive(false);
    EXPECT_FALSE(m_owner->StartRoutine(Count(0)));
    m_owner->GetObject()->SetActive(true);
    Step(3);
    // One count comes from the start and one from the Step while the component was merely
    // disabled. The refused start and the ended routine add nothing, even after the object is
    // active again.
    EXPECT_EQ(m_count, 2);
    EXPECT_EQ(m_log.TakeErrors("cannot start a routine"), 1);
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait)
{
    const Callback endings[] {
        [this] { m_owner->StopAllRoutines(); },
        [this] { m_owner->GetObject()->SetActive(false); },
        [this] { m_owner->GetObject()->DestroyImmediately(); },
    };
    for (const Callback& end : endings) {
        // The ending strikes either inside StartRoutine itself or, through Later, when a frame
        // resumes the routine.
        for (const bool isFirstStep : { true, false }) {
            m_owner = Probe::Make("Owner");
            m_count = 0;
            Routine routine = Nest(CountAround(end));
            const RoutineHandle handle =
                m_owner->StartRoutine(isFirstStep ? std::move(routine) : Later(std::move(routine)));
            Step(3);
            // The 1 is counted after the ending, still in the same step. Passing the next wait
            // would add another 1, and then 100 from Nest.
            EXPECT_EQ(m_count, 1);
            EXPECT_FALSE(handle);
        }
    }
}

TEST_F(Routines, OneOutlivesWhatItWaitsFor)
{
    const auto other = Probe::Make("Other");
    m_owner->StartRoutine(CountAfter(other->StartRoutine(CountAfter(Seconds(100)))));
    // This condition follows a reference that dies with Other, so it fails and is logged instead
    // of counting; the routine above counts because destroying Other ends the one it waits for.
    m_owner->StartRoutine(CountAfter(Until([other] { return !other->IsEnabled(); })));
    Step();
    other->GetObject()->Destroy();
    Step(3);
    EXPECT_EQ(m_count, 1);
    EXPECT_EQ(
        m_log.TakeErrors("Probe on \"Owner\" failed in routine: followed a dead reference"), 1);
}

TEST_F(Routines, AFailureEndsTheOuterRoutineTooAndNoOther)
{
    m_owner->StartRoutine(Nest(Later(CountAround([] { throw std::runtime_error("jammed"); }))));
    m_owner->StartRoutine(CountAfter(NextFrame()));
    Step(3);
    // The throw comes before CountAround can count, and Nest's 100 is lost with it; the 1 is from
    // the second routine.
    EXPECT_EQ(m_count, 1);
    EXPECT_EQ(m_log.TakeErrors("jammed"), 1);
}

} // namespace
