/*
 * Checks the way back from worker threads to the main thread. Posted actions wait in a queue until
 * the main thread takes a step, and a routine can wait for a threaded task in the same stepwise
 * manner. The tests hold the threads with promises, so the outcome does not hang on timing.
 */
#include "core/threading/ActionsDispatcher.h"

#include "core/behaviour/CoroutineHelper.h"
#include "support/EngineTest.h"

#include <future>
#include <thread>

namespace VXCore {
namespace {

class ActionsDispatcherTest : public EngineTest {
protected:
    ActionsDispatcherTest() { ActionsDispatcher::Initialize(); }
};

TEST_F(ActionsDispatcherTest, ActionsRunInOrderOnceAndAFailureStopsNoOther)
{
    std::string ran;
    std::promise<void> posted;
    ActionsDispatcher::RunAsync([&] {
        ActionsDispatcher::RunOnMainThread([&] {
            // An action posted while another one runs is left for a later step, so C is missing
            // after the first step.
            ActionsDispatcher::RunOnMainThread([&] { ran += 'C'; });
            ran += 'A';
            throw std::runtime_error("mishap");
        });
        ActionsDispatcher::RunOnMainThread([&] { ran += 'B'; });
        posted.set_value();
    });
    // Once the worker has reported, both actions are queued, and the string is still empty because
    // nothing runs before the step.
    posted.get_future().wait();
    EXPECT_EQ(ran, "");
    Step();
    EXPECT_EQ(ran, "AB");
    Step(3);
    EXPECT_EQ(ran, "ABC");
    EXPECT_EQ(m_log.TakeErrors("mishap"), 1);
}

Routine AwaitTask(Callback task)
{
    co_await WaitForThreadedTask(task);
}

TEST_F(ActionsDispatcherTest, ARoutineWaitsForItsThread)
{
    std::promise<void> release;
    // The task blocks its thread until the promise is fulfilled, so the routine cannot end during
    // the five steps. Sharing the future makes the lambda copyable.
    const RoutineHandle routine = CoroutineHelper::Run(
        AwaitTask([released = release.get_future().share()] { released.wait(); }));
    Step(5);
    EXPECT_TRUE(routine);
    release.set_value();
    // The worker finishes in real time, so the loop gives it the processor between steps instead
    // of counting frames.
    while (routine) {
        std::this_thread::yield();
        Step();
    }
}

} // namespace
} // namespace VXCore
