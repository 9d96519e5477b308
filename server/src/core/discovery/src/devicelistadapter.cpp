#include "pemoserverdiscovery/devicelistadapter.h"

#include "pemoserverdiscovery/portchange.h"
#include "pemoserverdiscovery/devicefindcore.h"
#include "pemoserverdiscovery/devmapmgr.h"
#include "pemoserverdiscovery/transferaccess.h"
#include "pemoserverdiscovery/updateserverui.h"

#include <pemodeviceaccess/devicebase.h>
#include <pemointerconnectionwork/interconnectionwork_stub.h>
#include <pemologger/pemospdlog.h>
#include <pemoserverclientconn/tcpconnectionclient.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/clientmanager.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemoservercore/inter_st_responses.h>

#include <pemointerconnectionwork/peerpolicy.h>

#include <algorithm>
#include <set>

using namespace INTER_ST;

namespace {

constexpr std::int32_t kMaxPushLabel = 1000;

template <class Reply>
std::shared_ptr<Reply> replyTo(const InterProtocolBase& request)
{
    auto reply = std::make_shared<Reply>();
    reply->packagekey_ = request.packagekey_;
    reply->proxyLabelNo = request.proxyLabelNo;
    reply->msgSourceType_ = request.msgSourceType_;
    return reply;
}

void sendToClient(const std::string& port, std::shared_ptr<Pemo_Response> reply)
{
    TCPConnectionClient::instance()->responseToClient(port, std::move(reply));
}

} // namespace

DeviceListAdapter* DeviceListAdapter::instance()
{
    static std::once_flag once;
    static DeviceListAdapter* adapter = nullptr;
    std::call_once(once, [] { adapter = new DeviceListAdapter(); });
    return adapter;
}

void DeviceListAdapter::attach()
{
    // The adapter lives as long as the process, so the entry may keep a plain view of it.
    TCPConnectionClient::instance()->setRequestDistributor(
        std::shared_ptr<IClientRequestDistributor>(this, [](IClientRequestDistributor*) {}));
}

void DeviceListAdapter::reset()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_devDataMutex);
        m_devDataMap.clear();
        m_nPushLabel = 0;
    }
    std::lock_guard<std::recursive_mutex> lock(m_findRequestMutex);
    m_findRequestList.clear();
}

int DeviceListAdapter::distribute_ClientRequest(std::shared_ptr<InterProtocolBase> request, int priority)
{
    if (request && request->msgtype_ == MSG_RECONNECT_ALL_DEVICE_REQUEST)
        return request_reconnectAllPort(request);
    if (request && request->msgtype_ == MSG_SINGLE_RECONNECT_DEVICE_REQUEST)
        return request_reconnectOnePort(request);
    if (request && request->msgtype_ == MSG_ENABLED_LOCAL_SERVER_HLHT_REQUEST)
        return request_EnableLocalServerHLHT(request);
    return TransferAccess::distribute(std::move(request), priority);
}

void DeviceListAdapter::clearClientAllRequstMsg(const std::string& clientKey)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_findRequestMutex);
        m_findRequestList.remove_if([&](const FindDeviceRequestData& waiting) { return waiting.strClientKey == clientKey; });
    }
    TransferAccess::clearClientAllRequstMsg(clientKey);
}

void DeviceListAdapter::clearClientRequestMsgByPort(const std::string& clientKey, const std::string& deviceKey)
{
    TransferAccess::clearClientRequestMsgByPort(clientKey, deviceKey);
}

int DeviceListAdapter::request_reconnectAllPort(const std::shared_ptr<InterProtocolBase>& request)
{
    PEMO_LOG(1, "request_ReconnectAllPort...strClient:%s", request->packagekey_.c_str());
    auto begin = replyTo<ReconnectAllDeviceBegin_Response>(*request);
    begin->setErrorCode(0, 1, 0);
    sendToClient(std::string(), begin);
    PEMO_LOG(0, "start reConnectAllPort clientKey:%s...", request->packagekey_.c_str());
    startRound(makeFindRequest(request->packagekey_, 1));
    return kOk;
}

void DeviceListAdapter::reConnectAllPort()
{
    startRound(makeFindRequest(UI_CONNECT_DEVICE_CLIENT_KEY, 1));
}

