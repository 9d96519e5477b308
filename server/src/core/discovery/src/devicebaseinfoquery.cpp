/*
 * Opens, searches, probes and removes one port on a thread of its own. Changes from the finder and
 * replies to its requests enter one queue, which the thread takes over in batches and works off in
 * order, so the steps of a find do not overlap. A find sends a sort request and then one cascade
 * query at a time; a good reply stores the cascade and triggers the next query, until one fails or
 * the last index is reached. markDeviceFindCompleted then reports the result and, when no cascade
 * was found, queues the removal of the port.
 */
#include "pemoserverdiscovery/devicebaseinfoquery.h"

#include <zelkbreakpad/threadcrashstack.h>

#include "pemoserverdiscovery/devicecontrollersub.h"
#include "pemoserverdiscovery/devicefactroy.h"
#include "pemoserverdiscovery/devicefindcore.h"
#include "pemoserverdiscovery/devmapmgr.h"
#include "pemoserverdiscovery/transferaccess.h"
#include "batchqueue.h"

#include <pthread.h>
#include "threadid.h"

#include <pemodeviceaccess/devicebase.h>
#include <pemologger/pemospdlog.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemoservercore/inter_st_responses.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace INTER_ST;

namespace {

constexpr char kProtocolTag[] = "3rd-proto";
constexpr std::uint32_t kSortRegister = 0x01000000;
constexpr std::uint8_t kSortDestination = 255;
constexpr std::uint64_t kHeartbeatLength = 4;
constexpr std::uint64_t kHeartbeatTimeOut = 1500;
constexpr std::uint64_t kUsbSortTimeOut = 5000;
// Marks an optional field of the cascade reply as present: at byte 6 the packet length behind it,
// at byte 61 the hardware address behind it.
constexpr std::uint8_t kHugeMark = 0xA8;

// Low byte first: the bytes 0x34 0x12 give 0x1234. The caller must have made sure that offset + 1
// lies within the data.
std::uint16_t le16(const std::vector<std::uint8_t>& data, std::size_t offset)
{
    return static_cast<std::uint16_t>(data[offset] | (data[offset + 1] << 8));
}

// Two uppercase digits per byte without separators: 0x0A 0xFF becomes "0AFF". The range must lie
// within the data, which decodeCascadeReply settles by its length check.
std::string hexBytes(const std::vector<std::uint8_t>& data, std::size_t from, std::size_t count)
{
    std::string text;
    char digits[3];
    for (std::size_t i = from; i < from + count; ++i) {
        std::snprintf(digits, sizeof digits, "%02X", data[i]);
        text += digits;
    }
    return text;
}

} // namespace

DeviceBaseInfoQuery::DeviceBaseInfoQuery(const std::string& linkPortDesc)
    : m_strLinkPortDesc(linkPortDesc),
      m_vecReconnectTimeOut(ServerCfg::instance().reconnectDeiviceFaildTimoutVector()),
      m_vecNameModelIds(ServerCfg::instance().getNeedReadDeviceNameModelIdTypeArray()),
      m_pDeviceController(std::make_shared<DeviceControllerSub>())
{
    PEMO_LOG(1, "create new DeviceBaseInfoQuery obj,port:%s", m_strLinkPortDesc.c_str());
}

DeviceBaseInfoQuery::~DeviceBaseInfoQuery()
{
    unInit();
    PEMO_LOG(0, " ~DeviceBaseInfoQuery -%s!\n", m_strLinkPortDesc.c_str());
}

bool DeviceBaseInfoQuery::init()
{
    // A second thread on the same queue would break the order of the find steps, so a running
    // object refuses another init.
    if (m_thread && m_thread->joinable()) {
        PEMO_LOG(3, " DeviceBaseInfoQuery Init error!");
        return false;
    }
    m_bStop = false;
    m_thread = std::make_shared<std::thread>(&DeviceBaseInfoQuery::deviceChangeThreadFunc, this);
    PEMO_LOG(1, " DeviceBaseInfoQuery Init ok!");
    return true;
}

void DeviceBaseInfoQuery::unInit()
{
    m_bStop = true;
    {
        // Besides dropping what waits, taking the mutex after the stop is set closes a gap: the
        // thread has either seen the stop or is already waiting, so the notify below cannot be
        // missed.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.clear();
    }
    m_condNotEmpty.notify_all();
    if (!m_thread)
        return;
    PEMO_LOG(0, "DeviceBaseInfoQuery Thread runningStatus:%d,port:%s ", m_thread->joinable() ? 1 : 0,
             m_strLinkPortDesc.c_str());
    if (m_thread->joinable()) {
        // A thread cannot join itself; join would throw, so a call on the port's own thread
        // detaches it instead.
        if (m_thread->get_id() == std::this_thread::get_id())
            m_thread->detach();
        else
            m_thread->join();
    }
    m_thread.reset();
    PEMO_LOG(1, " DeviceBaseInfoQuery unInit ok!");
}

