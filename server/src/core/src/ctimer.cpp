#include "pemoservercore/ctimer.h"

#include <zelkbreakpad/threadcrashstack.h>

#include <pemologger/pemospdlog.h>

#include <pthread.h>

#include <cerrno>
#include <system_error>

namespace {
constexpr int kGrowth = 64;
std::atomic<bool> g_failForTesting{false};
}

void CTimer::setFailureForTesting(bool fail)
{
    g_failForTesting = fail;
}

struct CTimer::State
{
    struct Entry
    {
        int id = 0;
        int mode = 1;
        Clock::time_point deadline;
        unsigned int interval = 0;
        Callback callback;
        void* user = nullptr;
    };

    State() : entries(static_cast<std::size_t>(capacity)), idSlots(static_cast<std::size_t>(capacity))
    {
        for (int i = 0; i < capacity; ++i)
            idSlots[static_cast<std::size_t>(i)] = -(i + 1);
    }

    void grow();
    void place(std::unique_ptr<Entry> entry, int index);
    void siftUp(int index);
    void siftDown(int index);
    std::unique_ptr<Entry> removeAt(int index);
    void freeId(int id);
    static void run(const std::shared_ptr<State>& state);

    std::atomic<bool> stop{false};
    // The heap: entries in binary-heap order (index 0 due first); id slots hold the
    // entry's index for a live id and the negated next free id for a free one.
    mutable std::mutex mutex;
    std::condition_variable wake;
    int capacity = 64;
    int count = 0;
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<int> idSlots;
    int freeHead = 1;
    // When the worker's present wait ends: max while it waits for a first entry, the
    // earliest deadline while it waits for that one, min while it is awake (it looks at
    // the heap again before it waits). An entry due later needs no wake-up: a port that
    // arms its reply timer for every request does not wake the worker every time.
    Clock::time_point wakesAt = Clock::time_point::min();
};

CTimer::CTimer() : m_state(std::make_shared<State>())
{
}

CTimer::~CTimer()
{
    unInit();
}

bool CTimer::Init()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (g_failForTesting) {
        errno = EAGAIN;
        return false;
    }
    m_state->stop = false;
    m_bEnabled = true;
    // The worker starts with the first entry: a timer that is never used (a port that
    // never enters special mode) costs no thread.
    return m_state->count == 0 || startWorkerLocked();
}

bool CTimer::startWorkerLocked()
{
    if (m_thread)
        return true;
    try {
        m_thread = std::make_unique<std::thread>(&State::run, m_state);
    } catch (const std::system_error& e) {
        errno = e.code().value();
        return false;
    }
    m_nThreadId = static_cast<unsigned int>(std::hash<std::thread::id>{}(m_thread->get_id()) & 0x7FFFFFFF);
    PEMO_LOG(0, "CTimer::Init-CreateThread ok!-threadid:%d", static_cast<int>(m_nThreadId));
    return true;
}

void CTimer::unInit()
{
    std::unique_ptr<std::thread> worker;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->stop = true;
        m_bEnabled = false;
        worker.swap(m_thread);
    }
    m_state->wake.notify_all();
    if (!worker)
        return;
    if (worker->get_id() == std::this_thread::get_id()) {
        // From inside a callback: the worker sees the flag when the callback returns,
        // in the state it shares, even when this timer is gone by then.
        worker->detach();
        return;
    }
    if (worker->joinable())
        worker->join();
}

int CTimer::capacity() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->capacity;
}

int CTimer::count() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->count;
}

int CTimer::addTimer(unsigned int intervalMs, int mode, Callback callback, void* user)
{
    State& st = *m_state;
    std::unique_lock<std::mutex> lock(st.mutex);
    std::unique_ptr<State::Entry> entry(g_failForTesting ? nullptr : new (std::nothrow) State::Entry);
    if (!entry)
        return -1;
    // A started timer gets its worker now; without it the entry would never fire.
    if (m_bEnabled && !st.stop && !startWorkerLocked())
        return -1;
    const int id = st.freeHead;
    st.freeHead = -st.idSlots[static_cast<std::size_t>(id)];
    entry->id = id;
    entry->mode = mode;
    entry->interval = intervalMs;
    entry->callback = std::move(callback);
    entry->user = user;
    entry->deadline = Clock::now() + std::chrono::milliseconds(intervalMs);

    if (st.count + 2 >= st.capacity)
        st.grow();
    const int index = st.count++;
    st.place(std::move(entry), index);
    st.siftUp(index);
    const bool wakeWorker = st.entries[0]->id == id && st.entries[0]->deadline < st.wakesAt;
    lock.unlock();
    if (wakeWorker)
        st.wake.notify_all();
    return id;
}

