#pragma once

// What the interconnection takes from the server around it: its settings, its own
// record, its addresses, the clock and the ping. fromSettings() gives the server's
// own (ServerCfg, RealTimePemoServerInfo, PEMO_TOOLS); tests replace single entries.

#include "pemointerconnectionwork_global.h"
#include "peerpolicy.h"

#include <pemoservercore/pemoserverinfo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class RemoteServerInfoManager;

struct PEMOINTERCONNECTIONWORK_EXPORT InterConnectionEnvironment
{
    // Shortest period of the survive broadcast and of the expiry check.
    static constexpr std::uint64_t kMinimumIntervalMs = 1000;

    std::uint16_t port = 9999;
    std::string serverKey;
    bool broadcastSurvive = false;
    std::uint64_t broadcastInterval = 10000;
    bool checkRemoteServers = false;
    std::uint64_t remoteServerTimeout = 20000;
    std::shared_ptr<const PeerPolicy> policy = std::make_shared<PeerPolicy>();
    RemoteServerInfoManager* registry = nullptr; // the process-wide one when null

    // This server's record for a card address (every card for an empty one).
    std::function<void(INTER_ST::PemoServerInfo&, const std::string&)> localServerInfo;
    // This computer's IPv4 addresses (datagrams from them are dropped).
    std::function<std::vector<std::string>()> localAddresses;
    // True when the address answers (called for every accepted peer datagram; the
    // default caches each answer for one broadcast interval).
    std::function<bool(const std::string&)> ping;
    std::function<std::uint64_t()> clock;

    static InterConnectionEnvironment fromSettings();
    RemoteServerInfoManager& remoteServers() const;
    // Intervals never below the minimum.
    std::uint64_t surviveIntervalMs() const;
    std::uint64_t expiryIntervalMs() const;
};
