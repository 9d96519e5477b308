#include "pemoserverdiscovery/devicefindcore.h"

#include <zelkbreakpad/threadcrashstack.h>

#include "batchqueue.h"
#include "pemoserverdiscovery/devicebaseinfoquery.h"
#include "pemoserverdiscovery/devicelistadapter.h"
#include "pemoserverdiscovery/devmapmgr.h"
#include "pemoserverdiscovery/iportenumerator.h"
#include "pemoserverdiscovery/updateserverui.h"

#include <pemologger/pemospdlog.h>
#include <pemoserverenumerators/deviceportchangesink.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/clientmanager.h>
#include <pemoservercore/interprotocolbase.h>

#include <pthread.h>

#include <chrono>
#include <vector>

namespace {

// Where the port enumerators deliver their changes.
class FinderPortChangeSink : public IDevicePortChangeSink
{
public:
    void onDealDeviceChange(std::shared_ptr<DeviceChangeMsgData> change) override
    {
        DeviceFindCore::instance()->onDealDeviceChange(std::move(change));
    }
    bool dealLocalNetCardOnline(const LocalNetCardInfo& card) override
    {
        return DeviceFindCore::instance()->dealLocalNetCardOnline(card);
    }
    bool dealLocalNetCardOffline(const std::string& cardIp) override
    {
        return DeviceFindCore::instance()->dealLocalNetCardOffline(cardIp);
    }
};

} // namespace

DeviceFindCore* DeviceFindCore::instance()
{
    static std::once_flag once;
    static DeviceFindCore* core = nullptr;
    std::call_once(once, [] { core = new DeviceFindCore(); });
    return core;
}

DeviceFindCore::DeviceFindCore() : m_pUpdateServerUI(std::make_shared<updateServerUI>()) {}

DeviceFindCore::~DeviceFindCore() = default;

void DeviceFindCore::setPortEnumerator(std::shared_ptr<IPortEnumerator> enumerator)
{
    std::lock_guard<std::mutex> lock(m_enumeratorMutex);
    m_pPortEnumerator = std::move(enumerator);
    m_bEnumeratorSet = true;
}

bool DeviceFindCore::init()
{
    std::shared_ptr<IPortEnumerator> enumerator;
    {
        std::lock_guard<std::mutex> lock(m_enumeratorMutex);
        if (!m_bEnumeratorSet) {
            m_pPortEnumerator = createDevicePortEnumerator();
            m_bEnumeratorSet = true;
        }
        enumerator = m_pPortEnumerator;
    }
    m_bStop = false;
    {
        std::lock_guard<std::mutex> lock(m_rspMutex);
        if (!m_rspThread || !m_rspThread->joinable())
            m_rspThread = std::make_shared<std::thread>(&DeviceFindCore::deviceInfoRspThreadFunc, this);
    }
    DevicePortChangeSink::setSink(std::make_shared<FinderPortChangeSink>());
    if (enumerator)
        enumerator->init(ServerCfg::instance().getSupportLinkModeVector());
    return true;
}

void DeviceFindCore::setPemoServerStub(const std::shared_ptr<PemoServerStub>& stub)
{
    m_pUpdateServerUI->setPemoServerStub(stub);
}

void DeviceFindCore::unInitPortEnumerator()
{
    std::shared_ptr<IPortEnumerator> enumerator;
    {
        std::lock_guard<std::mutex> lock(m_enumeratorMutex);
        enumerator = m_pPortEnumerator;
    }
    if (enumerator)
        enumerator->unInit(ServerCfg::instance().getSupportLinkModeVector());
    PEMO_LOG(1, "DeviceFindCore unInitPortEnumerator ok!\n");
}

void DeviceFindCore::unInitDeviceList()
{
    m_bStop = true;
    DevMapMgr::instance()->clearDeviceMap();
    releaseDevInfoQueryMap();
    std::shared_ptr<std::thread> thread;
    {
        std::lock_guard<std::mutex> lock(m_rspMutex);
        thread = m_rspThread;
    }
    m_condNotEmpty.notify_all();
    if (thread) {
        PEMO_LOG(0, "DeviceFindCore Thread runningStatus:%d ", thread->joinable() ? 1 : 0);
        if (thread->joinable() && thread->get_id() != std::this_thread::get_id())
            thread->join();
    }
    {
        std::lock_guard<std::mutex> lock(m_rspMutex);
        m_rspList.clear();
        m_rspThread.reset();
    }
    {
        std::lock_guard<std::mutex> lock(m_allPortMutex);
        m_bAllPortReconnect = false;
        m_allPortPending.clear();
        m_allPortClients.clear();
    }
    PEMO_LOG(1, "DeviceFindCore unInit ok!\n");
}

