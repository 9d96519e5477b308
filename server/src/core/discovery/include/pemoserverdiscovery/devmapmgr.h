#pragma once

// DevMapMgr: the server's table of open device links, keyed by link-port
// description; it owns the link objects. It also holds the device-key table and the
// table of devices that other servers announced, and builds the device lists that
// leave the server (for desktop clients and for other servers).
//
// Every operation on the link table holds the device-map mutex for its whole body,
// also while it calls into the link objects and the two companion tables (whose own
// mutexes come second in the lock order). It is also what the request transfer asks
// for links and keys.

#include "deviceheartbeatdata.h"
#include "pemoserverdiscovery_global.h"
#include "remotedevicetable.h"

#include <pemoservercore/cascadedata.h>
#include <pemoservercore/deviceportdata.h>
#include <pemoservertransfer/itransferdevicemap.h>
#include <pemoservertransfer/linkportdevicekeymanager.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class DeviceBase;

class PEMOSERVERDISCOVERY_EXPORT DevMapMgr : public ITransferDeviceMap
{
public:
    using DeviceDataMap = std::map<std::string, INTER_ST::DevicePortData>;
    static constexpr int kExists = 9;

    static DevMapMgr* instance();

    // Link objects.
    int addDeviceObj(const std::shared_ptr<DeviceBase>& device);
    std::shared_ptr<DeviceBase> findDeviceObj(const std::string& linkPortDesc) override;
    bool hasDevice(const std::string& linkPortDesc);
    std::uint64_t getDeviceObjCount();
    bool isDeviceMapEmpty();
    void destroyDeviceObj(const std::string& linkPortDesc);
    void makeDeviceCloseFlag(const std::string& linkPortDesc);
    void clearDeviceMap();
    void getAllLinkPortList(std::vector<PortHeartbeatItem>& ports);
    bool updateDeviceName(const std::string& linkPortDesc, const std::string& name);
    bool updateDeviceCascadeInfo(const std::string& linkPortDesc, INTER_ST::CascadeData& cascade);
    void setCascadeInfoInvaildFlag(const std::string& linkPortDesc);
    void clearInvaildCascadeInfo(const std::string& linkPortDesc);

    // Heartbeat bookkeeping.
    bool getDeviceHeartbeatData(const std::string& linkPortDesc, DeviceHeartbeatData& data);
    int setIsCheckDeviceConnection(const std::string& linkPortDesc, bool check) override;
    void setAlreadyTryCheckDeviceTimes(const std::string& linkPortDesc, std::uint64_t count);
    void setLastResponseTime(const std::string& linkPortDesc);

    // Keys.
    std::string getPortNameByDeviceKey(const std::string& deviceKey) override;
    std::string getDeviceKeyByPortName(const std::string& linkPortDesc) override;
    void requestPortRemoval(const std::string& linkPortDesc, int linkType) override;

    // Devices of other servers.
    std::uint64_t getRemoteDeviceCount();
    void clearRemoteDeviceMap();
    void getRemoteDeviceDataMap(DeviceDataMap& map, const std::vector<std::uint64_t>& linkModes);
    // True only for a LAN port that another server holds and this server has no link to.
    bool isDeviceOfRemoteServer(const std::string& linkPortDesc);
    void removeRemoteDeviceMapByDeviceKey(const std::string& deviceKey);
    // Removes the remote device only when the server serverKey announced it.
    bool removeRemoteDeviceOfServer(const std::string& deviceKey, const std::string& serverKey);
    bool updateRemoteDeviceMapByServerSurvive(const std::vector<std::string>& deviceKeys, const std::string& serverKey);
    bool removeRemoteServerDevMapByLocalIp(const std::string& localIp);
    void removeRemoteServerDevMapByServerKey(const std::string& serverKey);
    void appendRemoteDevice(const INTER_ST::DevicePortData& record, const std::string& text);
    void updateDeviceMap_HLHTCallBack(const DeviceDataMap& devMap, const std::string& localIp, const std::string& text);

    // Device lists.
    void getLocalDeviceDataMap(DeviceDataMap& map, bool onlyComplete);
    void getAllDeviceDataMap(DeviceDataMap& map);
    void getAllDeviceDataMapByLocalIp(DeviceDataMap& map, const std::string& localIp);
    bool getOneDeviceData(const std::string& deviceKey, INTER_ST::DevicePortData& record, bool includeRemote);
    void getLocalDetectDeviceMap(DeviceDataMap& map);
    std::uint64_t getLocalDeviceCount() { return getDeviceObjCount(); }

    static bool isHasDeviceChange(const DeviceDataMap& oldMap, const DeviceDataMap& newMap);
    static void findChangeDevMapOfLocalServer(const DeviceDataMap& oldMap, const DeviceDataMap& newMap,
                                              DeviceDataMap& changeMap);

    LinkPortDeviceKeyManager& keyTable() { return m_keyTable; }

    DevMapMgr(const DevMapMgr&) = delete;
    DevMapMgr& operator=(const DevMapMgr&) = delete;

private:
    DevMapMgr() = default;
    ~DevMapMgr() override = default;
    // The port's link, empty when none; the caller holds the mutex.
    std::shared_ptr<DeviceBase> linkLocked(const std::string& linkPortDesc) const;

    std::map<std::string, std::shared_ptr<DeviceBase>> m_deviceMap;
    std::recursive_mutex m_mutex;
    LinkPortDeviceKeyManager m_keyTable;
    RemoteDeviceTable m_remoteTable;
};