bool CTimer::removeTimer(int id)
{
    State& st = *m_state;
    std::unique_ptr<State::Entry> removed;
    {
        std::lock_guard<std::mutex> lock(st.mutex);
        if (id < 1 || id >= st.capacity)
            return false;
        const int index = st.idSlots[static_cast<std::size_t>(id)];
        if (index < 0 || index >= st.count || st.entries[static_cast<std::size_t>(index)]->id != id)
            return false;
        removed = st.removeAt(index);
    }
    return true;
}

void CTimer::State::grow()
{
    const int oldCapacity = capacity;
    capacity += kGrowth;
    entries.resize(static_cast<std::size_t>(capacity));
    idSlots.resize(static_cast<std::size_t>(capacity));
    for (int i = oldCapacity; i < capacity; ++i)
        idSlots[static_cast<std::size_t>(i)] = -(i + 1);
    freeHead = oldCapacity;
}

void CTimer::State::place(std::unique_ptr<Entry> entry, int index)
{
    idSlots[static_cast<std::size_t>(entry->id)] = index;
    entries[static_cast<std::size_t>(index)] = std::move(entry);
}

void CTimer::State::siftUp(int index)
{
    std::unique_ptr<Entry> entry = std::move(entries[static_cast<std::size_t>(index)]);
    while (index > 0) {
        const int parent = (index - 1) / 2;
        if (!(entries[static_cast<std::size_t>(parent)]->deadline > entry->deadline))
            break; // an equal deadline stays below its parent
        place(std::move(entries[static_cast<std::size_t>(parent)]), index);
        index = parent;
    }
    place(std::move(entry), index);
}

void CTimer::State::siftDown(int index)
{
    std::unique_ptr<Entry> entry = std::move(entries[static_cast<std::size_t>(index)]);
    for (;;) {
        int child = 2 * index + 1;
        if (child >= count)
            break;
        const int right = child + 1;
        if (right < count
            && entries[static_cast<std::size_t>(right)]->deadline < entries[static_cast<std::size_t>(child)]->deadline)
            child = right;
        if (!(entry->deadline > entries[static_cast<std::size_t>(child)]->deadline))
            break;
        place(std::move(entries[static_cast<std::size_t>(child)]), index);
        index = child;
    }
    place(std::move(entry), index);
}

void CTimer::State::freeId(int id)
{
    idSlots[static_cast<std::size_t>(id)] = -freeHead;
    freeHead = id;
}

std::unique_ptr<CTimer::State::Entry> CTimer::State::removeAt(int index)
{
    std::unique_ptr<Entry> removed = std::move(entries[static_cast<std::size_t>(index)]);
    freeId(removed->id);
    const int last = --count;
    if (index != last) {
        place(std::move(entries[static_cast<std::size_t>(last)]), index);
        const int parent = (index - 1) / 2;
        if (index == 0
            || !(entries[static_cast<std::size_t>(index)]->deadline < entries[static_cast<std::size_t>(parent)]->deadline))
            siftDown(index);
        else
            siftUp(index);
    }
    return removed;
}

void CTimer::State::run(const std::shared_ptr<State>& shared)
{
    ZelkBreakpad::installThreadCrashStack();
    pthread_setname_np(pthread_self(), "ctimer");
    // The worker's own reference: the state outlives a timer destroyed in a callback.
    const std::shared_ptr<State> keep = shared;
    State& st = *keep;
    std::unique_lock<std::mutex> lock(st.mutex);
    while (!st.stop) {
        if (st.count == 0) {
            st.wakesAt = Clock::time_point::max();
            st.wake.wait(lock, [&st] { return st.stop || st.count > 0; });
            st.wakesAt = Clock::time_point::min();
            continue;
        }
        const Clock::time_point next = st.entries[0]->deadline;
        if (next > Clock::now()) {
            st.wakesAt = next;
            st.wake.wait_until(lock, next);
            st.wakesAt = Clock::time_point::min();
            continue;
        }
        std::unique_ptr<Entry> due = st.removeAt(0);
        lock.unlock();
        if (due->callback) {
            try {
                due->callback(due->id, due->user);
            } catch (...) {
                PEMO_LOG(3, "CTimer callback of timer id %d threw", due->id);
            }
        }
        due.reset();
        lock.lock();
    }
}