void DeviceBaseInfoQuery::pushBackDeviceChangeMsg(std::shared_ptr<DeviceChangeMsgData> change)
{
    if (!change) {
        PEMO_LOG(3, "DevChangeMsgPtr is empty!");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        PEMO_LOG(0, "pushBackDeviceChangeMsg,linkPortDesc:%s, portChangeType:%d,list.size:%d!",
                 change->m_strLinkPortDesc.c_str(), static_cast<int>(change->m_emDevPortChangeType),
                 static_cast<int>(m_queue.size()));
        // An add or a removal is dropped when an equal one, in kind, link type and port, still
        // waits. Finds and heartbeats are queued in any case, since each brings its own request.
        // Items already moved into a batch are not seen here, so a repeat can still reach doWork;
        // the add and the removal therefore look into the device map first.
        const int type = change->m_emDevPortChangeType;
        if (type == DEV_PORT_CHANGE_ADD || type == DEV_PORT_CHANGE_REMOVE) {
            const bool waiting = std::any_of(m_queue.begin(), m_queue.end(), [&](const Item& item) {
                return item.change && item.change->m_emDevPortChangeType == type
                    && item.change->m_emLinkType == change->m_emLinkType
                    && item.change->m_strLinkPortDesc == change->m_strLinkPortDesc;
            });
            if (waiting) {
                PEMO_LOG(2, "ignore msg linkPortDesc:%s,devPortChangeType=%d!", change->m_strLinkPortDesc.c_str(),
                         static_cast<int>(type));
                return;
            }
        }
        m_queue.push_back(Item{std::move(change), nullptr});
    }
    m_condNotEmpty.notify_all();
}

// Only hands the reply to the port's thread, so the caller does not wait for the find to go on.
// The result is 0 in all cases.
int DeviceBaseInfoQuery::onDealDeviceBasicInfoRsp(std::shared_ptr<InterProtocolBase> reply)
{
    pushItem(Item{nullptr, std::move(reply)});
    return 0;
}

// Queues without the duplicate test. The port's thread also uses it for its own follow-up work,
// such as the find after an add or the removal after a failed find, which then runs behind what
// waits already.
void DeviceBaseInfoQuery::pushItem(Item item)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(std::move(item));
    }
    m_condNotEmpty.notify_all();
}

bool DeviceBaseInfoQuery::isIdle()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // An empty queue alone does not mean idle: its items may be in work as a batch, or a find may
    // be waiting for a cascade reply with nothing queued.
    return m_queue.empty() && !m_bProcessing && !m_bIsFinding;
}

void DeviceBaseInfoQuery::deviceChangeThreadFunc()
{
    ZelkBreakpad::installThreadCrashStack();
    pthread_setname_np(pthread_self(), "port-query");
    while (!m_bStop) {
        std::list<Item> batch;
        // takeBatch returns false even when a post ended its wait; the next round of the loop then
        // picks the item up.
        if (!takeBatch(m_queueMutex, m_condNotEmpty, m_queue, batch, [this] { return m_bStop.load(); }, [this] {
                PEMO_LOG(2, " m_condNotEmpty.wait_for time ,linkPortDesc:%s !", m_strLinkPortDesc.c_str());
            }))
            continue;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            m_bProcessing = true;
        }
        bool removed = false;
        for (const Item& item : batch) {
            // A stop drops the rest of the batch, so unInit waits for no more than the item in
            // hand.
            if (m_bStop)
                break;
            // An item holds either a change or a reply, and the empty change pointer marks a
            // reply.
            if (item.change) {
                PEMO_LOG(1, "DeviceBaseInfoQuery deviceChangeThreadFunc doWork,linkPortDesc:%s !", m_strLinkPortDesc.c_str());
                doWork(item.change);
                removed = removed || item.change->m_emDevPortChangeType == DEV_PORT_CHANGE_REMOVE;
            } else {
                dealReply(item.reply);
            }
        }
        bool idle = false;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            m_bProcessing = false;
            // Read under the mutex after the batch is done: a change posted meanwhile, such as a
            // new add for the port, keeps this object in use.
            idle = m_queue.empty();
        }
        // A port that is gone needs neither this object nor its thread: the finder
        // retires it (on its own thread, which may take the map mutex).
        if (removed && idle && !m_bStop && !DevMapMgr::instance()->findDeviceObj(m_strLinkPortDesc))
            DeviceFindCore::instance()->retireQueryObject(m_strLinkPortDesc);
    }
    PEMO_LOG(1, "DeviceBaseInfoQuery deviceChangeThreadFunc is exit!");
}

void DeviceBaseInfoQuery::doWork(const std::shared_ptr<DeviceChangeMsgData>& change)
{
    PEMO_LOG(0, "devChangeMsg :%s", change->toText().c_str());
    switch (change->m_emDevPortChangeType) {
    case DEV_PORT_CHANGE_ADD:
        addDeviceInstanse(change);
        break;
    case DEV_PORT_CHANGE_REMOVE:
        removeDeviceInstanse(change);
        break;
    case DEV_PORT_CHANGE_FIND:
        reConnectOnePort(change->m_findDevRst);
        break;
    case DEV_PORT_CHANGE_HEARTBEAT:
        sendCheckDeviceConnectionRequest(change->m_findDevRst);
        break;
    default:
        PEMO_LOG(3, "unKnown em_DevPortChange linkPortDesc:%s,changeType :%d !", m_strLinkPortDesc.c_str(),
                 static_cast<int>(change->m_emDevPortChangeType));
        break;
    }
}