void DeviceFindCore::releaseDevInfoQueryMap()
{
    PEMO_LOG(1, " DeviceFindCore-releaseDevInfoQueryMap");
    // The objects are stopped outside the map mutex: a stopping query thread may wait
    // for a send thread that is posting a change through onDealDeviceChange.
    std::map<std::string, std::shared_ptr<DeviceBaseInfoQuery>> objects;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
        objects.swap(m_mapDevInfoQuery);
    }
    for (auto& entry : objects)
        entry.second->unInit();
}

std::size_t DeviceFindCore::queryObjectCount()
{
    std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
    return m_mapDevInfoQuery.size();
}

bool DeviceFindCore::isKnownPort(const std::string& linkPortDesc, INTER_ST::emLinkType& linkType)
{
    std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
    const auto found = m_mapDevInfoQuery.find(linkPortDesc);
    if (found != m_mapDevInfoQuery.end()) {
        linkType = found->second->linkType();
        return true;
    }
    const auto seen = m_seenPorts.find(linkPortDesc);
    if (seen == m_seenPorts.end())
        return false;
    linkType = seen->second;
    return true;
}

void DeviceFindCore::retireQueryObject(const std::string& linkPortDesc)
{
    // A response entry without a reply asks the response thread to retire the port.
    auto request = std::make_shared<ST_MSGToClient>();
    request->m_strLinkPortDesc = linkPortDesc;
    {
        std::lock_guard<std::mutex> lock(m_rspMutex);
        m_rspList.push_back(std::move(request));
    }
    m_condNotEmpty.notify_all();
}

void DeviceFindCore::retireNow(const std::string& linkPortDesc)
{
    // Checked before the map mutex (the device map is not entered under it); a device
    // can only come back through a change queued on the object, which the idle test
    // under the mutex sees.
    if (DevMapMgr::instance()->findDeviceObj(linkPortDesc))
        return;
    std::shared_ptr<DeviceBaseInfoQuery> query;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
        const auto found = m_mapDevInfoQuery.find(linkPortDesc);
        // A change posted meanwhile (under this mutex) keeps the object.
        if (found == m_mapDevInfoQuery.end() || !found->second->isIdle())
            return;
        m_seenPorts[linkPortDesc] = found->second->linkType();
        query = found->second;
        m_mapDevInfoQuery.erase(found);
    }
    PEMO_LOG(1, "port %s is gone, its query object is retired", linkPortDesc.c_str());
    query->unInit();
}

