#pragma once

#include "pemoservercore_base_global.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// One-shot deadline timer of the request path. Each CTimer has one worker thread that
// calls the owner's callback, on that thread, with the id of each entry that falls
// due. Deadlines are kept on the steady clock, so a step of the wall clock neither
// fires nor stalls them; an idle timer sleeps until its next deadline (or until an
// entry is added), it does not poll.
//
// Ids are 1 or more, unique among the live entries of one timer, and reused last
// freed first. The heap starts with 64 slots and grows by 64 when every id below the
// current capacity is in use. A due entry leaves the heap before its callback runs,
// so a callback may add entries and cancel others on the same timer.
class PEMOSERVERCORE_BASE_EXPORT CTimer
{
public:
    using Callback = std::function<void(int id, void* user)>;
    using Clock = std::chrono::steady_clock;

    CTimer();
    ~CTimer();
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    // Starts the timer; its worker thread is created with the first entry (at once when
    // entries wait already). False (with errno set) when the thread cannot be created.
    bool Init();
    // New entry due intervalMs from now; its id, or -1 when no entry could be made.
    // Mode 1 is one-shot, the only mode there is.
    int addTimer(unsigned int intervalMs, int mode, Callback callback, void* user);
    // Cancels a pending entry; false for an unknown or stale id.
    bool removeTimer(int id);
    // Stops the worker and waits for it (including a callback that runs). Pending
    // entries never fire. Called from a callback, it only stops the worker.
    void unInit();

    int capacity() const;
    int count() const;

    // Test seam: while set, Init and addTimer fail as when no thread or entry can be
    // made, so that the owners' handling of it can be tested.
    static void setFailureForTesting(bool fail);

private:
    // Everything the worker thread touches. The worker holds it too, so a CTimer
    // destroyed from inside its own callback leaves the worker a live state to find
    // the stop flag in.
    struct State;

    bool startWorkerLocked();

    std::shared_ptr<State> m_state;
    // Init was called (and no unInit since): entries start the worker.
    bool m_bEnabled = false;
    std::unique_ptr<std::thread> m_thread;
    unsigned int m_nThreadId = 0;
};