// Opens the port, enters its device in the map and queues the first find. A port that cannot be
// used is handed back to the enumerator and stays unusable until the next add.
void DeviceBaseInfoQuery::addDeviceInstanse(const std::shared_ptr<DeviceChangeMsgData>& change)
{
    m_emLinkType = static_cast<emLinkType>(change->m_emLinkType);
    // Set before the checks below, because a removal or a failed open leaves it false, and finds
    // and heartbeats are turned away while it is.
    m_bUsable = true;
    const std::string& port = change->m_strLinkPortDesc;
    if (port.empty()) {
        PEMO_LOG(3, "strLinkPortDesc is empty !!!");
        return;
    }
    const int threadId = currentThreadId();
    PEMO_LOG(1, "---begin. addDeviceThreadFunc,ThreadId:%d ,linkPortDesc:%s", threadId, port.c_str());
    DevMapMgr* map = DevMapMgr::instance();
    if (map->findDeviceObj(port)) {
        PEMO_LOG(2, "exist already,onDealDeviceChange,ADDONE,port:%s", port.c_str());
        return;
    }

    std::shared_ptr<DeviceBase> device;
    std::string localIp;
    bool remote = false;
    if (m_emLinkType == LINK_TYPE_LAN) {
        // A LAN change of the plain type gives a null pointer here, and the local address then
        // stays empty.
        if (const auto* lan = dynamic_cast<const LanDeviceChangeMsgData*>(change.get()))
            localIp = lan->m_strLocalNetCardIp;
        remote = map->isDeviceOfRemoteServer(port);
        if (remote)
            PEMO_LOG(2, "****************** ignore the device ,can't add port!,this is remote PemoServer's device,linkPort:%s",
                     port.c_str());
        else
            PEMO_LOG(1, "******************will add port instance !,this  isn't  remote PemoServer's device,linkPort:%s",
                     port.c_str());
    }
    if (!remote) {
        device = DeviceFactroy::instance()->createDeviceObj(port, m_emLinkType.load());
        if (!device)
            PEMO_LOG(3, "pDevice is nullptr");
    }
    if (device) {
        device->setDeviceController(m_pDeviceController);
        if (!device->isOpen()) {
            // A link that never opened is dropped quietly: its loss must not come back
            // as a removal of the port.
            device->setDeviceController(std::weak_ptr<DeviceController_CallBacker>());
            device->close();
            device.reset();
        }
    }
    // Three cases meet here: the device belongs to another server, the factory made no object, or
    // the link did not open. They are handled alike, and no map entry or send thread exists yet
    // that would have to be undone.
    if (!device) {
        m_bUsable = false;
        DeviceFindCore::instance()->removeDevPortFromEnumerator(port, static_cast<emLinkType>(change->m_emLinkType));
        PEMO_LOG(3, "end,addDeviceThreadFunc failed!,ThreadId:%d ,linkPortDesc:%s end!", threadId, port.c_str());
        return;
    }
    // Another object can have entered the map since the lookup at the start. The new one then
    // gives way; its controller is taken off before the close, so that closing it is not reported
    // as the loss of a port that is in use.
    if (map->addDeviceObj(device) == DevMapMgr::kExists) {
        PEMO_LOG(2, "addDeviceThreadFunc failed!,exist already !ThreadId:%d ,linkPortDesc:%s end!", threadId, port.c_str());
        device->setDeviceController(std::weak_ptr<DeviceController_CallBacker>());
        device->close();
        return;
    }
    if (m_emLinkType == LINK_TYPE_LAN)
        DeviceFactroy::instance()->setLocalNetCardIp(device, localIp);
    // The map entry and the send thread come before the find, which looks the device up in the map
    // and sends its requests through the transfer.
    TransferAccess::createMsgSendThread(port);

    FindDeviceRequestData find;
    find.nRequestType = 0;
    find.strLinkPortDesc = port;
    pushItem(Item{makeDeviceChange(port, m_emLinkType.load(), DEV_PORT_CHANGE_FIND, find), nullptr});
    PEMO_LOG(1, "addDevice ok,ThreadId:%d ,linkPortDesc:%s end!", threadId, port.c_str());
}

