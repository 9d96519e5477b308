#pragma once

// RemoteDeviceManager: the table of the devices that other servers reported, keyed by
// device key. This holds the table's storage operations; every operation holds the
// table's own mutex for its whole run.

#include "pemoservertransfer_global.h"

#include <pemoservercore/deviceportdata.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

class PEMOSERVERTRANSFER_EXPORT RemoteDeviceManager
{
public:
    // Inserts the record under its device key or copies it over the stored one, then
    // sets the stored record's local address (serverInfo.strLocalIp).
    void appendRemoteDeviceData(const INTER_ST::DevicePortData& record, const std::string& localIp);
    std::size_t getRemoteDeviceCount();
    void clearRemoteDeviceMap();
    // Scans in key order; the first match, empty when none.
    std::string getDeviceKeyByLinkPortDesc(const std::string& linkPortDesc);
    std::string getLinkPortDescByDeviceKey(const std::string& deviceKey);
    // A copy of the stored record; false when the key is unknown.
    bool getRemoteDeviceData(const std::string& deviceKey, INTER_ST::DevicePortData& record);

private:
    std::map<std::string, INTER_ST::DevicePortData> m_mapRemoteServerDevData;
    std::mutex m_mutex;
};
