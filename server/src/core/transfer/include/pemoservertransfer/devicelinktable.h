#pragma once

// DeviceLinkTable: a device map for a fixed set of links that the caller opens and
// adds itself (tools, tests, a server without discovery). Device keys are taken from
// the links (DeviceBase::getDeviceKey) when they are added. A removal request is only
// recorded and handed to the removal observer; the caller decides what to drop.

#include "itransferdevicemap.h"
#include "linkportdevicekeymanager.h"

#include <functional>
#include <map>
#include <mutex>
#include <vector>

class PEMOSERVERTRANSFER_EXPORT DeviceLinkTable : public ITransferDeviceMap
{
public:
    using RemovalObserver = std::function<void(const std::string& linkPortDesc, int linkType)>;

    // Adds or replaces the link of its port.
    void addDevice(const std::shared_ptr<DeviceBase>& device);
    void removeDevice(const std::string& linkPortDesc);
    void setRemovalObserver(RemovalObserver observer);
    std::vector<std::string> removalRequests();

    std::string getPortNameByDeviceKey(const std::string& deviceKey) override;
    std::string getDeviceKeyByPortName(const std::string& linkPortDesc) override;
    std::shared_ptr<DeviceBase> findDeviceObj(const std::string& linkPortDesc) override;
    int setIsCheckDeviceConnection(const std::string& linkPortDesc, bool check) override;
    void requestPortRemoval(const std::string& linkPortDesc, int linkType) override;

private:
    LinkPortDeviceKeyManager m_keys;
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<DeviceBase>> m_devices;
    std::vector<std::string> m_removals;
    RemovalObserver m_removalObserver;
};
