#pragma once

// CheckRemoteServerConnection: forgets remote servers that have been silent for longer
// than the configured time, together with their devices.

#include "pemointerconnectionwork_global.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class InterConnectionWork_Stub;

class PEMOINTERCONNECTIONWORK_EXPORT CheckRemoteServerConnection
{
public:
    explicit CheckRemoteServerConnection(const std::shared_ptr<InterConnectionWork_Stub>& stub);
    ~CheckRemoteServerConnection();

    bool init();
    void unInit();
    // One expiry pass.
    void subRun();
    void removeRemoteServerDevMap(const std::string& serverKey);

private:
    void checkRemoteServerConnectionThreadFunc();

    std::uint64_t m_nRemoteServerConnectCheckInterval = 20000;
    bool m_bStop = false; // guarded by m_mutex
    std::weak_ptr<InterConnectionWork_Stub> m_pStub;
    std::condition_variable m_condition;
    std::mutex m_mutex;
    std::shared_ptr<std::thread> m_pThread;
};
