#include "pemoservercore/ctimer.h"

#include <zelkbreakpad/threadcrashstack.h>

#include <pemologger/pemospdlog.h>

#include <cerrno>
#include <system_error>

namespace {
constexpr int kGrowth = 64;
}

CTimer::CTimer() : m_entries(static_cast<std::size_t>(m_capacity)), m_idSlots(static_cast<std::size_t>(m_capacity))
{
    for (int i = 0; i < m_capacity; ++i)
        m_idSlots[static_cast<std::size_t>(i)] = -(i + 1);
}

CTimer::~CTimer()
{
    unInit();
}

bool CTimer::Init()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread)
        return true;
    m_bStop = false;
    try {
        m_thread = std::make_unique<std::thread>(&CTimer::runThread, this);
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
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        worker.swap(m_thread);
    }
    m_wake.notify_all();
    if (!worker)
        return;
    if (worker->get_id() == std::this_thread::get_id()) {
        // From inside a callback: the worker sees the flag when the callback returns.
        worker->detach();
        return;
    }
    if (worker->joinable())
        worker->join();
}

int CTimer::capacity() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_capacity;
}

int CTimer::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
}

int CTimer::addTimer(unsigned int intervalMs, int mode, Callback callback, void* user)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    std::unique_ptr<Entry> entry(new (std::nothrow) Entry);
    if (!entry)
        return -1;
    const int id = m_freeHead;
    m_freeHead = -m_idSlots[static_cast<std::size_t>(id)];
    entry->id = id;
    entry->mode = mode;
    entry->interval = intervalMs;
    entry->callback = std::move(callback);
    entry->user = user;
    entry->deadline = Clock::now() + std::chrono::milliseconds(intervalMs);

    if (m_count + 2 >= m_capacity)
        grow();
    const int index = m_count++;
    place(std::move(entry), index);
    siftUp(index);
    const bool earliest = m_entries[0]->id == id;
    lock.unlock();
    if (earliest)
        m_wake.notify_all();
    return id;
}

bool CTimer::removeTimer(int id)
{
    std::unique_ptr<Entry> removed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (id < 1 || id >= m_capacity)
            return false;
        const int index = m_idSlots[static_cast<std::size_t>(id)];
        if (index < 0 || index >= m_count || m_entries[static_cast<std::size_t>(index)]->id != id)
            return false;
        removed = removeAt(index);
    }
    return true;
}

void CTimer::grow()
{
    const int oldCapacity = m_capacity;
    m_capacity += kGrowth;
    m_entries.resize(static_cast<std::size_t>(m_capacity));
    m_idSlots.resize(static_cast<std::size_t>(m_capacity));
    for (int i = oldCapacity; i < m_capacity; ++i)
        m_idSlots[static_cast<std::size_t>(i)] = -(i + 1);
    m_freeHead = oldCapacity;
}

void CTimer::place(std::unique_ptr<Entry> entry, int index)
{
    m_idSlots[static_cast<std::size_t>(entry->id)] = index;
    m_entries[static_cast<std::size_t>(index)] = std::move(entry);
}

void CTimer::siftUp(int index)
{
    std::unique_ptr<Entry> entry = std::move(m_entries[static_cast<std::size_t>(index)]);
    while (index > 0) {
        const int parent = (index - 1) / 2;
        if (!(m_entries[static_cast<std::size_t>(parent)]->deadline > entry->deadline))
            break; // an equal deadline stays below its parent
        place(std::move(m_entries[static_cast<std::size_t>(parent)]), index);
        index = parent;
    }
    place(std::move(entry), index);
}

void CTimer::siftDown(int index)
{
    std::unique_ptr<Entry> entry = std::move(m_entries[static_cast<std::size_t>(index)]);
    for (;;) {
        int child = 2 * index + 1;
        if (child >= m_count)
            break;
        const int right = child + 1;
        if (right < m_count
            && m_entries[static_cast<std::size_t>(right)]->deadline < m_entries[static_cast<std::size_t>(child)]->deadline)
            child = right;
        if (!(entry->deadline > m_entries[static_cast<std::size_t>(child)]->deadline))
            break;
        place(std::move(m_entries[static_cast<std::size_t>(child)]), index);
        index = child;
    }
    place(std::move(entry), index);
}

void CTimer::freeId(int id)
{
    m_idSlots[static_cast<std::size_t>(id)] = -m_freeHead;
    m_freeHead = id;
}

std::unique_ptr<CTimer::Entry> CTimer::removeAt(int index)
{
    std::unique_ptr<Entry> removed = std::move(m_entries[static_cast<std::size_t>(index)]);
    freeId(removed->id);
    const int last = --m_count;
    if (index != last) {
        place(std::move(m_entries[static_cast<std::size_t>(last)]), index);
        const int parent = (index - 1) / 2;
        if (index == 0
            || !(m_entries[static_cast<std::size_t>(index)]->deadline < m_entries[static_cast<std::size_t>(parent)]->deadline))
            siftDown(index);
        else
            siftUp(index);
    }
    return removed;
}

void CTimer::runThread()
{
    ZelkBreakpad::installThreadCrashStack();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        if (m_count == 0) {
            m_wake.wait(lock, [this] { return m_bStop || m_count > 0; });
            continue;
        }
        const Clock::time_point next = m_entries[0]->deadline;
        if (next > Clock::now()) {
            m_wake.wait_until(lock, next);
            continue;
        }
        std::unique_ptr<Entry> due = removeAt(0);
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
