/*
 * Holds the latest record of each remote server in one process-wide list, looked up by serverKey.
 * One mutex covers the list, and readers get copies, so a caller never holds a reference into it.
 */
#include "pemointerconnectionwork/remoteserverinfomanager.h"

#include <pemologger/pemospdlog.h>

#include <algorithm>

using INTER_ST::PemoServerInfo;

// The object is never deleted, so threads still running at process exit can go on using it.
RemoteServerInfoManager& RemoteServerInfoManager::getInstance()
{
    static RemoteServerInfoManager* registry = new RemoteServerInfoManager();
    return *registry;
}

void RemoteServerInfoManager::addNewRemoteServerInfo(const PemoServerInfo& info, const std::string& recvIp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (PemoServerInfo& record : m_remoteServerInfoVec) {
        if (record.serverKey != info.serverKey)
            continue;
        // The whole record is replaced, then strLocalIp is set to the address the data came from,
        // whatever the sender had put there.
        record = info;
        record.strLocalIp = recvIp;
        PEMO_LOG(0, "update...,addNewRemoteServerInfo::recvServerInfo:%s", record.toString().c_str());
        return;
    }
    m_remoteServerInfoVec.push_back(info);
    m_remoteServerInfoVec.back().strLocalIp = recvIp;
    PEMO_LOG(0, "add,addNewRemoteServerInfo::recvServerInfo:%s", info.toString().c_str());
}

// out is written only when the key is found.
bool RemoteServerInfoManager::findRemoteServerinfo(const std::string& serverKey, PemoServerInfo& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const PemoServerInfo& record : m_remoteServerInfoVec) {
        if (record.serverKey == serverKey) {
            out = record;
            return true;
        }
    }
    return false;
}

void RemoteServerInfoManager::removeRemoteServerInfoData(const PemoServerInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Matches with the record's own equality operator, not by serverKey as the other lookups do.
    const auto it = std::find(m_remoteServerInfoVec.begin(), m_remoteServerInfoVec.end(), info);
    if (it == m_remoteServerInfoVec.end()) {
        PEMO_LOG(3, "no found remoteServerInfo :%s", info.serverKey.c_str());
        return;
    }
    PEMO_LOG(1, "erase removeRemoteServerInfoData remoteServerInfo.serverKey: %s", info.serverKey.c_str());
    m_remoteServerInfoVec.erase(it);
}

// Test and erase share one lock, so a record refreshed in the meantime is not lost. With limit
// 30000 and nReserved 70000, it is kept at now 100000 and erased at 100001.
bool RemoteServerInfoManager::removeIfSilent(const std::string& serverKey, std::uint64_t limit, std::uint64_t now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_remoteServerInfoVec.begin(); it != m_remoteServerInfoVec.end(); ++it) {
        if (it->serverKey != serverKey)
            continue;
        if (now - it->nReserved <= limit)
            return false;
        PEMO_LOG(1, "erase removeRemoteServerInfoData remoteServerInfo.serverKey: %s", serverKey.c_str());
        m_remoteServerInfoVec.erase(it);
        return true;
    }
    return false;
}

void RemoteServerInfoManager::getAllRemoteServerInfo(std::vector<PemoServerInfo>& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces the previous content of out.
    out = m_remoteServerInfoVec;
}

void RemoteServerInfoManager::clearAllRemoteServerInfo()
{
    PEMO_LOG(0, "clearAllRemoteServerInfo...");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_remoteServerInfoVec.clear();
}
