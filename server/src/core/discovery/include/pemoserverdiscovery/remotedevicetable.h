#pragma once

// RemoteDeviceTable: the devices that other servers announced, keyed by device key,
// each stored with the server that announced it. Records of other servers never enter
// the table of open links. Every operation holds the table's mutex for its whole run
// and calls nothing but the logger meanwhile.
//
// A device that this server has a live link to is never hidden by another server's
// claim: the device map asks isDeviceOfRemoteServer only for ports it has no link to,
// and its own records come first in every list.

#include "pemoserverdiscovery_global.h"

#include <pemoservercore/deviceportdata.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class PEMOSERVERDISCOVERY_EXPORT RemoteDeviceTable
{
public:
    using DeviceDataMap = std::map<std::string, INTER_ST::DevicePortData>;

    // Inserts the record under its device key or replaces the stored one; the text is
    // kept with it.
    void appendRemoteDevice(const INTER_ST::DevicePortData& record, const std::string& text);
    // Applies each record by its change kind: 0 and 2 store it, 1 removes the record of
    // its device key. localIp becomes the stored record's local address.
    void updateRemoteDeviceMap(const DeviceDataMap& records, const std::string& localIp);
    // A keep-alive of one server: a listed key stored for another server is erased,
    // a listed key not stored at all is reported. True in both cases.
    bool updateRemoteDeviceMapByServerSurvive(const std::vector<std::string>& deviceKeys, const std::string& serverKey);
    void removeRemoteDeviceMapByDeviceKey(const std::string& deviceKey);
    // Removes the device only when it is a device of that server; false otherwise.
    bool removeRemoteDeviceOfServer(const std::string& deviceKey, const std::string& serverKey);
    void removeRemoteServerDevMapByServerKey(const std::string& serverKey);
    // Removes every LAN record reached through that local address; true when one went.
    bool removeRemoteServerDevMapByLocalIp(const std::string& localIp);
    // Adds the shareable records whose link type is listed (first record of a key wins),
    // each with link status 2 and change kind 2.
    void getRemoteDeviceDataMap(DeviceDataMap& map, const std::vector<std::uint64_t>& linkModes);
    // Whether a LAN port text or link-port description names a device another server holds.
    bool isDeviceOfRemoteServer(const std::string& linkPortDesc);
    bool getOneRemoteDeviceData(const std::string& deviceKey, INTER_ST::DevicePortData& record);
    std::string getDeviceKeyByPortName(const std::string& linkPortDesc);
    std::string getLocalIpByDeviceKey(const std::string& deviceKey);
    std::int32_t getInterVersionByDeviceKey(const std::string& deviceKey);
    std::uint64_t getRemoteDeviceCount();
    void clearRemoteDeviceMap();

private:
    struct Entry
    {
        INTER_ST::DevicePortData record;
        std::string text;
    };
    std::map<std::string, Entry> m_mapRemoteServerDevData;
    std::mutex m_mutex;
};