void DeviceBaseInfoQuery::removeDeviceInstanse(const std::shared_ptr<DeviceChangeMsgData>& change)
{
    const int threadId = currentThreadId();
    const std::string& port = m_strLinkPortDesc;
    PEMO_LOG(1, "ThreadId:%d ,linkPortDesc:%s begin", threadId, port.c_str());
    DevMapMgr* map = DevMapMgr::instance();
    const std::shared_ptr<DeviceBase> device = map->findDeviceObj(port);
    if (!device) {
        PEMO_LOG(0, "be destroyed already,onDealDeviceChange,REMOVEONE,port:%s", port.c_str());
        return;
    }
    // Set to false below before the teardown starts, so a removal that comes again does not run
    // the steps twice.
    if (!m_bUsable) {
        PEMO_LOG(0, "is destroying...ignored,onDealDeviceChange,REMOVEONE,port:%s", port.c_str());
        return;
    }
    m_bUsable = false;
    // A change without a link type takes the one of the device, which the shared pointer keeps
    // alive past the removal from the map.
    const emLinkType linkType =
        change->m_emLinkType != LINK_TYPE_NONE ? static_cast<emLinkType>(change->m_emLinkType) : device->getLinkType();
    // The teardown goes from the users of the link to the link itself: the port is marked as
    // closing and taken out of the heartbeat check, its send thread and special mode end, and only
    // then does the device leave the map. The enumerator hears of it last.
    map->makeDeviceCloseFlag(port);
    map->setIsCheckDeviceConnection(port, false);
    TransferAccess::destroyMsgSendThread(port);
    TransferAccess::dropPortByKey(port);
    map->destroyDeviceObj(port);
    DeviceFindCore::instance()->removeDevPortFromEnumerator(port, linkType);

    FindDeviceRequestData report = change->m_findDevRst;
    report.strLinkPortDesc = port;
    DeviceFindCore::instance()->onNotifyClientDeviceData(report);
    // Ends a find that the removal cut short: the finds waiting on it are answered, and a cascade
    // reply that still arrives is dropped because none is awaited.
    setFindBusy(false);
    m_nCascadeIndex = 0;
    m_bAwaitCascade = false;
    PEMO_LOG(1, "end---,ThreadId:%d,linkPortDesc:%s ", threadId, port.c_str());
}

// Starts a find, or attaches the request to the running one. The result is kUnusable or kNoLink
// when the port cannot be searched, otherwise 0 or the value the adapter gave for a refused
// request. Each way out leads to a report for the requester, at once or when the find ends.
int DeviceBaseInfoQuery::reConnectOnePort(const FindDeviceRequestData& request)
{
    if (!m_bUsable) {
        PEMO_LOG(1, "reConnectOnePort-this DeviceBaseInfoQuery is unUsabled! port:%s !", m_strLinkPortDesc.c_str());
        m_findDevRst = request;
        // Reports even though nothing was searched, so that the requester is not left waiting.
        // With the index at 0 this counts as a failed find.
        markDeviceFindCompleted();
        return kUnusable;
    }
    if (m_bIsFinding) {
        PEMO_LOG(1, "Device :%s is Finding......, this request will wait...", m_strLinkPortDesc.c_str());
        // The running find's report answers this request too (a reconnect round counts
        // the port as searched): a second find would hold the port's queue, and every
        // request of the clients behind it, for another cascade walk.
        m_waitingFinds.push_back(request);
        return 0;
    }
    m_findDevRst = request;
    PEMO_LOG(0, "findDevRst:%s", m_findDevRst.toText().c_str());
    if (!DevMapMgr::instance()->findDeviceObj(m_strLinkPortDesc)) {
        PEMO_LOG(1, "PortName:%s not exist!,may be destroy !", m_strLinkPortDesc.c_str());
        markDeviceFindCompleted();
        return kNoLink;
    }
    setFindBusy(true);
    if (findFunctionCard())
        return 0;
    const int sorted = sendSortPackageRequest();
    if (sorted != 0) {
        // The adapter refused the sort: the find ends here instead of leaving the port
        // in the finding state.
        abortFind();
        return sorted;
    }
    // Marks the stored cascades as out of date; the replies of the walk store valid ones, and
    // markDeviceFindCompleted clears those that did not answer. This comes after the sort was
    // accepted, so a refused sort leaves the stored cascades as they are.
    DevMapMgr::instance()->setCascadeInfoInvaildFlag(m_strLinkPortDesc);
    // Sent right behind the sort, without waiting for a reply to it.
    return sendQuerryCascadeRequest();
}

// A serial device whose model id is in the configured list is not queried for cascades: its single
// entry is built from the model id and the configuration, and the find ends here. False means that
// the normal walk has to follow.
bool DeviceBaseInfoQuery::findFunctionCard()
{
    const std::shared_ptr<DeviceBase> device = DevMapMgr::instance()->findDeviceObj(m_strLinkPortDesc);
    if (!device || device->getLinkType() != LINK_TYPE_COM)
        return false;
    const std::uint16_t modelId = device->getModelID();
    const std::vector<std::uint16_t> cards = ServerCfg::instance().getSupportFuncCardModelIdVector();
    if (std::find(cards.begin(), cards.end(), modelId) == cards.end())
        return false;

    CascadeData cascade;
    cascade.moduleId = modelId;
    // Decimal text, unlike the hexadecimal name in decodeCascadeReply: model id 4096 gives "4096"
    // here and "1000" there.
    cascade.deviceProductName = std::to_string(modelId);
    cascade.maxHugePacketLen = ServerCfg::instance().getFuncCardMaxDataLength();
    cascade.linkPortDesc = m_strLinkPortDesc;
    cascade.cascadeDeviceKey = std::to_string(modelId);
    cascade.cascadeValid = true;
    cascade.cascadeIndex = m_nCascadeIndex;
    PEMO_LOG(1, " [FunctionCard] modelID:[%d], nMaxHugePacketLen :[%d].", static_cast<int>(modelId),
             static_cast<int>(cascade.maxHugePacketLen));
    DevMapMgr::instance()->setCascadeInfoInvaildFlag(m_strLinkPortDesc);
    DevMapMgr::instance()->updateDeviceCascadeInfo(m_strLinkPortDesc, cascade);
    PEMO_LOG(0, "cascadeIndex:%d,cascade:%s", static_cast<int>(m_nCascadeIndex), cascade.toJsonText().c_str());
    // Must come before the completion, which takes index 0 as a find without a result and would
    // queue the removal of the port.
    ++m_nCascadeIndex;
    markDeviceFindCompleted();
    return true;
}

