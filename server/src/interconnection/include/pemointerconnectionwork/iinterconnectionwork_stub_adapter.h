#pragma once

// IInterConnectionWork_Stub_Adapter: how the server interconnection calls the server
// core. The interconnection calls it on its own receive, timer and expiry threads.
// Slots 0 and 7 may run while the interconnection holds its card-table lock and must
// not call back into the interconnection.

#include "pemointerconnectionwork_global.h"

#include <pemoservercore/deviceportdata.h>

#include <map>
#include <string>
#include <vector>

class PEMOINTERCONNECTIONWORK_EXPORT IInterConnectionWork_Stub_Adapter
{
public:
    using DeviceDataMap = std::map<std::string, INTER_ST::DevicePortData>;

    // 0: this server's own shareable devices reached through the card localIp.
    virtual void getLocalDevMap_HLHTCallBack(DeviceDataMap& devMap, const std::string& localIp) = 0;
    // 1: a remote server's whole device list, received through localIp from remoteIp.
    virtual void updatePemoServerCoreDevMap_CallBack(const DeviceDataMap& devMap, std::string& localIp,
                                                     const std::string& remoteIp) = 0;
    // 2: one remote device came online.
    virtual void appendRemoteDevice_HLHTCallBack(const INTER_ST::DevicePortData& device, const std::string& recvIp) = 0;
    // 3: the remote server now has exactly these devices (never called by the interconnection).
    virtual void updateRemoteDevice_HLHTCallBack(std::vector<std::string> deviceKeys, const std::string& serverKey) = 0;
    // 4: one remote device of the server serverKey went offline; a device that another
    // server announced is not that server's to remove.
    virtual void removeRemoteDevice_HLHTCallBack(const std::string& deviceKey, const std::string& serverKey) = 0;
    // 5: a remote server answered a single-device reconnect (non-zero: it has not the device).
    virtual void updateSingleReconnectServerUI_CallBack(const std::string& deviceKey, const char& result) = 0;
    // 6: the remote server went away; may call back into sendCurrentLocalChangedDeviceList.
    virtual void removeRemoteServerDevMapByServerKey_CallBack(const std::string& serverKey) = 0;
    // 7: the local card vanished; forget what was reached through it.
    virtual void removeRemoteServerDevMapByLocalIp_CallBack(const std::string& localIp) = 0;

protected:
    ~IInterConnectionWork_Stub_Adapter() = default;
};