void DeviceListAdapter::startRound(const FindDeviceRequestData& request)
{
    // The request waits, and its round is registered, under the list lock: a round end
    // on another thread cannot answer it before its own finds have run, and a round
    // that ends at once (no port) finds it in the list.
    std::lock_guard<std::recursive_mutex> lock(m_findRequestMutex);
    m_findRequestList.push_back(request);
    DeviceFindCore::instance()->reConnectAllPort(request);
}

int DeviceListAdapter::request_reconnectOnePort(const std::shared_ptr<InterProtocolBase>& request)
{
    PEMO_LOG(1, "request_reconnectOnePort...");
    const auto& single = static_cast<const Single_ReconnectDevice_Request&>(*request);
    const auto refuse = [&](const std::string& port, int packageResult, int commResult, const std::string& message,
                            int result) {
        auto reply = replyTo<Single_ReconnectDeviceComplete_Response>(single);
        reply->m_strDeviceKey = single.m_strDeviceKey;
        reply->setErrorCode(packageResult, commResult, 255);
        reply->m_errorCode.m_strMsg = message;
        sendToClient(port, reply);
        return result;
    };
    if (!single.isValid() || single.m_strDeviceKey.empty()) {
        PEMO_LOG(3, "checkParaVaild error! %s ", single.toText().c_str());
        return refuse(std::string(), 6, 7, std::string(), kInvalid);
    }
    // The field may carry a link-port description or a device key; either must name
    // a port this server knows.
    std::string port;
    emLinkType linkType = LINK_TYPE_NONE;
    if (!resolveKnownPort(single.m_strDeviceKey, port, linkType)) {
        PEMO_LOG(3, "request_reconnectOnePort: port [%s] is not known to this server!", single.m_strDeviceKey.c_str());
        return refuse(single.m_strDeviceKey, 5, 4, std::string(), kUnknownPort);
    }
    std::string message;
    if (TransferAccess::isDeviceInSpecialMode(request, port, message)) {
        PEMO_LOG(3, "DeviceInSpecialMode addMsgSendThreadList return! linkPortDesc=[%s],strClient=[%s],msgInfo:[%s]",
                 port.c_str(), single.packagekey_.c_str(), message.c_str());
        return refuse(port, 54, 1, message, kHeld);
    }
    auto begin = replyTo<Single_ReconnectDeviceBegin_Response>(single);
    begin->m_strDeviceKey = single.m_strDeviceKey;
    begin->setErrorCode(0, 1, 0);
    sendToClient(port, begin);
    reconnectKnownPort(port, linkType);
    return kOk;
}

bool DeviceListAdapter::reConnectOnePortByKey(const std::string& portOrDeviceKey)
{
    std::string port;
    emLinkType linkType = LINK_TYPE_NONE;
    if (!resolveKnownPort(portOrDeviceKey, port, linkType)) {
        PEMO_LOG(2, "reConnectOnePortByKey: [%s] names no port of this server, ignored", portOrDeviceKey.c_str());
        return false;
    }
    reconnectKnownPort(port, linkType);
    return true;
}

bool DeviceListAdapter::resolveKnownPort(const std::string& portOrDeviceKey, std::string& port, emLinkType& linkType)
{
    // A port of a local link, a port the device finder has seen, or a device (local or
    // announced by another server); nothing else.
    DevMapMgr* map = DevMapMgr::instance();
    DevicePortData record;
    linkType = LINK_TYPE_NONE;
    if (map->hasDevice(portOrDeviceKey) || DeviceFindCore::instance()->isKnownPort(portOrDeviceKey, linkType))
        port = portOrDeviceKey;
    else if (map->getOneDeviceData(portOrDeviceKey, record, true))
        port = record.linkPortDesc;
    else if (!map->getDeviceKeyByPortName(portOrDeviceKey).empty())
        port = portOrDeviceKey;
    if (port.empty())
        return false;
    if (const std::shared_ptr<DeviceBase> device = map->findDeviceObj(port))
        linkType = device->getLinkType();
    else if (record.linkType != LINK_TYPE_NONE)
        linkType = static_cast<emLinkType>(record.linkType);
    return true;
}

