/*
 * Watches the linked ports for silence and asks DeviceFindCore to probe or remove them. Its thread
 * makes pass after pass over the ports of the device map: a port that is silent beyond its limit
 * gets a heartbeat request until its tries are used up, and then a removal. The try count is kept
 * in the device map, where DeviceBaseInfoQuery sets it back to 0 after a good heartbeat reply.
 * unInit wakes the thread out of its pause and joins it.
 */
#include "pemoserverdiscovery/checkdeviceconnection.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <pthread.h>

#include "pemoserverdiscovery/devicefindcore.h"
#include "pemoserverdiscovery/devmapmgr.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>
#include <pemoservercfg/servercfg.h>

#include <algorithm>
#include <chrono>
#include <vector>

CheckDeviceConnection* CheckDeviceConnection::instance()
{
    static std::once_flag once;
    static CheckDeviceConnection* checker = nullptr;
    std::call_once(once, [] { checker = new CheckDeviceConnection(); });
    return checker;
}

void CheckDeviceConnection::setPassPeriods(std::uint64_t passMs, std::uint64_t portMs)
{
    m_nPassPeriod = passMs;
    m_nPortPeriod = portMs;
}

bool CheckDeviceConnection::init()
{
    // Read before the thread is looked at, so an init while it runs still takes over changed
    // limits.
    m_nMaxTryCount = ServerCfg::instance().getDevConnectCheckCount();
    m_nCheckInterval = ServerCfg::instance().getDevOnLineCheckInterval();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_thread || !m_thread->joinable()) {
        m_bStop = false;
        m_thread = std::make_shared<std::thread>(&CheckDeviceConnection::CheckDevConnectionFunc, this);
    }
    PEMO_LOG(1, "CheckDeviceConnection is start ok!");
    return true;
}

void CheckDeviceConnection::unInit()
{
    // The join works on a copy and outside the mutex: the thread takes the same mutex in pause,
    // and joining under it could wait forever.
    std::shared_ptr<std::thread> thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        thread = m_thread;
    }
    m_cond.notify_all();
    if (thread) {
        PEMO_LOG(0, "CheckDeviceConnection Thread runningStatus:%d ", thread->joinable() ? 1 : 0);
        if (thread->joinable())
            thread->join();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_thread.reset();
    }
    PEMO_LOG(1, "CheckDevConnection unInit ok!\n");
}

// Waits on the condition instead of sleeping, so that unInit ends the wait early. True when the
// time ran out, false when the stop is set. The stop is set under the same mutex, so its wake-up
// cannot fall between test and wait.
bool CheckDeviceConnection::pause(std::uint64_t ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return !m_cond.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_bStop.load(); });
}

void CheckDeviceConnection::CheckDevConnectionFunc()
{
    ZelkBreakpad::installThreadCrashStack();
    pthread_setname_np(pthread_self(), "heartbeat");
    while (!m_bStop) {
        subRun();
        if (m_bStop || !pause(m_nPassPeriod))
            break;
    }
    PEMO_LOG(1, "CheckDeviceConnection thread exit!");
}

void CheckDeviceConnection::subRun()
{
    DevMapMgr* map = DevMapMgr::instance();
    std::vector<PortHeartbeatItem> ports;
    map->getAllLinkPortList(ports);
    for (const PortHeartbeatItem& port : ports) {
        if (m_bStop)
            return;
        DeviceHeartbeatData data;
        if (!map->getDeviceHeartbeatData(port.linkPortDesc, data)) {
            PEMO_LOG(3, "getDeviceHeartbeatData error ,linkPortDesc=%s!", port.linkPortDesc.c_str());
            continue;
        }
        PEMO_LOG(0, "para:%s", data.toText().c_str());
        if (!data.isCheckDeviceConnetion)
            continue;
        const std::uint64_t now = PEMO_TOOLS::getCurMillisecond();
        // A reply time set by another thread after "now" was read means no silence.
        const std::uint64_t silence = data.lastReplyTime >= now ? 0 : now - data.lastReplyTime;
        // The port's own time-out can lengthen the limit but not shorten it: with an interval of
        // 3000 and a time-out of 5000, a silence of 5000 still passes and 5001 does not.
        const std::uint64_t limit = std::max<std::uint64_t>(m_nCheckInterval, data.curTimeOut);
        if (silence <= limit)
            continue;
        const std::uint64_t maxTries = m_nMaxTryCount;
        PEMO_LOG(1, "check..., start pemoserver and device heartbeat check .....,LinkPortDesc :%s,LastReplyTm :%lu,curTime :%lu,"
                    "DevInterval :%lu, MaxTimeOut : %lu,TryCheckConnectCount : %lu, MaxTryCheckConnectCount : %lu",
                 data.linkPortDesc.c_str(), static_cast<unsigned long>(data.lastReplyTime), static_cast<unsigned long>(now),
                 static_cast<unsigned long>(silence), static_cast<unsigned long>(limit),
                 static_cast<unsigned long>(data.nAlreadyTryCheckDeviceTimes), static_cast<unsigned long>(maxTries));
        // With a maximum of 3, the counts 0, 1 and 2 each lead to a heartbeat, and count 3 leads
        // to the removal.
        if (data.nAlreadyTryCheckDeviceTimes < maxTries) {
            PEMO_LOG(1, "checkDeiviceConnect portname:%s recvData timeout, check One Port Availability......!",
                     data.linkPortDesc.c_str());
            map->setAlreadyTryCheckDeviceTimes(data.linkPortDesc, data.nAlreadyTryCheckDeviceTimes + 1);
            map->setLastResponseTime(data.linkPortDesc);
            FindDeviceRequestData request;
            request.strClientKey = INTER_ST::CHECK_DEVCONNECT_CLIENT_KEY;
            request.nRequestType = -1;
            DeviceFindCore::instance()->onDealDeviceChange(
                makeDeviceChange(data.linkPortDesc, data.linkType, DEV_PORT_CHANGE_HEARTBEAT, request));
        } else {
            PEMO_LOG(2, "checkDeiviceConnect failed, will destroy device ! linkPortDesc:%s", data.linkPortDesc.c_str());
            DeviceFindCore::instance()->onDealDeviceChange(
                makeDeviceChange(data.linkPortDesc, data.linkType, DEV_PORT_CHANGE_REMOVE));
        }
        // Spaces out the probes and removals; ports that need neither go on to the next one
        // without this pause.
        if (!pause(m_nPortPeriod))
            return;
    }
}
