#include "pemoserverdiscovery/devmapmgr.h"

#include "pemoserverdiscovery/portchange.h"
#include "pemoserverdiscovery/devicefactroy.h"
#include "pemoserverdiscovery/devicefindcore.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemodeviceaccess/devicebase.h>
#include <pemologger/pemospdlog.h>

#include <list>

using namespace INTER_ST;

std::string DeviceHeartbeatData::toText() const
{
    return ", linkPortDesc: " + linkPortDesc + ", linkType: " + std::to_string(static_cast<int>(linkType))
         + ", curTimeOut: " + std::to_string(curTimeOut) + ", lastReplyTime: " + std::to_string(lastReplyTime)
         + ", isCheckDeviceConnetion(bool): " + (isCheckDeviceConnetion ? "1" : "0")
         + ", nAlreadyTryCheckDeviceTimes: " + std::to_string(nAlreadyTryCheckDeviceTimes);
}

DevMapMgr* DevMapMgr::instance()
{
    static std::once_flag once;
    static DevMapMgr* map = nullptr;
    std::call_once(once, [] { map = new DevMapMgr(); });
    return map;
}

std::shared_ptr<DeviceBase> DevMapMgr::linkLocked(const std::string& linkPortDesc) const
{
    const auto found = m_deviceMap.find(linkPortDesc);
    return found == m_deviceMap.end() ? nullptr : found->second;
}

int DevMapMgr::addDeviceObj(const std::shared_ptr<DeviceBase>& device)
{
    const std::string port = device->getLinkPortDesc();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_deviceMap.emplace(port, device).second) {
        PEMO_LOG(2, "port:%s, the instance exist already!", port.c_str());
        return kExists;
    }
    PEMO_LOG(1, "port:%s,addDeviceObj Ok!", port.c_str());
    return 0;
}

std::shared_ptr<DeviceBase> DevMapMgr::findDeviceObj(const std::string& linkPortDesc)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return linkLocked(linkPortDesc);
}

bool DevMapMgr::hasDevice(const std::string& linkPortDesc)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_deviceMap.count(linkPortDesc) > 0;
}

std::uint64_t DevMapMgr::getDeviceObjCount()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_deviceMap.size();
}

bool DevMapMgr::isDeviceMapEmpty()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_deviceMap.empty();
}

void DevMapMgr::destroyDeviceObj(const std::string& linkPortDesc)
{
    PEMO_LOG(1, "DevMapMgr::destroyDevicePortObj strLinkPortDesc = %s", linkPortDesc.c_str());
    std::shared_ptr<DeviceBase> device;
    {
        // Entry and key table change in one step, so a concurrent add of the same key
        // cannot slip in between.
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        device = linkLocked(linkPortDesc);
        if (!device)
            return;
        const std::string key = device->getDeviceKey();
        m_deviceMap.erase(linkPortDesc);
        std::string remainingPort;
        for (const auto& entry : m_deviceMap) {
            if (entry.second && entry.second->getDeviceKey() == key) {
                remainingPort = entry.first;
                break;
            }
        }
        if (remainingPort.empty())
            m_keyTable.removeDeviceLinkKeyMap(key, linkPortDesc);
        else if (m_keyTable.getLinkPortDesc(key) == linkPortDesc)
            m_keyTable.updateDeviceLinkKeyMap(key, remainingPort); // the key keeps naming a live port
    }
    // Closed outside the mutex: closing joins the link's thread, which may be calling
    // into this map right now.
    device->close();
    PemoSpdLog::getLoger().flush_log();
}

void DevMapMgr::makeDeviceCloseFlag(const std::string& linkPortDesc)
{
    PEMO_LOG(1, "DevMapMgr::makeDeviceCloseFlag strLinkPortDesc = %s", linkPortDesc.c_str());
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (const std::shared_ptr<DeviceBase> device = linkLocked(linkPortDesc))
        device->setOpenState(false);
}

