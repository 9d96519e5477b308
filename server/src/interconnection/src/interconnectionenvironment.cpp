#include "pemointerconnectionwork/interconnectionenvironment.h"

#include "pemointerconnectionwork/remoteserverinfomanager.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemoservercfg/realtimepemoserverinfo.h>
#include <pemoservercfg/servercfg.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace {

// One ICMP answer per peer address is good for one interval: the receive threads do
// not wait for a ping on every datagram.
class PingCache
{
public:
    explicit PingCache(std::uint64_t lifetime) : m_lifetime(lifetime) {}
    bool ping(const std::string& address)
    {
        const std::uint64_t now = PEMO_TOOLS::getCurMillisecond();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_answers.find(address);
            if (it != m_answers.end() && now - it->second.first <= m_lifetime)
                return it->second.second;
            if (m_answers.size() > 4096)
                m_answers.clear();
        }
        const bool answered = PEMO_TOOLS::pingIpAddr(address, 1);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers[address] = {PEMO_TOOLS::getCurMillisecond(), answered};
        return answered;
    }

private:
    std::uint64_t m_lifetime;
    std::mutex m_mutex;
    std::map<std::string, std::pair<std::uint64_t, bool>> m_answers;
};

} // namespace

InterConnectionEnvironment InterConnectionEnvironment::fromSettings()
{
    const ServerCfg& cfg = ServerCfg::instance();
    InterConnectionEnvironment env;
    env.port = cfg.getBroadCastLocalServerInfoPort();
    env.serverKey = cfg.getPemoServerKey();
    env.broadcastSurvive = cfg.isBoradCastDeviceList();
    env.broadcastInterval = cfg.getBoradCastInterval();
    env.checkRemoteServers = cfg.isCheckRemoteServerConnection();
    env.remoteServerTimeout = cfg.getRemoteDeviceOverTimeInterval();
    env.policy = std::make_shared<PeerPolicy>(cfg.getAllowedPeerServers(), cfg.getPeerSharedSecret(), env.serverKey);
    env.localServerInfo = [](INTER_ST::PemoServerInfo& info, const std::string& cardIp) {
        RealTimePemoServerInfo::getServerInfo(info, cardIp);
    };
    env.localAddresses = [] {
        std::string host;
        std::vector<std::string> addresses;
        PEMO_TOOLS::getLocalPCInfo(host, addresses);
        return addresses;
    };
    auto cache = std::make_shared<PingCache>(env.surviveIntervalMs());
    env.ping = [cache](const std::string& address) { return cache->ping(address); };
    env.clock = [] { return PEMO_TOOLS::getCurMillisecond(); };
    return env;
}

RemoteServerInfoManager& InterConnectionEnvironment::remoteServers() const
{
    return registry ? *registry : RemoteServerInfoManager::getInstance();
}

std::uint64_t InterConnectionEnvironment::surviveIntervalMs() const
{
    return std::max(broadcastInterval, kMinimumIntervalMs);
}

std::uint64_t InterConnectionEnvironment::expiryIntervalMs() const
{
    return std::max(remoteServerTimeout, kMinimumIntervalMs);
}
