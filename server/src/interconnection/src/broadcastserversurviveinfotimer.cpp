/*
 * Runs one thread that has the notifier announce this server immediately, then again after each
 * interval, until unInit stops it. The notifier is locked afresh for each round, and a round is
 * skipped when it is gone. Call unInit before another init or destruction, because destroying a
 * joinable std::thread terminates the process.
 */
#include <zelkbreakpad/threadcrashstack.h>
#include "pemointerconnectionwork/broadcastserversurviveinfotimer.h"

#include "pemointerconnectionwork/hlhtnotifiertool.h"

#include <pemologger/pemospdlog.h>

#include <chrono>

BroadcastServerSurviveInfoTimer::BroadcastServerSurviveInfoTimer(const std::shared_ptr<HLHTNotifierTool>& notifier)
    : m_pHLHTNotifierTool(notifier)
{
}

BroadcastServerSurviveInfoTimer::~BroadcastServerSurviveInfoTimer() = default;

bool BroadcastServerSurviveInfoTimer::init()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = false;
    }
    // Must precede the thread start, as the thread reads the interval only once.
    if (const auto notifier = m_pHLHTNotifierTool.lock())
        m_nBroadcastInterval = notifier->environment().surviveIntervalMs();
    m_pThread = std::make_shared<std::thread>(&BroadcastServerSurviveInfoTimer::broadcastServerSurviveThread, this);
    PEMO_LOG(1, "BroadcastServerSurviveInfoTimer init ok!");
    return true;
}

void BroadcastServerSurviveInfoTimer::broadcastServerSurviveThread()
{
    ZelkBreakpad::installThreadCrashStack();
    const auto interval = std::chrono::milliseconds(m_nBroadcastInterval);
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        // Sending without the mutex lets unInit set the flag meanwhile.
        lock.unlock();
        if (const auto notifier = m_pHLHTNotifierTool.lock())
            notifier->sendLocalServerSurvive();
        lock.lock();
        if (m_bStop)
            break;
        // With a 10000 ms interval, a stop after 3000 ms ends the wait then, not 7000 ms later.
        m_condition.wait_for(lock, interval, [this] { return m_bStop; });
    }
    PEMO_LOG(1, "BroadcastServerSurviveInfoTimer thread exit!");
}

void BroadcastServerSurviveInfoTimer::unInit()
{
    PEMO_LOG(1, "BroadcastServerSurviveInfoTimer unInit begin...");
    {
        // Holding the mutex keeps the notification from falling between the predicate test and the
        // wait.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_condition.notify_all();
    if (m_pThread) {
        PEMO_LOG(0, "BroadcastServerSurviveInfoTimer Thread runningStatus:%d ", m_pThread->joinable() ? 1 : 0);
        if (m_pThread->joinable())
            m_pThread->join();
    }
    PEMO_LOG(1, "BroadcastServerSurviveInfoTimer unInit end!");
}
