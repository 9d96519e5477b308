#pragma once

// RemoteServerInfoManager: the remote servers heard of, one record per server key, with
// the time of its last datagram and the address it came from. Every operation holds
// the registry's mutex for its whole work; callers get copies.

#include "pemointerconnectionwork_global.h"

#include <pemoservercore/pemoserverinfo.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class PEMOINTERCONNECTIONWORK_EXPORT RemoteServerInfoManager
{
public:
    // The process-wide registry.
    static RemoteServerInfoManager& getInstance();
    // A separate registry (tests run several servers in one process).
    RemoteServerInfoManager() = default;

    void addNewRemoteServerInfo(const INTER_ST::PemoServerInfo& info, const std::string& recvIp);
    bool findRemoteServerinfo(const std::string& serverKey, INTER_ST::PemoServerInfo& out);
    void removeRemoteServerInfoData(const INTER_ST::PemoServerInfo& info);
    void getAllRemoteServerInfo(std::vector<INTER_ST::PemoServerInfo>& out);
    void clearAllRemoteServerInfo();
    // Removes the record of serverKey when it has been silent for more than limit ms at
    // now (checked under the lock, so a datagram that arrived meanwhile keeps it).
    bool removeIfSilent(const std::string& serverKey, std::uint64_t limit, std::uint64_t now);

    RemoteServerInfoManager(const RemoteServerInfoManager&) = delete;
    RemoteServerInfoManager& operator=(const RemoteServerInfoManager&) = delete;

private:
    std::vector<INTER_ST::PemoServerInfo> m_remoteServerInfoVec;
    std::mutex m_mutex;
};
