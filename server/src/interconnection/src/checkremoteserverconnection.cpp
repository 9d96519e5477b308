/*
 * Runs one background thread that drops remote servers which have gone silent. Once init starts
 * it, the thread calls subRun at once and then again after each interval. A pass compares the
 * last-heard time in the registry records with the clock and, on a timeout, removes the record
 * first and then the server's devices through the stub. The stub is held weakly, so the thread
 * does not keep it alive. unInit must run before the object is destroyed: the destructor does not
 * join, and destroying a joinable std::thread ends the process.
 */
#include <zelkbreakpad/threadcrashstack.h>
#include "pemointerconnectionwork/checkremoteserverconnection.h"

#include "pemointerconnectionwork/interconnectionwork_stub.h"
#include "pemointerconnectionwork/remoteserverinfomanager.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <chrono>
#include <vector>

CheckRemoteServerConnection::CheckRemoteServerConnection(const std::shared_ptr<InterConnectionWork_Stub>& stub)
    : m_pStub(stub)
{
}

CheckRemoteServerConnection::~CheckRemoteServerConnection() = default;

bool CheckRemoteServerConnection::init()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = false;
    }
    // The interval is set before the thread starts, so the thread can read it without the lock.
    // With the stub gone, the member keeps its earlier value.
    if (const auto stub = m_pStub.lock())
        m_nRemoteServerConnectCheckInterval = stub->environment().expiryIntervalMs();
    m_pThread = std::make_shared<std::thread>(&CheckRemoteServerConnection::checkRemoteServerConnectionThreadFunc, this);
    PEMO_LOG(1, "CheckRemoteServerConnection is start ok!");
    return true;
}

void CheckRemoteServerConnection::checkRemoteServerConnectionThreadFunc()
{
    ZelkBreakpad::installThreadCrashStack();
    const auto interval = std::chrono::milliseconds(m_nRemoteServerConnectCheckInterval);
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        // The pass runs unlocked, so unInit can set m_bStop while the registry and the callbacks
        // are at work.
        lock.unlock();
        subRun();
        lock.lock();
        if (m_bStop)
            break;
        // The predicate lets a stop end the wait early and keeps a spurious wake-up from starting
        // a pass too soon.
        m_condition.wait_for(lock, interval, [this] { return m_bStop; });
    }
    PEMO_LOG(0, "CheckRemoteServerConnection thread exit!");
}

void CheckRemoteServerConnection::subRun()
{
    const std::shared_ptr<InterConnectionWork_Stub> stub = m_pStub.lock();
    InterConnectionEnvironment fallback;
    const InterConnectionEnvironment& env = stub ? stub->environment() : fallback;
    RemoteServerInfoManager& registry = env.remoteServers();
    std::vector<INTER_ST::PemoServerInfo> records;
    registry.getAllRemoteServerInfo(records);
    for (const INTER_ST::PemoServerInfo& record : records) {
        if (record.serverKey == env.serverKey) {
            PEMO_LOG(3, "error, is local server, remoteServerInfo:%s", record.toString().c_str());
            continue;
        }
        const std::uint64_t now = env.clock ? env.clock() : PEMO_TOOLS::getCurMillisecond();
        const std::uint64_t elapsed = now - record.nReserved;
        PEMO_LOG(0, "*** remoteServerInfo:%s, curTm:%llu, nDevInterval:%llu, nRemoteServerConnectCheckInterval:%llu",
                 record.serverKey.c_str(), static_cast<unsigned long long>(now), static_cast<unsigned long long>(elapsed),
                 static_cast<unsigned long long>(m_nRemoteServerConnectCheckInterval));
        // The interval is both the pause and the permitted silence: at 30000 ms, a record 30000 ms
        // old stays and one 30001 ms old goes, so removal can come almost two intervals after the
        // last message.
        if (elapsed <= m_nRemoteServerConnectCheckInterval)
            continue;
        // Removed first, with the time checked again under the registry's lock: a
        // server that was heard meanwhile keeps its record and its devices.
        if (!registry.removeIfSilent(record.serverKey, m_nRemoteServerConnectCheckInterval, now))
            continue;
        PEMO_LOG(2, "*** RemoteServer timeout ,will delete the remote server:[%s] and deivce!", record.serverKey.c_str());
        removeRemoteServerDevMap(record.serverKey);
    }
}

void CheckRemoteServerConnection::removeRemoteServerDevMap(const std::string& serverKey)
{
    if (const auto stub = m_pStub.lock())
        stub->removeRemoteServerDevMapByServerKey_CallBack(serverKey);
}

void CheckRemoteServerConnection::unInit()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_condition.notify_all();
    // A null or already joined thread is skipped, so unInit may be called before init or twice.
    if (m_pThread) {
        PEMO_LOG(0, "CheckRemoteServerConnection Thread runningStatus:%d ", m_pThread->joinable() ? 1 : 0);
        if (m_pThread->joinable())
            m_pThread->join();
    }
    PEMO_LOG(1, "CheckRemoteServerConnection unInit ok!\n");
}
