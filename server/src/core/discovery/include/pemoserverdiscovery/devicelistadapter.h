#pragma once

// DeviceListAdapter: the device-list side of the request adapter. It stands in front
// of ProtoAdapter as the request entry's distributor: it serves the clients'
// reconnect requests (all devices, one device) and hands every other request on to
// ProtoAdapter. It answers the waiting reconnect-all requests when the device finder
// reports the end of a find round, pushes the device list to the clients on this
// computer whenever it has changed, serves the tray's reconnect actions, and carries
// the callbacks through which the server interconnection reads this server's devices
// and merges those of other servers.
//
// A reconnect of one port is made only for a port this server knows (a local link, a
// port the device finder has seen, or a device another server announced); the text a
// client sends never makes the server dial a new host.

#include "pemoserverdiscovery_global.h"
#include "portchange.h"

#include <pemocommontoolsinterface/localnetcardinfo.h>
#include <pemointerconnectionwork/iinterconnectionwork_stub_adapter.h>
#include <pemoserverclientconn/iclientrequestdistributor.h>
#include <pemoservercore/deviceportdata.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class InterConnectionWork_Stub;

class PEMOSERVERDISCOVERY_EXPORT DeviceListAdapter : public IClientRequestDistributor,
                                                     public IInterConnectionWork_Stub_Adapter
{
public:
    using DeviceDataMap = std::map<std::string, INTER_ST::DevicePortData>;
    static constexpr int kOk = 0;
    static constexpr int kInvalid = 4;
    static constexpr int kUnknownPort = 8;
    static constexpr int kHeld = 213;

    static DeviceListAdapter* instance();

    // Becomes the request entry's distributor (after ProtoAdapter::init).
    void attach();
    // Forgets the last pushed list, the waiting requests and the push label.
    void reset();

    int distribute_ClientRequest(std::shared_ptr<INTER_ST::InterProtocolBase> request, int priority) override;
    void clearClientAllRequstMsg(const std::string& clientKey) override;
    void clearClientRequestMsgByPort(const std::string& clientKey, const std::string& deviceKey) override;

    int request_reconnectAllPort(const std::shared_ptr<INTER_ST::InterProtocolBase>& request);
    int request_reconnectOnePort(const std::shared_ptr<INTER_ST::InterProtocolBase>& request);
    // The tray's reconnect of all ports (answered to "UI_CONNECT_DEVICE_CLIENT_KEY").
    void reConnectAllPort();
    // Reconnects a port this server knows, named by link-port description or device
    // key; false (nothing done) for an unknown port.
    bool reConnectOnePortByKey(const std::string& portOrDeviceKey);
    void distribute_ReconnectDevice_Rsp(const FindDeviceRequestData& request);
    void response__DeviceListToClient(const FindDeviceRequestData& request);
    void autoPush__DeviceListToClient();

    // Device sharing is switched and network cards are handed on only through the
    // server interconnection, which runs only when sharing was on at start; without
    // it these change nothing (false).
    void setInterConnectionWorkStub(std::shared_ptr<InterConnectionWork_Stub> stub);
    std::shared_ptr<InterConnectionWork_Stub> interConnectionWorkStub();
    void setHLHTEnabled(bool enabled);
    int request_EnableLocalServerHLHT(const std::shared_ptr<INTER_ST::InterProtocolBase>& request);
    bool dealLocalNetCardOnline(const LocalNetCardInfo& card);
    bool dealLocalNetCardOffline(const std::string& localIp);

    // Callbacks of the server interconnection, in its slot order.
    void getLocalDevMap_HLHTCallBack(DeviceDataMap& devMap, const std::string& localIp) override;
    void updatePemoServerCoreDevMap_CallBack(const DeviceDataMap& devMap, std::string& localIp,
                                             const std::string& remoteIp) override;
    void appendRemoteDevice_HLHTCallBack(const INTER_ST::DevicePortData& record, const std::string& text) override;
    void updateRemoteDevice_HLHTCallBack(std::vector<std::string> deviceKeys, const std::string& serverKey) override;
    void removeRemoteDevice_HLHTCallBack(const std::string& deviceKey, const std::string& serverKey) override;
    void updateSingleReconnectServerUI_CallBack(const std::string& deviceKey, const char& flag) override;
    void removeRemoteServerDevMapByServerKey_CallBack(const std::string& serverKey) override;
    void removeRemoteServerDevMapByLocalIp_CallBack(const std::string& localIp) override;

    // The list of the last push attempt and the waiting reconnect-all requests.
    DeviceDataMap lastPushedMap();
    std::size_t waitingRequestCount();

    DeviceListAdapter(const DeviceListAdapter&) = delete;
    DeviceListAdapter& operator=(const DeviceListAdapter&) = delete;

private:
    DeviceListAdapter() = default;
    ~DeviceListAdapter() override = default;

    // The device list clients are offered: with other servers' devices when allowed.
    static void currentDeviceList(DeviceDataMap& map);
    void startRound(const FindDeviceRequestData& request);
    // The port a link-port description or device key names, when this server knows it.
    static bool resolveKnownPort(const std::string& portOrDeviceKey, std::string& port, INTER_ST::emLinkType& linkType);
    static void reconnectKnownPort(const std::string& port, INTER_ST::emLinkType linkType);
    void automaticRoundEnd();
    static void refreshTray();

    DeviceDataMap m_devDataMap;
    std::recursive_mutex m_devDataMutex;
    std::int32_t m_nPushLabel = 0;
    std::list<FindDeviceRequestData> m_findRequestList;
    std::recursive_mutex m_findRequestMutex;
    std::shared_ptr<InterConnectionWork_Stub> m_pInterConnectionWorkStub;
    std::mutex m_stubMutex;
};
