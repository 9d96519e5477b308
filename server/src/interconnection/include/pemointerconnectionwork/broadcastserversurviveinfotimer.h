#pragma once

// BroadcastServerSurviveInfoTimer: broadcasts this server's survive datagram on every
// card at start and then every survive interval, until stopped.

#include "pemointerconnectionwork_global.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class HLHTNotifierTool;

class PEMOINTERCONNECTIONWORK_EXPORT BroadcastServerSurviveInfoTimer
{
public:
    explicit BroadcastServerSurviveInfoTimer(const std::shared_ptr<HLHTNotifierTool>& notifier);
    ~BroadcastServerSurviveInfoTimer();

    bool init();
    void unInit();

private:
    void broadcastServerSurviveThread();

    bool m_bStop = false; // guarded by m_mutex
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::uint64_t m_nBroadcastInterval = 10000;
    std::weak_ptr<HLHTNotifierTool> m_pHLHTNotifierTool;
    std::shared_ptr<std::thread> m_pThread;
};