int DeviceBaseInfoQuery::sendSortPackageRequest()
{
    const std::uint64_t timeOut = sortTimeOutFor(m_emLinkType.load());
    const int result = send(makeProtolDataRequest(m_findDevRst.strClientKey, m_strLinkPortDesc, MSG_SOURCE_SORT, 1,
                                                  kSortDestination, kSortRegister, 1, timeOut, {0}));
    PEMO_LOG(0, "The device port:%s, cascadeindex:%d, package SortRequest ok", m_strLinkPortDesc.c_str(),
             static_cast<int>(m_nCascadeIndex));
    return result;
}

int DeviceBaseInfoQuery::sendQuerryCascadeRequest()
{
    // Admits one reply: dealDeviceInfoRsp clears the flag, so a repeated or late reply does not
    // advance the walk.
    m_bAwaitCascade = true;
    // The cascade index serves as the destination address of the query, so raising it by one asks
    // the next device in the chain.
    const int result = send(makeProtolDataRequest(m_findDevRst.strClientKey, m_strLinkPortDesc, MSG_SOURCE_CASCADE, 0,
                                                  static_cast<std::uint8_t>(m_nCascadeIndex & 0xFF), 0,
                                                  kCascadeReplyLength, m_nCascadeTimeOut.load(), {0}));
    PEMO_LOG(0, "The device port:%s,cascadeIndex:%d, package CascadeRequest ok.", m_strLinkPortDesc.c_str(),
             static_cast<int>(m_nCascadeIndex));
    return result;
}

int DeviceBaseInfoQuery::sendCheckDeviceConnectionRequest(const FindDeviceRequestData& request)
{
    PEMO_LOG(0, "sendCheckDeviceConnectionRequest begin :%s", m_strLinkPortDesc.c_str());
    if (!m_bUsable) {
        PEMO_LOG(1, "sendCheckDeviceConnectionRequest-this DeviceBaseInfoQuery is unUsabled! port:%s !",
                 m_strLinkPortDesc.c_str());
        return kUnusable;
    }
    // No heartbeat goes out during a find, and none is kept for later. Returning here also
    // protects m_findDevRst, which the running find still needs for its report.
    if (m_bIsFinding) {
        PEMO_LOG(1, "Device is Finding......, this request will wait...");
        return 0;
    }
    m_findDevRst = request;
    PEMO_LOG(0, "findDevRst:%s", m_findDevRst.toText().c_str());
    const int result = send(makeProtolDataRequest(CHECK_DEVCONNECT_CLIENT_KEY, m_strLinkPortDesc, MSG_SOURCE_HEARTBEAT, 0,
                                                  0, 0, kHeartbeatLength, kHeartbeatTimeOut, {0}));
    PEMO_LOG(0, "sendCheckDeviceConnectionRequest,device port:%s,cascadeIndex:%d, package CascadeRequestPackage ok.",
             m_strLinkPortDesc.c_str(), 0);
    return result;
}

int DeviceBaseInfoQuery::send(const std::shared_ptr<ProtolData_Request>& request)
{
    return TransferAccess::distribute(request, TransferAccess::lowestPriority());
}

// Replies are told apart by the source type that makeProtolDataRequest put into the request, not
// by the client key.
void DeviceBaseInfoQuery::dealReply(const std::shared_ptr<InterProtocolBase>& reply)
{
    if (!reply)
        return;
    PEMO_LOG(0, "strClientKey:%s,msgSourceType:%d !", reply->packagekey_.c_str(), static_cast<int>(reply->msgSourceType_));
    switch (reply->msgSourceType_) {
    case MSG_SOURCE_HEARTBEAT:
        dealHeartBeatRsp(reply);
        break;
    case MSG_SOURCE_CASCADE:
        dealDeviceInfoRsp(reply);
        break;
    default:
        PEMO_LOG(3, "error strClientKey:%s,msgSourceType:%d please check program !", reply->packagekey_.c_str(),
                 static_cast<int>(reply->msgSourceType_));
        break;
    }
}

