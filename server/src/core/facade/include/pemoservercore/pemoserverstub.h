#pragma once

// PemoServerStub: the facade of the server core. The server executable creates it
// (owned by a std::shared_ptr: startServer hands weak pointers of it to the core),
// gives it the tray window, starts the core, forwards the tray's actions and stops
// the core at exit. Everything behind it is reached through the core's singletons.

#include "iuiaccesser.h"
#include "pemoservercore_global.h"
#include "uideviceinfo.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

class IServerControl;
class InterConnectionWork_Stub;
namespace INTER_ST { class DevicePortData; }

class PEMOSERVERCORE_EXPORT PemoServerStub : public std::enable_shared_from_this<PemoServerStub>
{
public:
    using DeviceDataMap = std::map<std::string, INTER_ST::DevicePortData>;

    // Starts nothing; no tray window and no interconnection yet.
    PemoServerStub();
    PemoServerStub(const PemoServerStub& other);
    PemoServerStub& operator=(const PemoServerStub& other);
    virtual ~PemoServerStub();

    // Starts the RPC listener (retried by its own thread), the request adapter, the
    // device finder with the enumerators of the configured link modes and, when
    // configured, the device heartbeat and the auto-report listener. False at the
    // first component that fails to start (or when the object is not owned by a
    // std::shared_ptr); what had been started is stopped again.
    bool startServer();
    // Tells every registered client that the server stops, then stops the core's
    // components on parallel threads, joins them, and stops the client connections
    // last, so that the replies of the stopping components still go out.
    void stopServer();

    // The tray window (not owned); table updates go to it from then on. Set it before
    // startServer; setting nullptr before the window is destroyed returns only after
    // any hand-over in progress has finished.
    void setUIAccesser(IUIAccesser* pUIAccesser);
    // Hands the table to the tray window; nothing when none is set.
    void updateDeviceInfoOfServerUI(const Map_UIDeviceInfo& map, bool bIsSame);

    // Queue a reconnect and return at once; the new table arrives later through the
    // tray window's signal_UIDeviceChange.
    void reConnectAllPort();
    void reConnectOnePort(const std::string& strLinkPortDesc);

    void setHLHTEnabled(bool bEnabled);
    // Locking a port from the tray has no effect: always false.
    bool setSpecialFlagStartOrEnd(const std::string& strPort, bool bStart);
    // Handles a device report given as hexadecimal text as if a device had sent it.
    void testAutoReport(const std::string& strHexFrame);

    // Callbacks of the server interconnection.
    void getLocalDevMap_HLHTCallBack(DeviceDataMap& devMap, const std::string& strLocalIp);
    void updatePemoServerCoreDeviceMap(const DeviceDataMap& devMap, const std::string& strLocalIp,
                                       const std::string& strText);
    void removeRemoteServerDevMapByServerKey_CallBack(const std::string& strServerKey);
    void updateSingleReconnectServerUI_CallBack(const std::string& strDeviceKey, bool bRemoveRemote);

private:
    class ServerControl;
    // Stops every component that may run; each stop is harmless for one that does not.
    void stopComponents();

    std::mutex m_uiMutex;
    IUIAccesser* m_pUIAccesser = nullptr;
    std::shared_ptr<InterConnectionWork_Stub> m_pInterConnectionWorkStub;
    std::shared_ptr<IServerControl> m_pServerControl;
};