void DevMapMgr::clearDeviceMap()
{
    PEMO_LOG(1, "DevMapMgr clearDeviceMap begin...");
    m_keyTable.clear();
    m_remoteTable.clearRemoteDeviceMap();
    std::map<std::string, std::shared_ptr<DeviceBase>> devices;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        PEMO_LOG(1, "DevMapMgr clearDeviceMap m_deviceMap.size:%d...", static_cast<int>(m_deviceMap.size()));
        devices.swap(m_deviceMap);
    }
    for (auto& entry : devices)
        if (entry.second)
            entry.second->close();
    PEMO_LOG(1, "DevMapMgr clearDeviceMap ok");
}

void DevMapMgr::getAllLinkPortList(std::vector<PortHeartbeatItem>& ports)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const auto& entry : m_deviceMap)
        if (entry.second)
            ports.push_back(PortHeartbeatItem{entry.first, entry.second->getLinkType()});
}

bool DevMapMgr::updateDeviceName(const std::string& linkPortDesc, const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::shared_ptr<DeviceBase> device = linkLocked(linkPortDesc);
    if (!device)
        return false;
    device->setDeviceName(name);
    PEMO_LOG(0, "pDevice.setDeviceName(devName) strLinkPortDesc:%s,devName: %s", linkPortDesc.c_str(), name.c_str());
    return true;
}

bool DevMapMgr::updateDeviceCascadeInfo(const std::string& linkPortDesc, CascadeData& cascade)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::shared_ptr<DeviceBase> device = linkLocked(linkPortDesc);
    if (!device)
        return false;
    cascade.linkType = device->getLinkType();
    if (cascade.cascadeIndex == 0) {
        device->setDeviceKey(cascade.cascadeDeviceKey);
        device->setMaxHugePacketLen(cascade.maxHugePacketLen);
        m_keyTable.updateDeviceLinkKeyMap(cascade.cascadeDeviceKey, linkPortDesc);
    }
    DeviceFactroy::instance()->updateCascadeAdditionalInfo(device, cascade);
    device->updateCascade(cascade);
    PEMO_LOG(0, "m_cascadeList.append(cascade) deviceKey:%s,linkPortDesc: %s,cascadeList:%d",
             cascade.cascadeDeviceKey.c_str(), linkPortDesc.c_str(), static_cast<int>(device->getCascadeListSize()));
    return true;
}

void DevMapMgr::setCascadeInfoInvaildFlag(const std::string& linkPortDesc)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (const std::shared_ptr<DeviceBase> device = linkLocked(linkPortDesc))
        device->setCascadeInfoInvaildFlag();
}

void DevMapMgr::clearInvaildCascadeInfo(const std::string& linkPortDesc)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (const std::shared_ptr<DeviceBase> device = linkLocked(linkPortDesc))
        device->clearInvaildCascadeInfo();
}

bool DevMapMgr::getDeviceHeartbeatData(const std::string& linkPortDesc, DeviceHeartbeatData& data)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::shared_ptr<DeviceBase> device = linkLocked(linkPortDesc);
    if (!device) {
        PEMO_LOG(3, "getDeviceHeartbeatData-ignore port:%s,pDev is nullptr", linkPortDesc.c_str());
        return false;
    }
    data.linkPortDesc = linkPortDesc;
    data.linkType = device->getLinkType();
    data.curTimeOut = device->getDevTimeOut();
    data.lastReplyTime = device->getLastReplyTime();
    data.isCheckDeviceConnetion = device->isCheckDeviceConnetion();
    data.nAlreadyTryCheckDeviceTimes = device->getTryCheckConnectCount();
    return true;
}

int DevMapMgr::setIsCheckDeviceConnection(const std::string& linkPortDesc, bool check)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (const std::shared_ptr<DeviceBase> device = linkLocked(linkPortDesc)) {
            device->setIsCheckDeviceConnection(check);
            PEMO_LOG(0, "---------------setIsCheckDeviceConnection strLinkPortDesc:%s,bIsCheckDeviceConnection(bool):%d ",
                     linkPortDesc.c_str(), check ? 1 : 0);
            return 0;
        }
    }
    PEMO_LOG(3, "---------------setIsCheckDeviceConnection error!, strLinkPortDesc:%s,bIsCheckDeviceConnection(bool):%d ",
             linkPortDesc.c_str(), check ? 1 : 0);
    return 1;
}