// A failed reply is the normal end of a walk. When three devices answer at the indexes 0, 1 and 2,
// the query at index 3 fails and the find completes with index 3, which counts as success. A
// failure at index 0 means that nothing answered, and the port is removed.
void DeviceBaseInfoQuery::dealDeviceInfoRsp(const std::shared_ptr<InterProtocolBase>& reply)
{
    if (!m_bAwaitCascade || !m_bIsFinding) {
        PEMO_LOG(2, "cascade reply of port:%s arrives when no cascade query waits, dropped", m_strLinkPortDesc.c_str());
        return;
    }
    m_bAwaitCascade = false;
    if (reply->msgtype_ != MSG_PROTOL_DATA_RESPONSE) {
        PEMO_LOG(3, "is not DeviceBaseInfoQuery end\n");
        markDeviceFindCompleted();
        return;
    }
    // The cast is valid only because the message type was checked above.
    const auto& response = static_cast<const ProtolData_Response&>(*reply);
    PEMO_LOG(0, "m_nCascadeIndex: %d; Response Package strLinkPortDesc:%s.", static_cast<int>(m_nCascadeIndex),
             m_strLinkPortDesc.c_str());
    // A good reply needs all three: package result 0, communication result 1 and ack 0. The data
    // is not looked at before that.
    if (response.m_errorCode.m_PackageResults != 0) {
        PEMO_LOG(2, "reply packageResult:%d, failed to return.", response.m_errorCode.m_PackageResults);
        markDeviceFindCompleted();
        return;
    }
    if (response.m_errorCode.m_commResult != 1) {
        PEMO_LOG(2, "the reply commResult:%d, failed to return.", response.m_errorCode.m_commResult);
        markDeviceFindCompleted();
        return;
    }
    if (response.m_response.ack != 0) {
        PEMO_LOG(2, "error,Reponse Package ACK is not 0,%d", static_cast<int>(response.m_response.ack));
        markDeviceFindCompleted();
        return;
    }
    PEMO_LOG(0, "RspCommData.validdatalength_size :%d,RspCommData.readdata0repeated_size:%d ",
             static_cast<int>(response.m_response.validDataLength), static_cast<int>(response.m_response.data.size()));
    CascadeData cascade;
    std::string error;
    if (!decodeCascadeReply(response.m_response.data, m_strLinkPortDesc, m_nCascadeIndex, cascade, error)) {
        PEMO_LOG(3, "The result of port:%s reply readdata0repeated_size != %d, failed to return", m_strLinkPortDesc.c_str(),
                 static_cast<int>(kCascadeReplyLength));
        markDeviceFindCompleted();
        return;
    }
    if (cascade.cascadeDeviceKey.empty()) {
        PEMO_LOG(3, "cascadeInfo.m_strDeviceKey is empty ! failed to return");
        markDeviceFindCompleted();
        return;
    }
    DevMapMgr::instance()->updateDeviceCascadeInfo(m_strLinkPortDesc, cascade);
    PEMO_LOG(0, "cascadeIndex:%d,cascade:%s", static_cast<int>(m_nCascadeIndex), cascade.toJsonText().c_str());
    findNextCascade();
}

// Turns the raw reply into a cascade record. The fixed offsets below reach up to byte 67, so the
// length has to be checked before the first read. On false only the error text is set and the
// record is left as it was.
bool DeviceBaseInfoQuery::decodeCascadeReply(const std::vector<std::uint8_t>& data, const std::string& linkPortDesc,
                                             std::uint64_t cascadeIndex, CascadeData& cascade, std::string& error)
{
    if (data.size() != kCascadeReplyLength) {
        error = "cascade reply holds " + std::to_string(data.size()) + " bytes";
        return false;
    }
    cascade.moduleId = le16(data, 2);
    char product[8];
    // Hexadecimal without leading zeros: 0x1A2B becomes "1A2B" and 0x00F0 becomes "F0". Four
    // digits and the terminator fit the buffer.
    std::snprintf(product, sizeof product, "%X", static_cast<unsigned>(cascade.moduleId));
    cascade.deviceProductName = product;
    cascade.communicationProtocol = le16(data, 4);
    // Both the default and the lower bound. With the mark set, the length bytes 0x00 0x04 give
    // 1024, which is taken; 0x80 0x00 give 128, which is logged while 256 stays.
    cascade.maxHugePacketLen = 256;
    if (data[6] == kHugeMark) {
        const std::uint16_t huge = le16(data, 7);
        if (huge < 256)
            PEMO_LOG(3, "IsSupportHugePacket!, recv modelID:[%d],nMaxHugePacketLen < 256 ,value:[%d].",
                     static_cast<int>(cascade.moduleId), static_cast<int>(huge));
        else
            cascade.maxHugePacketLen = huge;
    }
    PEMO_LOG(1, "recv modelID:[%d], nMaxHugePacketLen :[%d].", static_cast<int>(cascade.moduleId),
             static_cast<int>(cascade.maxHugePacketLen));
    cascade.firstSenderSN = hexBytes(data, 22, 8);
    cascade.deviceMacAddr = data[61] == kHugeMark ? hexBytes(data, 62, 6) : std::string();
    cascade.linkPortDesc = linkPortDesc;
    // The key joins the model, 16 digits of serial number and, if the device sent one, 12 digits
    // of hardware address. Model 0x1A2B thus has a key of 32 characters with the address and 20
    // without it. Changing any of these formats changes the key under which the device is known.
    cascade.cascadeDeviceKey = cascade.deviceProductName + cascade.firstSenderSN + cascade.deviceMacAddr;
    cascade.cascadeValid = true;
    cascade.cascadeIndex = cascadeIndex;
    return true;
}