void DeviceFindCore::onDealDeviceChange(std::shared_ptr<DeviceChangeMsgData> change)
{
    if (!change) {
        PEMO_LOG(3, "DevChangeMsgPtr is empty!");
        return;
    }
    PEMO_LOG(0, "onDealDeviceChange,m_emDevPortChangeType:%d,m_emLinkType:%d,port:%s",
             static_cast<int>(change->m_emDevPortChangeType), static_cast<int>(change->m_emLinkType),
             change->m_strLinkPortDesc.c_str());
    if (m_bStop) {
        PEMO_LOG(1, "DeviceFindCore is stopped, change of port:%s ignored", change->m_strLinkPortDesc.c_str());
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
    const std::shared_ptr<DeviceBaseInfoQuery> query = getDevInfoQueryObj(change->m_strLinkPortDesc);
    if (!query) {
        PEMO_LOG(3, "pDevFind is empty");
        return;
    }
    query->pushBackDeviceChangeMsg(std::move(change));
}

std::shared_ptr<DeviceBaseInfoQuery> DeviceFindCore::getDevInfoQueryObj(const std::string& linkPortDesc)
{
    PEMO_LOG(0, "getDevInfoQueryObj-linkPortDesc:%s", linkPortDesc.c_str());
    if (linkPortDesc.empty()) {
        PEMO_LOG(3, "linkPortDesc is empty");
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
    const auto found = m_mapDevInfoQuery.find(linkPortDesc);
    if (found != m_mapDevInfoQuery.end())
        return found->second;
    PEMO_LOG(0, "create a new DevInfoQueryObj-linkPortDesc:%s", linkPortDesc.c_str());
    auto query = std::make_shared<DeviceBaseInfoQuery>(linkPortDesc);
    query->init();
    m_mapDevInfoQuery.emplace(linkPortDesc, query);
    return query;
}

void DeviceFindCore::insertDeviceInfoRspList(std::shared_ptr<ST_MSGToClient> reply)
{
    if (!reply)
        return;
    PEMO_LOG(0, "insert finddev rsp,:%s", reply->m_strLinkPortDesc.c_str());
    {
        std::lock_guard<std::mutex> lock(m_rspMutex);
        m_rspList.push_back(std::move(reply));
    }
    m_condNotEmpty.notify_all();
}

void DeviceFindCore::deviceInfoRspThreadFunc()
{
    ZelkBreakpad::installThreadCrashStack();
    pthread_setname_np(pthread_self(), "find-replies");
    while (!m_bStop) {
        std::list<std::shared_ptr<ST_MSGToClient>> batch;
        if (!takeBatch(m_rspMutex, m_condNotEmpty, m_rspList, batch, [this] { return m_bStop.load(); },
                       [] { PEMO_LOG(2, " m_condNotEmpty.wait_for time !"); }))
            continue;
        for (const auto& entry : batch) {
            if (m_bStop)
                break;
            if (entry->m_pReply)
                dealDeviceResponseData(entry->m_strLinkPortDesc, entry->m_pReply);
            else
                retireNow(entry->m_strLinkPortDesc);
        }
    }
    PEMO_LOG(1, "DeviceFindCore deviceInfoRspThreadFunc is exit!");
}

bool DeviceFindCore::dealDeviceResponseData(const std::string& linkPortDesc,
                                            const std::shared_ptr<INTER_ST::InterProtocolBase>& reply)
{
    if (linkPortDesc.empty()) {
        PEMO_LOG(3, "linkPortDesc is empty");
        return false;
    }
    std::shared_ptr<DeviceBaseInfoQuery> query;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
        PEMO_LOG(0, "dealDeviceResponseData-linkPortDesc:%s", linkPortDesc.c_str());
        const auto found = m_mapDevInfoQuery.find(linkPortDesc);
        if (found == m_mapDevInfoQuery.end()) {
            PEMO_LOG(3, "error msgType:%d", reply ? static_cast<int>(reply->msgtype_) : 0);
            return false;
        }
        query = found->second;
    }
    query->onDealDeviceBasicInfoRsp(reply);
    return true;
}

void DeviceFindCore::onNotifyClientDeviceData(const FindDeviceRequestData& request)
{
    bool roundDone = false;
    bool single = true;
    FindDeviceRequestData roundRequest;
    {
        std::lock_guard<std::mutex> lock(m_allPortMutex);
        // Only a report of the round's own request counts (from the find it started, or
        // from the find that was running and answers it): another report of a find
        // already running when the round began does not.
        if (m_bAllPortReconnect && request.nRound == m_allPortRound &&
            m_allPortPending.erase(request.strLinkPortDesc) > 0) {
            // A port of the running round: the round answers for it, unless the find
            // was started by someone else, who gets its own report as well.
            single = request.strClientKey != m_allPortRequest.strClientKey;
            if (m_allPortPending.empty()) {
                roundDone = true;
                roundRequest = m_allPortRequest;
                m_bAllPortReconnect = false;
            }
        }
    }
    if (single) {
        PEMO_LOG(0, "is singleport_connect!");
        reportToClients(request);
    }
    if (roundDone) {
        PEMO_LOG(0, "is doingAllPortReconnect!");
        reportToClients(roundRequest);
    }
    refreshServerUI();
}

void DeviceFindCore::reportToClients(const FindDeviceRequestData& request)
{
    DeviceListAdapter::instance()->distribute_ReconnectDevice_Rsp(request);
}

void DeviceFindCore::refreshServerUI()
{
    m_pUpdateServerUI->updateUIDeviceData();
}

bool DeviceFindCore::isAllPortReconnectRunning()
{
    std::lock_guard<std::mutex> lock(m_allPortMutex);
    return m_bAllPortReconnect;
}

bool DeviceFindCore::isAllPortReconnectRunningFor(const std::string& clientKey)
{
    std::lock_guard<std::mutex> lock(m_allPortMutex);
    return m_bAllPortReconnect && m_allPortClients.count(clientKey) > 0;
}

void DeviceFindCore::reConnectAllPort(const FindDeviceRequestData& request)
{
    PEMO_LOG(0, "findDevRst:%s", request.toText().c_str());
    std::vector<PortHeartbeatItem> ports;
    DevMapMgr::instance()->getAllLinkPortList(ports);

    std::vector<PortHeartbeatItem> searched;
    int ignored = 0;
    for (const PortHeartbeatItem& port : ports) {
        // The permission concerns the device behind each port.
        const std::string deviceKey = DevMapMgr::instance()->getDeviceKeyByPortName(port.linkPortDesc);
        std::string reason;
        if (ClientManager::instance().isCanSendToDevice(request.strClientKey, deviceKey, reason, false)) {
            searched.push_back(port);
        } else {
            PEMO_LOG(2, "reConnectOnePort is ignore,device is deal special package,m_nDeviceIndex=%d,strLinkPortDesc=%s, "
                        "msgInfo = %s !",
                     static_cast<int>(searched.size()), port.linkPortDesc.c_str(), reason.c_str());
            ++ignored;
        }
    }
    if (ignored > 0)
        PEMO_LOG(1, "reConnectAllPort is ignore,device is deal special package,nIngoredCount=%d,findDevRstlog=%s!", ignored,
                 request.toText().c_str());
    if (ports.empty())
        PEMO_LOG(1, "no decice or deviceIndex has error m_nDeviceIndex =%d!", 0);

    bool answerNow = false;
    std::uint64_t round = 0;
    {
        std::lock_guard<std::mutex> lock(m_allPortMutex);
        // A round that is still running merges with the new one; the tray's request
        // never takes the place of a client's.
        const bool keepOld = m_bAllPortReconnect && request.strClientKey == INTER_ST::UI_CONNECT_DEVICE_CLIENT_KEY;
        if (!keepOld)
            m_allPortRequest = request;
        if (!m_bAllPortReconnect) {
            m_allPortPending.clear();
            m_allPortClients.clear();
            ++m_allPortRound;
        }
        round = m_allPortRound;
        m_allPortClients.insert(request.strClientKey);
        for (const PortHeartbeatItem& port : searched)
            m_allPortPending.insert(port.linkPortDesc);
        m_bAllPortReconnect = !m_allPortPending.empty();
        answerNow = !m_bAllPortReconnect;
    }
    for (const PortHeartbeatItem& port : searched) {
        FindDeviceRequestData find;
        find.strClientKey = request.strClientKey;
        find.nRequestType = 0;
        find.strLinkPortDesc = port.linkPortDesc;
        find.nRound = round;
        onDealDeviceChange(makeDeviceChange(port.linkPortDesc, port.linkType, DEV_PORT_CHANGE_FIND, find));
    }
    if (answerNow) {
        reportToClients(request);
        refreshServerUI();
    }
}

void DeviceFindCore::removeDevPortFromEnumerator(const std::string& linkPortDesc, INTER_ST::emLinkType linkType)
{
    const std::string port = enumerationPortOf(linkPortDesc);
    if (port.empty()) {
        PEMO_LOG(3, "can't convert to enumeration port! m_strLinkPortDesc :%s", linkPortDesc.c_str());
        return;
    }
    std::shared_ptr<IPortEnumerator> enumerator;
    {
        std::lock_guard<std::mutex> lock(m_enumeratorMutex);
        enumerator = m_pPortEnumerator;
    }
    if (enumerator)
        enumerator->removeDevPortFromEnumerator(port, linkType);
}

void DeviceFindCore::onRemoteDeviceChange(const FindDeviceRequestData& request)
{
    FindDeviceRequestData copy = request;
    copy.nRequestType = 1;
    reportToClients(copy);
    refreshServerUI();
}

void DeviceFindCore::updateSingleReconnectServerUI(const std::string& deviceKey, bool removeRemote)
{
    if (removeRemote) {
        DevMapMgr::instance()->removeRemoteDeviceMapByDeviceKey(deviceKey);
        FindDeviceRequestData request;
        request.nRequestType = 0;
        reportToClients(request);
    }
    refreshServerUI();
}

void DeviceFindCore::refreshPortDevice()
{
    DevMapMgr::instance()->clearRemoteDeviceMap();
    std::shared_ptr<IPortEnumerator> enumerator;
    {
        std::lock_guard<std::mutex> lock(m_enumeratorMutex);
        enumerator = m_pPortEnumerator;
    }
    if (enumerator)
        enumerator->clearNetCard_HLHT();
    FindDeviceRequestData request;
    request.nRequestType = 1;
    reportToClients(request);
    refreshServerUI();
}

std::shared_ptr<updateServerUI> DeviceFindCore::getUpdateServerUI()
{
    return m_pUpdateServerUI;
}

bool DeviceFindCore::dealLocalNetCardOffline(const std::string& localIp)
{
    return DeviceListAdapter::instance()->dealLocalNetCardOffline(localIp);
}

bool DeviceFindCore::dealLocalNetCardOnline(const LocalNetCardInfo& card)
{
    return DeviceListAdapter::instance()->dealLocalNetCardOnline(card);
}
