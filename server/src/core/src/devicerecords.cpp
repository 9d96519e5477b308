#include "pemoservercore/deviceportdata.h"
#include "pemoservercore/inter_st_json.h"

#include <algorithm>

namespace INTER_ST {

bool ST_LanAdditionalInfo::operator==(const ST_LanAdditionalInfo& o) const
{
    return communicationIp == o.communicationIp && communicationPort == o.communicationPort
        && subnetMask == o.subnetMask && netGateway == o.netGateway && localNetCardIp == o.localNetCardIp
        && deviceNetCardInterfaceName == o.deviceNetCardInterfaceName;
}

bool ST_UsbAdditionalInfo::operator==(const ST_UsbAdditionalInfo& o) const
{
    return usbCommunicationName == o.usbCommunicationName;
}

bool ST_ComAdditionalInfo::operator==(const ST_ComAdditionalInfo& o) const
{
    return comName == o.comName && baudRate == o.baudRate;
}

bool ST_IPCAdditionalInfo::operator==(const ST_IPCAdditionalInfo& o) const
{
    return communicationIp == o.communicationIp && communicationPort == o.communicationPort;
}

CascadeData::~CascadeData() = default;

bool CascadeData::operator==(const CascadeData& o) const
{
    return linkPortDesc == o.linkPortDesc && cascadeDeviceKey == o.cascadeDeviceKey && moduleId == o.moduleId
        && firstSenderSN == o.firstSenderSN && maxHugePacketLen == o.maxHugePacketLen
        && deviceProductName == o.deviceProductName && deviceMacAddr == o.deviceMacAddr && linkType == o.linkType
        && lanAdditional == o.lanAdditional && usbAdditional == o.usbAdditional && comAdditional == o.comAdditional
        && ipcAdditional == o.ipcAdditional;
}

std::string CascadeData::toJsonText() const
{
    return ajson::toText(*this);
}

bool LocalNetCardDataInfo::operator==(const LocalNetCardDataInfo& o) const
{
    return localIP == o.localIP && localIPMask == o.localIPMask && localIPGateway == o.localIPGateway;
}

PemoServerInfo::~PemoServerInfo() = default;

bool PemoServerInfo::operator==(const PemoServerInfo& o) const
{
    const auto sameCard = [](const LocalNetCardDataInfo& a, const LocalNetCardDataInfo& b) {
        return a.localIP == b.localIP && a.localIPMask == b.localIPMask;
    };
    return interVersion == o.interVersion && externalServerVersion == o.externalServerVersion
        && ipAddresses == o.ipAddresses && hostName == o.hostName && serverKey == o.serverKey
        && nReserved == o.nReserved && isConnectDeviceOfRemotePemoServer == o.isConnectDeviceOfRemotePemoServer
        && netCards.size() == o.netCards.size()
        && std::equal(netCards.begin(), netCards.end(), o.netCards.begin(), sameCard) && strLocalIp == o.strLocalIp;
}

std::string PemoServerInfo::toString() const
{
    std::string text = " interVersion: " + std::to_string(interVersion) + ", externalServerVersion: "
        + externalServerVersion + ", netCardIpList: ";
    for (const std::string& address : ipAddresses)
        text += address + "-";
    text += ", HostName: " + hostName + ", LastRemoteServerBroadcastTime: " + std::to_string(nReserved)
        + ", ServerKey: " + serverKey
        + ", IsSyncRemoteServerDevice(bool): " + (isConnectDeviceOfRemotePemoServer ? "1" : "0")
        + ", netCardDataInfoVec: [ ";
    for (const LocalNetCardDataInfo& card : netCards)
        text += ", localIP: " + card.localIP + ", localIPMask: " + card.localIPMask + "; ";
    text += "]";
    return text;
}

bool isServerInfoComplete(const PemoServerInfo& info)
{
    if (info.externalServerVersion.empty() || info.ipAddresses.empty() || info.hostName.empty()
        || info.serverKey.empty() || info.netCards.empty())
        return false;
    return std::all_of(info.netCards.begin(), info.netCards.end(), [](const LocalNetCardDataInfo& card) {
        return !card.localIP.empty() && !card.localIPMask.empty();
    });
}

DevicePortData::~DevicePortData() = default;

bool DevicePortData::isValid() const
{
    const bool knownLink = linkType == LINK_TYPE_LAN || linkType == LINK_TYPE_USB || linkType == LINK_TYPE_COM;
    return isServerInfoComplete(serverInfo) && devChangeType != -1 && !deviceKey.empty() && !linkPortDesc.empty()
        && knownLink && !cascadeDatas.empty();
}

bool DevicePortData::operator==(const DevicePortData& o) const
{
    if (linkPortDesc != o.linkPortDesc || deviceKey != o.deviceKey || !(serverInfo == o.serverInfo)
        || devChangeType != o.devChangeType || linkType != o.linkType || serverKey != o.serverKey
        || cascadeDatas.size() != o.cascadeDatas.size())
        return false;
    const auto containsAll = [](const std::vector<CascadeData>& from, const std::vector<CascadeData>& in) {
        return std::all_of(from.begin(), from.end(), [&in](const CascadeData& record) {
            return std::find(in.begin(), in.end(), record) != in.end();
        });
    };
    return containsAll(cascadeDatas, o.cascadeDatas) && containsAll(o.cascadeDatas, cascadeDatas);
}

std::string DevicePortData::toJsonText() const
{
    return ajson::toText(*this);
}

} // namespace INTER_ST