void DeviceBaseInfoQuery::findNextCascade()
{
    // Tested before the step, so kMaxCascadeIndex itself is still queried but nothing beyond it;
    // this ends the walk when each device answers.
    if (m_nCascadeIndex >= kMaxCascadeIndex) {
        markDeviceFindCompleted();
        return;
    }
    ++m_nCascadeIndex;
    PEMO_LOG(0, "Loop Next cascade, linkPort:%s,m_nCascadeIndex:%d", m_strLinkPortDesc.c_str(),
             static_cast<int>(m_nCascadeIndex));
    sendQuerryCascadeRequest();
}

// Any heartbeat reply, good or bad, switches the port's connection check on again. Only a good one
// clears the try count, so a device that keeps giving bad replies still uses up its tries in
// CheckDeviceConnection and is removed.
void DeviceBaseInfoQuery::dealHeartBeatRsp(const std::shared_ptr<InterProtocolBase>& reply)
{
    bool good = false;
    if (reply->msgtype_ != MSG_PROTOL_DATA_RESPONSE) {
        PEMO_LOG(3, "is not dealHeartBeatRsp end\n");
    } else {
        const auto& response = static_cast<const ProtolData_Response&>(*reply);
        if (response.m_response.ack != 0)
            PEMO_LOG(2, "dealHeartBeatRsp ack:%d is not 0, failed to return.", static_cast<int>(response.m_response.ack));
        else if (response.m_errorCode.m_PackageResults != 0)
            PEMO_LOG(2, "dealHeartBeatRsp packageResult:%d, failed to return.", response.m_errorCode.m_PackageResults);
        else if (response.m_errorCode.m_commResult != 1)
            PEMO_LOG(2, "dealHeartBeatRsp commResult:%d, failed to return.", response.m_errorCode.m_commResult);
        else
            good = true;
    }
    DevMapMgr* map = DevMapMgr::instance();
    map->setIsCheckDeviceConnection(m_strLinkPortDesc, true);
    if (good) {
        PEMO_LOG(0, " dealHeartBeatRsp ok!. linkPort: %s ", m_strLinkPortDesc.c_str());
        map->setAlreadyTryCheckDeviceTimes(m_strLinkPortDesc, 0);
    } else {
        PEMO_LOG(3, " dealHeartBeatRsp error!. linkPort: %s ", m_strLinkPortDesc.c_str());
    }
}

std::uint64_t DeviceBaseInfoQuery::sortTimeOutFor(emLinkType linkType)
{
    return linkType == LINK_TYPE_USB ? kUsbSortTimeOut : 0;
}

// Picks the cascade time-out by the number of failed finds in a row: 1 to 3 take the first value,
// 4 to 10 the second, 11 to 15 the third and more the fourth. With the values 500, 1000, 2000 and
// 5000, the fourth failure gives 1000 and the sixteenth 5000. If only two values are configured,
// the eleventh failure falls back to the default.
std::uint64_t DeviceBaseInfoQuery::cascadeTimeOutFor(std::uint64_t failedFinds, const std::vector<std::uint64_t>& timeOuts)
{
    std::size_t slot = 0;
    if (failedFinds == 0)
        return kDefaultCascadeTimeOut;
    if (failedFinds <= 3)
        slot = 0;
    else if (failedFinds <= 10)
        slot = 1;
    else if (failedFinds <= 15)
        slot = 2;
    else
        slot = 3;
    // A missing or zero value would make every later cascade query end at once.
    if (slot >= timeOuts.size() || timeOuts[slot] == 0)
        return kDefaultCascadeTimeOut;
    return timeOuts[slot];
}