void DevMapMgr::setAlreadyTryCheckDeviceTimes(const std::string& linkPortDesc, std::uint64_t count)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::shared_ptr<DeviceBase> device = linkLocked(linkPortDesc);
    if (!device)
        return;
    device->setAlreadyTryCheckDeviceTimes(count);
    PEMO_LOG(0, "---------------setAlreadyTryCheckDeviceTimes strLinkPortDesc:%s,trySend:%d ", linkPortDesc.c_str(),
             static_cast<int>(count));
}

void DevMapMgr::setLastResponseTime(const std::string& linkPortDesc)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::shared_ptr<DeviceBase> device = linkLocked(linkPortDesc);
    if (!device)
        return;
    const std::uint64_t now = PEMO_TOOLS::getCurMillisecond();
    device->setLastReplyTime(now);
    PEMO_LOG(0, "---------------setLastResponseTime : %lu,", static_cast<unsigned long>(now));
}

std::string DevMapMgr::getPortNameByDeviceKey(const std::string& deviceKey)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        for (const auto& entry : m_deviceMap)
            if (entry.second && entry.second->getDeviceKey() == deviceKey)
                return entry.first;
    }
    PEMO_LOG(2, "Remote device!!! Devicekey is %s ", deviceKey.c_str());
    return std::string();
}

std::string DevMapMgr::getDeviceKeyByPortName(const std::string& linkPortDesc)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (const std::shared_ptr<DeviceBase> device = linkLocked(linkPortDesc))
            return device->getDeviceKey();
    }
    return m_remoteTable.getDeviceKeyByPortName(linkPortDesc);
}

void DevMapMgr::requestPortRemoval(const std::string& linkPortDesc, int linkType)
{
    DeviceFindCore::instance()->onDealDeviceChange(
        makeDeviceChange(linkPortDesc, linkType, DEV_PORT_CHANGE_REMOVE));
}

std::uint64_t DevMapMgr::getRemoteDeviceCount()
{
    return m_remoteTable.getRemoteDeviceCount();
}

void DevMapMgr::clearRemoteDeviceMap()
{
    m_remoteTable.clearRemoteDeviceMap();
}

void DevMapMgr::getRemoteDeviceDataMap(DeviceDataMap& map, const std::vector<std::uint64_t>& linkModes)
{
    m_remoteTable.getRemoteDeviceDataMap(map, linkModes);
}

bool DevMapMgr::isDeviceOfRemoteServer(const std::string& linkPortDesc)
{
    // Another server's claim never hides a device this server is linked to.
    if (hasDevice(linkPortDesc))
        return false;
    return m_remoteTable.isDeviceOfRemoteServer(linkPortDesc);
}

void DevMapMgr::removeRemoteDeviceMapByDeviceKey(const std::string& deviceKey)
{
    m_remoteTable.removeRemoteDeviceMapByDeviceKey(deviceKey);
}

bool DevMapMgr::removeRemoteDeviceOfServer(const std::string& deviceKey, const std::string& serverKey)
{
    return m_remoteTable.removeRemoteDeviceOfServer(deviceKey, serverKey);
}

bool DevMapMgr::updateRemoteDeviceMapByServerSurvive(const std::vector<std::string>& deviceKeys,
                                                     const std::string& serverKey)
{
    return m_remoteTable.updateRemoteDeviceMapByServerSurvive(deviceKeys, serverKey);
}

bool DevMapMgr::removeRemoteServerDevMapByLocalIp(const std::string& localIp)
{
    return m_remoteTable.removeRemoteServerDevMapByLocalIp(localIp);
}

void DevMapMgr::removeRemoteServerDevMapByServerKey(const std::string& serverKey)
{
    m_remoteTable.removeRemoteServerDevMapByServerKey(serverKey);
}
