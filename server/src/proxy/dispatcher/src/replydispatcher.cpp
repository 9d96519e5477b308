/*
 * Moves replies from the pushing threads to one worker through a queue guarded by the State's
 * mutex. The worker swaps the whole queue into a local batch and delivers it without that mutex,
 * so pushes go on during a slow delivery. An idle state means both an empty queue and no batch in
 * delivery, which is what waitUntilDelivered tests. The destructor sets the stop flag, wakes the
 * worker and joins it, or detaches it when running on the worker itself.
 */
#include "tamsumsgdispatcher/replydispatcher.h"

#include <zelkbreakpad/threadcrashstack.h>

#include <pemologger/pemospdlog.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace Tamsu {

namespace {
constexpr auto kIdleWake = std::chrono::milliseconds(3000);
std::mutex g_hookMutex;
std::function<void()> g_beforeWaitHook;

void runBeforeWaitHook()
{
    // The hook is called on a copy after the mutex is released, so it may itself set another hook
    // without a deadlock.
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        hook = g_beforeWaitHook;
    }
    if (hook)
        hook();
}
}

void ReplyDispatcher::setBeforeWaitHookForTesting(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_beforeWaitHook = std::move(hook);
}

// Shared by the dispatcher and its worker, so that a worker left running by a
// destruction from inside an observer never touches freed memory.
struct ReplyDispatcher::State
{
    std::unique_ptr<std::thread> m_thread;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::atomic<bool> m_bStop{false};
    std::list<std::shared_ptr<INTER_ST::InterProtocolBase>> m_msglist;
    std::shared_ptr<NOTIFY::Notify> m_notify;
    // Needed beside the queue, which is already empty while its last batch is still being
    // delivered.
    bool m_delivering = false; // a batch is being handed to the observer
    int m_deliveryWaiters = 0; // threads in waitUntilDelivered
    std::condition_variable m_delivered;
};

ReplyDispatcher::ReplyDispatcher(std::shared_ptr<NOTIFY::Notify> notify) : m_state(std::make_shared<State>())
{
    m_state->m_notify = std::move(notify);
    // Started after m_notify is set, because the worker reads that pointer without the mutex.
    m_state->m_thread = std::make_unique<std::thread>(&ReplyDispatcher::runThread, this);
    m_state->m_condition.notify_all();
}

ReplyDispatcher::~ReplyDispatcher()
{
    const std::shared_ptr<State> state = m_state;
    {
        std::lock_guard<std::mutex> lock(state->m_mutex);
        // Set under the mutex so that the change cannot fall between the worker's test of the flag
        // and its going to sleep; the wake-up would then be lost and the join could take up to
        // kIdleWake longer.
        state->m_bStop = true;
    }
    state->m_condition.notify_all();
    bool detached = false;
    if (state->m_thread) {
        const bool joinable = state->m_thread->joinable();
        PEMO_LOG(0, "ReplyDispatcher Thread runningStatus:%d ", joinable ? 1 : 0);
        if (joinable) {
            if (state->m_thread->get_id() == std::this_thread::get_id()) {
                state->m_thread->detach(); // a thread cannot join itself
                detached = true;
            } else {
                state->m_thread->join();
            }
        }
        state->m_thread.reset();
    }
    std::list<std::shared_ptr<INTER_ST::InterProtocolBase>> undelivered;
    {
        std::lock_guard<std::mutex> lock(state->m_mutex);
        // Swapped out under the mutex but released after it, so destructors of the replies do not
        // run with the queue locked.
        undelivered.swap(state->m_msglist);
    }
    // A detached worker is still inside a call on this Notify, so the reference is left to the
    // State, which goes when the worker drops its own.
    if (!detached)
        state->m_notify.reset();
}

void ReplyDispatcher::pushPackage(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    {
        std::lock_guard<std::mutex> lock(m_state->m_mutex);
        m_state->m_msglist.push_back(std::move(message));
        PEMO_LOG(0, "ReplyDispatcher::pushPackage m_msglist.size:%d ", static_cast<int>(m_state->m_msglist.size()));
    }
    m_state->m_condition.notify_all();
}

bool ReplyDispatcher::waitUntilDelivered(std::chrono::steady_clock::time_point deadline)
{
    const std::shared_ptr<State> state = m_state;
    std::unique_lock<std::mutex> lock(state->m_mutex);
    ++state->m_deliveryWaiters;
    const bool delivered = state->m_delivered.wait_until(
        lock, deadline, [&state] { return state->m_bStop || (state->m_msglist.empty() && !state->m_delivering); });
    --state->m_deliveryWaiters;
    // The predicate also accepts a stop, so the idle state is tested again: a stop with replies
    // left gives false.
    return delivered && state->m_msglist.empty() && !state->m_delivering;
}

void ReplyDispatcher::runThread()
{
    ZelkBreakpad::installThreadCrashStack();
    const std::shared_ptr<State> state = m_state; // from here on the worker uses only its own reference
    pthread_setname_np(pthread_self(), "reply-dispatch");
    while (!state->m_bStop) {
        std::list<std::shared_ptr<INTER_ST::InterProtocolBase>> batch;
        runBeforeWaitHook();
        {
            std::unique_lock<std::mutex> lock(state->m_mutex);
            // Cleared only here, after the previous batch went through the loop below, and under
            // the mutex, so a waiter cannot take a half-delivered batch for finished.
            state->m_delivering = false;
            if (state->m_deliveryWaiters > 0 && state->m_msglist.empty())
                state->m_delivered.notify_all();
            // Waits on the queue itself, so a push between two batches is never missed;
            // without traffic it wakes every few seconds and goes back to waiting.
            state->m_condition.wait_for(lock, kIdleWake, [&state] { return state->m_bStop || !state->m_msglist.empty(); });
            if (state->m_bStop)
                break;
            // With three replies queued, the batch gets three and the queue starts again at zero;
            // after an idle wake-up both stay empty.
            batch.swap(state->m_msglist);
            state->m_delivering = !batch.empty();
        }
        for (auto& message : batch) {
            if (!state->m_notify)
                continue;
            try {
                state->m_notify->notifyObserver(std::move(message));
            } catch (...) {
                PEMO_LOG(3, "ReplyDispatcher delivery failed");
            }
        }
    }
    PEMO_LOG(1, "ReplyDispatcher thread exit...");
}

} // namespace Tamsu
