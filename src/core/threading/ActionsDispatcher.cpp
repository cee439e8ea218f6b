/*
 * Moves callbacks between threads. Posts for the main thread gather in one locked backlog, which
 * the component's Update takes over whole and runs. Background tasks go to a pool of detached
 * workers that share a queue, while WaitForThreadedTask starts a thread for its one task and lets
 * a routine poll a flag. Callbacks run after the locks are released, so they may post more work
 * themselves.
 */
#include "core/threading/ActionsDispatcher.h"

#include "engine/base/Log.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace VXCore {
namespace {

struct Backlog {
    std::mutex lock;
    std::vector<Callback> actions;
    // Lets Update skip the lock when nothing was posted. It changes only under the lock, together
    // with `actions`; a post that Update just misses is picked up by the next one.
    std::atomic<bool> isQueued = false;
};

Backlog& TheBacklog()
{
    // Never destroyed: a worker thread may still post while the process exits.
    static auto* backlog = new Backlog;
    return *backlog;
}

/// Its threads are never joined, so that no task can hold up the quit.
class ThreadPool {
public:
    // The detached threads go on using `this`, so the pool must never be destroyed. RunAsync makes
    // it once and keeps it for the life of the process.
    ThreadPool()
    {
        for (int i = 0; i < THREAD_COUNT; ++i) {
            std::thread(&ThreadPool::Work, this).detach();
        }
    }

    void Add(Callback task)
    {
        const std::scoped_lock guard(m_lock);
        m_tasks.push_back(std::move(task));
        m_taskAdded.notify_one();
    }

private:
    static constexpr int THREAD_COUNT = 2;

    [[noreturn]] void Work()
    {
        while (true) {
            Log::Guard("a background task", WaitForTask());
        }
    }

    Callback WaitForTask()
    {
        std::unique_lock guard(m_lock);
        // The condition is tested before the first sleep and after each wake-up, so a task added
        // while both workers were busy is not missed and a spurious wake-up finds no empty queue.
        m_taskAdded.wait(guard, [this] { return !m_tasks.empty(); });
        Callback task = std::move(m_tasks.front());
        m_tasks.pop_front();
        return task;
    }

    std::mutex m_lock;
    std::condition_variable m_taskAdded;
    std::deque<Callback> m_tasks;
};

} // namespace

void ActionsDispatcher::Initialize()
{
    if (!s_instance) {
        s_instance = SceneObject::Create("ActionsDispatcher")->AddComponent<ActionsDispatcher>();
        s_instance->GetObject()->SurviveSceneLoads();
    }
}

void ActionsDispatcher::RunOnMainThread(Callback action)
{
    Backlog& backlog = TheBacklog();
    const std::scoped_lock guard(backlog.lock);
    backlog.actions.push_back(std::move(action));
    backlog.isQueued = true;
}

void ActionsDispatcher::RunAsync(Callback action)
{
    // Made on the first call, which also starts the threads. Tasks start in the order they were
    // added but can end in another, and two long ones hold up the rest.
    static auto* pool = new ThreadPool;
    pool->Add(std::move(action));
}

void ActionsDispatcher::Update()
{
    Backlog& backlog = TheBacklog();
    if (!backlog.isQueued) {
        return;
    }
    {
        const std::scoped_lock guard(backlog.lock);
        // `m_actions` was emptied by the last update, so the swap leaves the backlog empty. An
        // action posted by a running action lands there and waits for the next update, which keeps
        // the loop below finite.
        m_actions.swap(backlog.actions);
        backlog.isQueued = false;
    }
    for (const Callback& action : m_actions) {
        Guard("a dispatched action", action);
    }
    m_actions.clear();
}

RoutineWait WaitForThreadedTask(Callback task)
{
    // The thread and the wait condition share ownership of the flag, so it outlives whichever of
    // them ends first.
    const auto isRunning = std::make_shared<std::atomic<bool>>(true);
    std::thread([isRunning, task = std::move(task)] {
        Log::Guard("a threaded task", task);
        *isRunning = false;
    }).detach();
    return Until([isRunning] { return !*isRunning; });
}

} // namespace VXCore