// Ends a find and decides by the cascade index whether it succeeded: anything above 0 means that
// at least one cascade was stored. Index, busy flag and awaited reply are reset at the end, so the
// next find starts at index 0.
void DeviceBaseInfoQuery::markDeviceFindCompleted()
{
    DevMapMgr* map = DevMapMgr::instance();
    map->clearInvaildCascadeInfo(m_strLinkPortDesc);
    const std::uint64_t linkCount = map->getDeviceObjCount();
    if (m_nCascadeIndex != 0) {
        m_nFailedFindCount = 0;
        m_nCascadeTimeOut = kDefaultCascadeTimeOut;
        PEMO_LOG(1, "find is done,query cascade ok! linkPortDesc:%s, m_nCascadeIndex:%d,nCurLinkPortCount:%d,findDevRst:%s!\n",
                 m_strLinkPortDesc.c_str(), static_cast<int>(m_nCascadeIndex), static_cast<int>(linkCount),
                 m_findDevRst.toText().c_str());
    } else {
        // The count is kept beyond this find, so the time-out chosen here applies to the cascade
        // queries of the next one; a success sets both back.
        const std::uint64_t failed = ++m_nFailedFindCount;
        m_nCascadeTimeOut = cascadeTimeOutFor(failed, m_vecReconnectTimeOut);
        PEMO_LOG(2, "find is done,nCascaCount = 0,will destroy device instance, and reconnect cascadeInfo! linkPortDesc:%s"
                    "                      m_nCascadeIndex:%d, queryCascadeFaildTimes:%d, queryCascadeTimeOut:%d,"
                    "nCurLinkPortCount:%d,findDevRst:%s!\n",
                 m_strLinkPortDesc.c_str(), static_cast<int>(m_nCascadeIndex), static_cast<int>(failed),
                 static_cast<int>(m_nCascadeTimeOut.load()), static_cast<int>(linkCount),
                 m_findDevRst.toText().c_str());
        // Queued instead of called, so that the report and the reset below are done before the
        // port is taken down.
        pushItem(Item{makeDeviceChange(m_strLinkPortDesc, m_emLinkType.load(), DEV_PORT_CHANGE_REMOVE), nullptr});
    }
    FindDeviceRequestData report = m_findDevRst;
    report.strLinkPortDesc = m_strLinkPortDesc;
    DeviceFindCore::instance()->onNotifyClientDeviceData(report);
    setFindBusy(false);
    m_nCascadeIndex = 0;
    m_bAwaitCascade = false;
}

// Ends a find whose sort was not accepted. Unlike markDeviceFindCompleted it counts no failure,
// removes no port and clears no cascades, because a refused request says nothing about the device.
void DeviceBaseInfoQuery::abortFind()
{
    PEMO_LOG(2, "sort request of port:%s was refused, the find ends without a cascade query", m_strLinkPortDesc.c_str());
    FindDeviceRequestData report = m_findDevRst;
    report.strLinkPortDesc = m_strLinkPortDesc;
    DeviceFindCore::instance()->onNotifyClientDeviceData(report);
    setFindBusy(false);
    m_nCascadeIndex = 0;
    m_bAwaitCascade = false;
}

// Sets the finding state and, when it ends, answers the requests that waited for it. The ways a
// find ends have to pass through here with false; otherwise those requests get no report and later
// ones would only join them.
void DeviceBaseInfoQuery::setFindBusy(bool busy)
{
    m_bIsFinding = busy;
    PEMO_LOG(0, "set m_bIsFinding(bool) = [%d].", busy ? 1 : 0);
    if (!busy && !m_waitingFinds.empty()) {
        std::vector<FindDeviceRequestData> waiting;
        // The list is emptied before the reports go out, so each waiting request is answered once.
        waiting.swap(m_waitingFinds);
        for (FindDeviceRequestData& request : waiting) {
            request.strLinkPortDesc = m_strLinkPortDesc;
            DeviceFindCore::instance()->onNotifyClientDeviceData(request);
        }
    }
}

// Builds the frame shared by the sort, cascade and heartbeat requests. The code decides which
// arguments count: with 1 the frame carries data and its size, and length is ignored; otherwise
// length tells how many bytes are asked for, and data is ignored.
std::shared_ptr<ProtolData_Request>
DeviceBaseInfoQuery::makeProtolDataRequest(const std::string& clientKey, const std::string& linkPortDesc, int sourceType,
                                           std::uint8_t code, std::uint8_t destination, std::uint32_t registerAddress,
                                           std::uint64_t length, std::uint64_t timeOut, const std::vector<std::uint8_t>& data)
{
    auto request = std::make_shared<ProtolData_Request>();
    request->packagekey_ = clientKey;
    request->m_strLinkPortDesc = linkPortDesc;
    // A fixed key stands in for the device key, which becomes known only through the cascade
    // reply.
    request->m_strDeviceKey = SERVER_INTER_DEVICE_FIND_UNKNOWN_DEVICE_KEY;
    request->msgSourceType_ = sourceType;
    request->m_timeout = timeOut;
    request->m_strProtocolTag = kProtocolTag;
    request->m_nPackageRWType = code;
    ThirdGenerationCommRequest_Data& frame = request->m_request;
    frame.sourceAddress = 0xFE;
    frame.destinationAddress = destination;
    frame.deviceType = 0;
    frame.boardAddress = {0, 0};
    frame.portAddress = 0;
    frame.code = code;
    // The address is split with its low byte first: 0x01000000 becomes 0, 0, 0, 1.
    frame.registerUnitAddress = {static_cast<std::uint8_t>(registerAddress & 0xFF),
                                 static_cast<std::uint8_t>((registerAddress >> 8) & 0xFF),
                                 static_cast<std::uint8_t>((registerAddress >> 16) & 0xFF),
                                 static_cast<std::uint8_t>((registerAddress >> 24) & 0xFF)};
    if (code == 1) {
        frame.data = data;
        frame.validDataLength = data.size();
    } else {
        frame.validDataLength = length;
    }
    frame.reserved = 0;
    return request;
}