void DeviceListAdapter::reconnectKnownPort(const std::string& port, emLinkType linkType)
{
    DevMapMgr* map = DevMapMgr::instance();
    // A port this server is linked to already: an "add" would be dropped as existing, so
    // its devices are searched again on the open link instead.
    if (const std::shared_ptr<DeviceBase> device = map->findDeviceObj(port)) {
        const FindDeviceRequestData find = makeFindRequest(INTER_ST::UI_CONNECT_DEVICE_CLIENT_KEY, 0, port);
        DeviceFindCore::instance()->onDealDeviceChange(
            makeDeviceChange(port, device->getLinkType(), DEV_PORT_CHANGE_FIND, find));
        return;
    }
    // A device that another server announced is taken over by this server, only when
    // this server may use other servers' devices and that server is an allowed peer.
    if (!map->hasDevice(port)) {
        const std::string remoteKey = map->getDeviceKeyByPortName(port);
        DevicePortData remote;
        if (!remoteKey.empty() && map->getOneDeviceData(remoteKey, remote, true) && !map->hasDevice(remote.linkPortDesc)) {
            const ServerCfg& cfg = ServerCfg::instance();
            const PeerPolicy peers(cfg.getAllowedPeerServers(), std::string());
            const auto& addresses = remote.serverInfo.ipAddresses;
            const bool allowed = addresses.empty() ? peers.isAllowedAddress(std::string()) : std::any_of(addresses.begin(), addresses.end(),
                                             [&](const std::string& address) { return peers.isAllowedAddress(address); });
            if (!cfg.isConnectDeviceOfRemotePemoServer() || !allowed) {
                PEMO_LOG(3, "device [%s] of server [%s] is not taken over: remote devices are not allowed here!",
                         port.c_str(), remote.serverKey.c_str());
                return;
            }
        }
        map->removeRemoteDeviceMapByDeviceKey(remoteKey);
    }
    std::string ownPort;
    makeLinkPortDesc(ownPort, enumerationPortOf(port));
    std::shared_ptr<DeviceChangeMsgData> change;
    if (linkType == LINK_TYPE_LAN || linkType == LINK_TYPE_NONE)
        change = makeLanDeviceChange(ownPort, DEV_PORT_CHANGE_ADD, std::string());
    else
        change = makeDeviceChange(ownPort, linkType, DEV_PORT_CHANGE_ADD);
    DeviceFindCore::instance()->onDealDeviceChange(change);
}

void DeviceListAdapter::distribute_ReconnectDevice_Rsp(const FindDeviceRequestData& request)
{
    if (request.strClientKey == CHECK_DEVCONNECT_CLIENT_KEY) {
        PEMO_LOG(1, "CheckDeviceConnection's rsp end!");
        return;
    }
    if (request.strClientKey == UI_CONNECT_DEVICE_CLIENT_KEY) {
        PEMO_LOG(1, "UI_CONNECT_DEVICE_CLIENT_KEY 's findevice requst be ignored!");
        return;
    }
    if (request.strClientKey == AUTO_CONNECT_DEVICE_CLIENT_KEY)
        autoPush__DeviceListToClient();
    // Every waiting request is answered, except those whose own reconnect still runs:
    // they are answered when it ends.
    std::lock_guard<std::recursive_mutex> lock(m_findRequestMutex);
    for (auto it = m_findRequestList.begin(); it != m_findRequestList.end();) {
        if (DeviceFindCore::instance()->isAllPortReconnectRunningFor(it->strClientKey)) {
            ++it;
            continue;
        }
        response__DeviceListToClient(*it);
        it = m_findRequestList.erase(it);
    }
}

void DeviceListAdapter::currentDeviceList(DeviceDataMap& map)
{
    if (ServerCfg::instance().isConnectDeviceOfRemotePemoServer())
        DevMapMgr::instance()->getAllDeviceDataMap(map);
    else
        DevMapMgr::instance()->getLocalDeviceDataMap(map, true);
}

