#pragma once

// InterConnectionWork_Stub: the server interconnection as the server core sees it. The
// core owns it through a std::shared_ptr, calls init and unInit (never concurrently),
// reports its network cards and its changed devices, and is called back through the
// adapter, which must outlive the facade. Stop it with unInit before releasing it.

#include "iinterconnectionwork_stub_adapter.h"
#include "interconnectionenvironment.h"
#include "pemointerconnectionwork_global.h"

#include <pemocommontoolsinterface/localnetcardinfo.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BroadcastServerSurviveInfoTimer;
class CheckRemoteServerConnection;
class HLHTNotifierTool;

class PEMOINTERCONNECTIONWORK_EXPORT InterConnectionWork_Stub
    : public std::enable_shared_from_this<InterConnectionWork_Stub>
{
public:
    using DeviceDataMap = IInterConnectionWork_Stub_Adapter::DeviceDataMap;

    // With the server's settings.
    explicit InterConnectionWork_Stub(IInterConnectionWork_Stub_Adapter* pAdapter);
    InterConnectionWork_Stub(IInterConnectionWork_Stub_Adapter* pAdapter, InterConnectionEnvironment environment);
    ~InterConnectionWork_Stub();

    bool init();
    void unInit();
    bool isEnabled() const { return m_bEnabled; }

    bool dealLocalNetCardOnline(const LocalNetCardInfo& card);
    bool dealLocalNetCardOffline(const std::string& localIp);
    void sendCurrentLocalChangedDeviceList(const DeviceDataMap& devices);
    void reconnectSingleDevice(const std::string& deviceKey, const std::string& targetIp, const int& version);

    // The adapter's operations, forwarded.
    void getLocalDevMap_HLHTCallBack(DeviceDataMap& devMap, const std::string& localIp);
    void updatePemoServerCoreDevMap_CallBack(const DeviceDataMap& devMap, std::string& localIp,
                                             const std::string& remoteIp);
    void appendRemoteDevice_HLHTCallBack(const INTER_ST::DevicePortData& device, const std::string& recvIp);
    void updateRemoteDevice_HLHTCallBack(std::vector<std::string> deviceKeys, const std::string& serverKey);
    void removeRemoteDevice_HLHTCallBack(const std::string& deviceKey, const std::string& serverKey);
    void updateSingleReconnectServerUI_CallBack(const std::string& deviceKey, const char& result);
    void removeRemoteServerDevMapByServerKey_CallBack(const std::string& serverKey);
    void removeRemoteServerDevMapByLocalIp_CallBack(const std::string& localIp);

    const InterConnectionEnvironment& environment() const { return m_env; }

    InterConnectionWork_Stub(const InterConnectionWork_Stub&) = delete;
    InterConnectionWork_Stub& operator=(const InterConnectionWork_Stub&) = delete;

private:
    bool guard(const char* message, const std::string& argument, const char* function, int line);

    IInterConnectionWork_Stub_Adapter* m_pAdapter;
    InterConnectionEnvironment m_env;
    std::shared_ptr<BroadcastServerSurviveInfoTimer> m_pBroadcastServerSurviveInfoTimer;
    std::shared_ptr<CheckRemoteServerConnection> m_pCheckRemoteServerConnection;
    std::shared_ptr<HLHTNotifierTool> m_pHLHTNotifierTool;
    std::atomic<bool> m_bEnabled{false};
};
