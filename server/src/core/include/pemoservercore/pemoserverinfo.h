#pragma once

#include "pemoservermessage_global.h"

#include <cstdint>
#include <string>
#include <vector>

namespace INTER_ST {

// One network card of a server: address, mask and gateway in dotted text.
struct PEMOSERVERMESSAGE_EXPORT LocalNetCardDataInfo
{
    std::string localIP;
    std::string localIPMask;
    std::string localIPGateway;

    bool operator==(const LocalNetCardDataInfo& other) const;
    bool operator!=(const LocalNetCardDataInfo& other) const { return !(*this == other); }
};

// The identity of a device server as servers exchange it. The JSON members, in
// order: interVersion, externalServerVersion, ipAddresses, hostName, serverKey,
// isConnectDeviceOfRemotePemoServer, netCards, deviceKeys.
class PEMOSERVERMESSAGE_EXPORT PemoServerInfo
{
public:
    PemoServerInfo() = default;
    PemoServerInfo(const PemoServerInfo&) = default;
    PemoServerInfo& operator=(const PemoServerInfo&) = default;
    virtual ~PemoServerInfo();

    // Every member but deviceKeys; network cards compare on address and mask only.
    bool operator==(const PemoServerInfo& other) const;
    bool operator!=(const PemoServerInfo& other) const { return !(*this == other); }

    // " interVersion: 221, externalServerVersion: V4.2.0.21, netCardIpList: a-b-,
    //  HostName: h, LastRemoteServerBroadcastTime: 0, ServerKey: k,
    //  IsSyncRemoteServerDevice(bool): 0, netCardDataInfoVec: [ , localIP: a, localIPMask: m; ]"
    std::string toString() const;

    std::int32_t interVersion = 0;
    std::string externalServerVersion;
    std::vector<std::string> ipAddresses;
    std::string hostName;
    std::string serverKey;
    // The time of the server's last accepted broadcast (milliseconds of the tools
    // clock; printed as LastRemoteServerBroadcastTime); 0 in a server's own record.
    std::uint64_t nReserved = 0;
    bool isConnectDeviceOfRemotePemoServer = false;
    std::vector<LocalNetCardDataInfo> netCards;
    std::vector<std::string> deviceKeys;
    // For a record received from another server: the address it was received with.
    std::string strLocalIp;
};

// True when the version text, the address list, the host name and the key are set and
// there is at least one card, each with address and mask.
PEMOSERVERMESSAGE_EXPORT bool isServerInfoComplete(const PemoServerInfo& info);

} // namespace INTER_ST