void DeviceListAdapter::response__DeviceListToClient(const FindDeviceRequestData& request)
{
    PEMO_LOG(0,
             "begin response__DeviceListToClient,strClient:[%s],emConnectType:[%d],bIsConnectDeviceOfRemotePemoServer:[%d]",
             request.strClientKey.c_str(), request.nRequestType,
             ServerCfg::instance().isConnectDeviceOfRemotePemoServer() ? 1 : 0);
    auto reply = std::make_shared<ReconnectAllEquipmentComplete_Response>();
    reply->setErrorCode(0, 1, 0);
    reply->packagekey_ = request.strClientKey;
    DeviceDataMap devices;
    currentDeviceList(devices);
    for (const auto& entry : devices) {
        if (entry.second.serverInfo.ipAddresses.empty())
            PEMO_LOG(2, "netCardIpList is empty!");
        PEMO_LOG(0, "reponseDeviceInfoToClient!,dev1=%s\n", entry.second.toJsonText().c_str());
        reply->m_deviceDataList.push_back(entry.second);
    }
    PEMO_LOG(1, " send response to real Client = [%s] RECONNECTALLEQUIPMETCOMPLETE RESPONSE!", request.strClientKey.c_str());
    sendToClient(std::string(), reply);
    PEMO_LOG(0, "end! response__DeviceListToClient ,strClient:[%s],emConnectType:[%d]", request.strClientKey.c_str(),
             request.nRequestType);
}

void DeviceListAdapter::autoPush__DeviceListToClient()
{
    std::lock_guard<std::recursive_mutex> lock(m_devDataMutex);
    if (m_nPushLabel > kMaxPushLabel)
        m_nPushLabel = 0;
    DeviceDataMap devices;
    currentDeviceList(devices);
    PEMO_LOG(1, "==============================>autoPush__DeviceListToClient...!,devDataMap_New.size()=%d,nClientNum=%d",
             static_cast<int>(devices.size()), ClientManager::instance().getRegisteredClientCount());
    std::vector<DevicePortData> pushed;
    for (const auto& entry : devices) {
        if (entry.second.linkType == LINK_TYPE_NONE) {
            PEMO_LOG(3, "unknow deviceType ...");
            continue;
        }
        pushed.push_back(entry.second);
    }
    if (!DevMapMgr::isHasDeviceChange(m_devDataMap, devices)) {
        PEMO_LOG(0, "deviceinfo no change, will not push to client!");
    } else {
        PEMO_LOG(1, "deviceinfo has change, will auto push to client!");
        std::set<std::string> clients;
        ClientManager::instance().getallClients(clients);
        for (const std::string& client : clients) {
            PEMO_LOG(0, "check isLocalConnectClient ?, auto push to client-strClient:%s!", client.c_str());
            if (!ClientManager::instance().isLocalClient(client))
                continue;
            PEMO_LOG(1, "check isLocalConnectClient OK!, auto push to client-strClient:%s!", client.c_str());
            auto reply = std::make_shared<AutoPushChangeDeviceList_Response>();
            reply->setErrorCode(0, 1, 0);
            reply->packagekey_ = client;
            reply->proxyLabelNo = static_cast<std::uint64_t>(++m_nPushLabel);
            reply->msgSourceType_ = 0;
            reply->m_deviceDataList = pushed;
            sendToClient(std::string(), reply);
        }
    }
    DeviceDataMap changed;
    DevMapMgr::findChangeDevMapOfLocalServer(m_devDataMap, devices, changed);
    m_devDataMap = devices;
    if (!changed.empty()) {
        if (const std::shared_ptr<InterConnectionWork_Stub> stub = interConnectionWorkStub()) {
            PEMO_LOG(0, "HLHT-local deviceinfo has change,will broadcast to client!");
            stub->sendCurrentLocalChangedDeviceList(changed);
        }
    }
}

void DeviceListAdapter::setInterConnectionWorkStub(std::shared_ptr<InterConnectionWork_Stub> stub)
{
    std::lock_guard<std::mutex> lock(m_stubMutex);
    m_pInterConnectionWorkStub = std::move(stub);
}

std::shared_ptr<InterConnectionWork_Stub> DeviceListAdapter::interConnectionWorkStub()
{
    std::lock_guard<std::mutex> lock(m_stubMutex);
    return m_pInterConnectionWorkStub;
}

void DeviceListAdapter::setHLHTEnabled(bool enabled)
{
    const std::shared_ptr<InterConnectionWork_Stub> stub = interConnectionWorkStub();
    if (!stub) {
        PEMO_LOG(2, "setHLHTEnabled(%d) ignored, the server interconnection is not running!", enabled ? 1 : 0);
        return;
    }
    if (enabled) {
        // The setting refuses when no peer rule is configured; then sharing stays off.
        if (!ServerCfg::instance().setHLHTEnabled(true))
            return;
        stub->init();
        return;
    }
    stub->unInit();
    DeviceFindCore::instance()->refreshPortDevice();
    ServerCfg::instance().setHLHTEnabled(false);
}

