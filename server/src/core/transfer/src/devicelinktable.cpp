/*
 * Keeps device objects by link-port descriptor and answers look-ups between port and device key,
 * with a second key map as fallback for ports that have no device entry. m_mutex guards the device
 * map, the removal list and the observer, while the key map is called outside it. A removal
 * request does not take the device out of the table: it is recorded and passed to the observer,
 * and removeDevice does the actual removal.
 */
#include "pemoservertransfer/devicelinktable.h"

#include <pemodeviceaccess/devicebase.h>
#include <pemologger/pemospdlog.h>

ITransferDeviceMap::~ITransferDeviceMap() = default;

void DeviceLinkTable::addDevice(const std::shared_ptr<DeviceBase>& device)
{
    if (!device)
        return;
    const std::string port = device->getLinkPortDesc();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_devices[port] = device;
    }
    // A device without a key is stored by port alone; adding it again once it has one fills in the
    // key map.
    if (!device->getDeviceKey().empty())
        m_keys.updateDeviceLinkKeyMap(device->getDeviceKey(), port);
}

void DeviceLinkTable::removeDevice(const std::string& linkPortDesc)
{
    std::shared_ptr<DeviceBase> device;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_devices.find(linkPortDesc);
        if (found == m_devices.end())
            return;
        device = found->second;
        m_devices.erase(found);
    }
    m_keys.removeDeviceLinkKeyMap(device->getDeviceKey(), linkPortDesc);
}

void DeviceLinkTable::setRemovalObserver(RemovalObserver observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_removalObserver = std::move(observer);
}

std::vector<std::string> DeviceLinkTable::removalRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_removals;
}

std::string DeviceLinkTable::getPortNameByDeviceKey(const std::string& deviceKey)
{
    std::string port;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The scan does not stop at a match: with one key on two ports, the port visited last is
        // returned.
        for (const auto& entry : m_devices) {
            if (entry.second->getDeviceKey() == deviceKey)
                port = entry.first;
        }
    }
    if (port.empty())
        PEMO_LOG(2, "Remote device!!! Devicekey is %s ", deviceKey.c_str());
    return port;
}

std::string DeviceLinkTable::getDeviceKeyByPortName(const std::string& linkPortDesc)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_devices.find(linkPortDesc);
        // A stored device answers with its own key even when that is empty; the key map is asked
        // only for a port without an entry.
        if (found != m_devices.end())
            return found->second->getDeviceKey();
    }
    return m_keys.getDeviceKey(linkPortDesc);
}

std::shared_ptr<DeviceBase> DeviceLinkTable::findDeviceObj(const std::string& linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_devices.find(linkPortDesc);
    return found == m_devices.end() ? nullptr : found->second;
}

int DeviceLinkTable::setIsCheckDeviceConnection(const std::string& linkPortDesc, bool check)
{
    const std::shared_ptr<DeviceBase> device = findDeviceObj(linkPortDesc);
    if (!device) {
        PEMO_LOG(3, "---------------setIsCheckDeviceConnection error!, strLinkPortDesc:%s,bIsCheckDeviceConnection(bool):%d ",
                 linkPortDesc.c_str(), check ? 1 : 0);
        return 1;
    }
    device->setIsCheckDeviceConnection(check);
    PEMO_LOG(0, "---------------setIsCheckDeviceConnection strLinkPortDesc:%s,bIsCheckDeviceConnection(bool):%d ",
             linkPortDesc.c_str(), check ? 1 : 0);
    return 0;
}

void DeviceLinkTable::requestPortRemoval(const std::string& linkPortDesc, int linkType)
{
    // The observer is copied under the lock and called after its release, so it may call back into
    // this table, for example removeDevice, without locking m_mutex twice.
    RemovalObserver observer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_removals.push_back(linkPortDesc);
        observer = m_removalObserver;
    }
    if (observer)
        observer(linkPortDesc, linkType);
}
