#pragma once

// CheckDeviceConnection: watches the open device links. A thread walks over all links
// every 3 s; a link silent for longer than its limit (the larger of the configured
// online-check interval and the link's own time-out) first gets heartbeat queries, and
// after the configured number of unanswered queries is removed. The waits end at once
// when the checker is stopped.

#include "pemoserverdiscovery_global.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class PEMOSERVERDISCOVERY_EXPORT CheckDeviceConnection
{
public:
    static CheckDeviceConnection* instance();

    bool init();
    void unInit();
    // One pass over all links (the thread's work; callable from tests).
    void subRun();

    // The pause between passes and after a port that needed action (3000 and 1000 ms).
    void setPassPeriods(std::uint64_t passMs, std::uint64_t portMs);

    CheckDeviceConnection(const CheckDeviceConnection&) = delete;
    CheckDeviceConnection& operator=(const CheckDeviceConnection&) = delete;

private:
    CheckDeviceConnection() = default;
    void CheckDevConnectionFunc();
    // Waits ms milliseconds unless stopped; false when stopped.
    bool pause(std::uint64_t ms);

    std::atomic<std::uint64_t> m_nMaxTryCount{1};
    std::atomic<std::uint64_t> m_nCheckInterval{10000};
    std::atomic<std::uint64_t> m_nPassPeriod{3000};
    std::atomic<std::uint64_t> m_nPortPeriod{1000};
    std::atomic<bool> m_bStop{false};
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::shared_ptr<std::thread> m_thread;
};