int DeviceListAdapter::request_EnableLocalServerHLHT(const std::shared_ptr<InterProtocolBase>& request)
{
    const auto& enable = static_cast<const EnabledLocalServerHLHTRequest&>(*request);
    auto reply = replyTo<EnabledLocalServerHLHTResponse>(enable);
    if (!enable.isValid()) {
        PEMO_LOG(3, "checkParaVaild error!");
        reply->setErrorCode(6, 7, 255);
        sendToClient(std::string(), reply);
        return kInvalid;
    }
    setHLHTEnabled(enable.m_bIsEnabledHLHT);
    reply->setErrorCode(0, 1, 0);
    sendToClient(std::string(), reply);
    return kOk;
}

bool DeviceListAdapter::dealLocalNetCardOnline(const LocalNetCardInfo& card)
{
    if (const std::shared_ptr<InterConnectionWork_Stub> stub = interConnectionWorkStub())
        return stub->dealLocalNetCardOnline(card);
    return false;
}

bool DeviceListAdapter::dealLocalNetCardOffline(const std::string& localIp)
{
    if (const std::shared_ptr<InterConnectionWork_Stub> stub = interConnectionWorkStub())
        return stub->dealLocalNetCardOffline(localIp);
    return false;
}

void DeviceListAdapter::automaticRoundEnd()
{
    DeviceFindCore::instance()->onRemoteDeviceChange(FindDeviceRequestData());
}

void DeviceListAdapter::refreshTray()
{
    if (const std::shared_ptr<updateServerUI> tray = DeviceFindCore::instance()->getUpdateServerUI())
        tray->updateUIDeviceData();
}

void DeviceListAdapter::getLocalDevMap_HLHTCallBack(DeviceDataMap& devMap, const std::string& localIp)
{
    DevMapMgr::instance()->getAllDeviceDataMapByLocalIp(devMap, localIp);
}

void DeviceListAdapter::updatePemoServerCoreDevMap_CallBack(const DeviceDataMap& devMap, std::string& localIp,
                                                            const std::string& remoteIp)
{
    DevMapMgr::instance()->updateDeviceMap_HLHTCallBack(devMap, localIp, remoteIp);
    automaticRoundEnd();
}

void DeviceListAdapter::appendRemoteDevice_HLHTCallBack(const DevicePortData& record, const std::string& text)
{
    DevMapMgr::instance()->appendRemoteDevice(record, text);
    automaticRoundEnd();
}

void DeviceListAdapter::updateRemoteDevice_HLHTCallBack(std::vector<std::string> deviceKeys, const std::string& serverKey)
{
    if (DevMapMgr::instance()->updateRemoteDeviceMapByServerSurvive(deviceKeys, serverKey)) {
        refreshTray();
        autoPush__DeviceListToClient();
    }
}

void DeviceListAdapter::removeRemoteDevice_HLHTCallBack(const std::string& deviceKey, const std::string& serverKey)
{
    DevMapMgr::instance()->removeRemoteDeviceOfServer(deviceKey, serverKey);
    automaticRoundEnd();
}

void DeviceListAdapter::updateSingleReconnectServerUI_CallBack(const std::string& deviceKey, const char& flag)
{
    DeviceFindCore::instance()->updateSingleReconnectServerUI(deviceKey, flag != 0);
}

void DeviceListAdapter::removeRemoteServerDevMapByServerKey_CallBack(const std::string& serverKey)
{
    PEMO_LOG(1, "remove RemoteServer DevMap By ServerKey !");
    DevMapMgr::instance()->removeRemoteServerDevMapByServerKey(serverKey);
    refreshTray();
    autoPush__DeviceListToClient();
}

void DeviceListAdapter::removeRemoteServerDevMapByLocalIp_CallBack(const std::string& localIp)
{
    if (DevMapMgr::instance()->removeRemoteServerDevMapByLocalIp(localIp))
        refreshTray();
}

DeviceListAdapter::DeviceDataMap DeviceListAdapter::lastPushedMap()
{
    std::lock_guard<std::recursive_mutex> lock(m_devDataMutex);
    return m_devDataMap;
}

std::size_t DeviceListAdapter::waitingRequestCount()
{
    std::lock_guard<std::recursive_mutex> lock(m_findRequestMutex);
    return m_findRequestList.size();
}
