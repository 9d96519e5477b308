/*
 * Carries the requests of one port to its device, one at a time. sendToDevicePort has the stub cut
 * a request into frames, and onSendClientData writes the frame at the head of the list and arms
 * the reply timer. onReceiveDeviceData forwards the device's own reports and, through
 * onMSGResponseAchieved, causes a progress reply and the next frame, or the final reply. Time-out,
 * client exit and a lost device also end in makeFinalReplyPackage_Common, which closes the request
 * and notifies the send thread. These steps call each other while holding the mutex, so it is
 * recursive.
 */
#include "pemoservertransfer/devicetransfercontroller.h"

#include "pemoservertransfer/itransferdevicemap.h"
#include "pemoservertransfer/msgsendthread.h"
#include "pemoservertransfer/transferenvironment.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemodeviceaccess/devicebase.h>
#include <pemologger/pemospdlog.h>
#include <pemoserverprotoanalyze/converterrorcode_proxycode.h>
#include <pemoserverprotoanalyze/protostub.h>
#include <pemoservercore/inter_st_requests.h>

#include <algorithm>
#include <climits>
#include <limits>

using namespace INTER_ST;

namespace {

// Copies the four fields that tie a reply to its request; final and progress replies both go
// through here. The result triple and the device fields are left to the caller.
void copyIdentity(const InterProtocolBase& request, InterProtocolBase& reply)
{
    reply.packagekey_ = request.packagekey_;
    reply.proxyLabelNo = request.proxyLabelNo;
    reply.msgSourceType_ = request.msgSourceType_;
    reply.bIsSubPackageOfCombination = request.bIsSubPackageOfCombination;
}

void fillReply(const ProtolData_Request& request, ProtolData_Response& reply)
{
    copyIdentity(request, reply);
    reply.m_strDeviceKey = request.m_strDeviceKey;
    reply.m_strProtocolTag = request.m_strProtocolTag;
    reply.m_nPackageRWType = request.m_nPackageRWType;
    // The controller's reply objects are reused from one request to the next, so the data part is
    // reset here; otherwise a reply could start out with an earlier request's data.
    reply.m_response = ThirdGenerationCommResponse_Data();
}

// Also serves picture requests: their request and reply classes derive from the file classes, so
// overload resolution picks this function for them.
void fillReply(const ProtolDataFile_Request& request, ProtolDataFile_Response& reply)
{
    copyIdentity(request, reply);
    reply.m_strDeviceKey = request.m_strDeviceKey;
    reply.m_strProtocolTag = request.m_strProtocolTag;
    reply.m_nPackageRWType = request.m_nPackageRWType;
    reply.m_filePath = request.m_strFilePath;
    reply.m_bIsRequestLocalDevice = request.m_bIsRequestLocalDevice;
    reply.m_response = ThirdGenerationCommResponse_Data();
}

void fillReply(const ModifyDeviceIp_Request& request, ModifyDeviceIp_Response& reply)
{
    copyIdentity(request, reply);
    reply.m_strDeviceKey = request.m_strDeviceKey;
    reply.m_strNewIpAddr = request.m_strNewIpAddr;
    reply.m_strProtocolTag = request.m_strProtocolTag;
    reply.m_nPackageRWType = request.m_nPackageRWType;
    reply.m_timeout = request.m_timeout;
    reply.m_response = ThirdGenerationCommResponse_Data();
}

// The request of a queued message when its class matches its type code.
const InterProtocolBase* requestOf(const MSG_Client& client)
{
    const InterProtocolBase* request = client.m_pClient.get();
    // Null when there is no request or when its own type differs from the queued type code. The
    // static_casts made after this check choose the class by the type code, so they are valid only
    // when both agree.
    return request && request->msgtype_ == client.m_emMSGtype ? request : nullptr;
}

// A fresh final reply of the request's own class, filled from the request.
std::shared_ptr<Pemo_Response> makeReplyFor(const MSG_Client& client)
{
    const InterProtocolBase* request = requestOf(client);
    if (!request)
        return nullptr;
    switch (client.m_emMSGtype) {
    case MSG_PROTOL_DATA_REQUEST: {
        auto reply = std::make_shared<ProtolData_Response>();
        fillReply(static_cast<const ProtolData_Request&>(*request), *reply);
        return reply;
    }
    case MSG_PROTOL_DATA_FILE_REQUEST: {
        auto reply = std::make_shared<ProtolDataFile_Response>();
        fillReply(static_cast<const ProtolDataFile_Request&>(*request), *reply);
        return reply;
    }
    case MSG_PROTOL_DATA_IMAGE_REQUEST: {
        auto reply = std::make_shared<ProtolDataImageResponse>();
        fillReply(static_cast<const ProtolDataImageRequest&>(*request), *reply);
        return reply;
    }
    case MSG_MODIFY_DEVICE_IP_REQUEST: {
        auto reply = std::make_shared<ModifyDeviceIp_Response>();
        fillReply(static_cast<const ModifyDeviceIp_Request&>(*request), *reply);
        return reply;
    }
    default:
        // Other types have no reply class here; answerUnsent logs that and sends nothing.
        return nullptr;
    }
}

// Requests under these two keys end differently from a client's: a sort package gets no reply at
// all, and a missing device reply is reported with a fixed result triple.
bool isInternalClientKey(const std::string& key)
{
    return key == AUTO_CONNECT_DEVICE_CLIENT_KEY || key == CHECK_DEVCONNECT_CLIENT_KEY;
}

// Compares the first four address bytes with 00 00 00 01. Further bytes are ignored, and an
// address shorter than four bytes does not match.
bool hasSortRegister(const std::vector<std::uint8_t>& address)
{
    return address.size() >= 4 && address[0] == 0x00 && address[1] == 0x00 && address[2] == 0x00 && address[3] == 0x01;
}

} // namespace

// The port descriptor is copied from the owner at construction, so logging and reply routing do
// not need the owner later; without an owner it stays empty.
DeviceTransferController::DeviceTransferController(const std::shared_ptr<MsgSendThread>& owner,
                                                   std::shared_ptr<const TransferEnvironment> environment)
    : m_pProtoStub(std::make_shared<ProtoStub>())
    , m_pDataRsp(std::make_unique<ProtolData_Response>())
    , m_pDataFileRsp(std::make_unique<ProtolDataFile_Response>())
    , m_pDataImageRsp(std::make_unique<ProtolDataImageResponse>())
    , m_pModifyIpRsp(std::make_unique<ModifyDeviceIp_Response>())
    , m_pMsgSendThread(owner)
    , m_strLinkPortDesc(owner ? owner->linkPortDesc() : std::string())
    , m_environment(std::move(environment))
{
    m_timer.Init();
}

DeviceTransferController::~DeviceTransferController()
{
    // First: a reply-timer callback that runs is waited for while every member lives.
    m_timer.unInit();
}

bool DeviceTransferController::isDeviceOnline()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_bIsDeviceOnline;
}

bool DeviceTransferController::isInternalClient() const
{
    return isInternalClientKey(m_clientCopy.m_strClientKey);
}

// Stores the triple that the next progress or final reply reports. It sends nothing, so it has to
// be called before the reply is made. The acknowledgement is narrowed to one byte: 255 stays 255.
void DeviceTransferController::setErrorCode(int packageResult, int commResult, int ackResult)
{
    m_nPackageResults = packageResult;
    m_nCommResult = commResult;
    m_nAckResult = static_cast<std::uint8_t>(ackResult);
}

// While one of these exists, reply() collects messages instead of routing them; the last one to go
// sends them in the order they were made. It must be created after m_mutex is locked, so that it
// is destroyed first and the counter and list are changed only under the lock.
struct DeviceTransferController::HeldReplies
{
    explicit HeldReplies(DeviceTransferController& controller) : c(controller) { ++c.m_holdReplies; }
    ~HeldReplies()
    {
        if (--c.m_holdReplies > 0)
            return;
        // The list is emptied before sending and the counter is already zero, so a reply made
        // during this loop is routed directly and cannot change the vector being walked.
        std::vector<std::shared_ptr<InterProtocolBase>> held;
        held.swap(c.m_heldReplies);
        for (auto& message : held)
            c.reply(std::move(message));
    }
    HeldReplies(const HeldReplies&) = delete;
    HeldReplies& operator=(const HeldReplies&) = delete;
    DeviceTransferController& c;
};

void DeviceTransferController::reply(std::shared_ptr<InterProtocolBase> message)
{
    if (m_holdReplies > 0) {
        m_heldReplies.push_back(std::move(message));
        return;
    }
    // Without an environment the message is dropped silently; the state of the request moves on
    // just the same.
    if (m_environment)
        m_environment->reply(m_strLinkPortDesc, std::move(message));
}

int DeviceTransferController::writeToLink(const std::string& bytes)
{
    // Called with m_mutex held: frames and acknowledgements never interleave.
    if (!m_pDevice)
        return -1;
    // Callers take 0 as written and any other value as a failed write, the -1 for a missing device
    // included.
    return m_pDevice->write(bytes, 0, bytes.size());
}

// Starts a request on the port. The early returns leave the running request untouched and send no
// reply, so the caller has to deal with kNoRequestOrLink, kBusy and kUnknownType itself. kAnswered
// means the final reply has already been made here. kStarted only says that the first frame was
// handed to onSendClientData, which may already have failed and answered the request.
int DeviceTransferController::sendToDevicePort(std::shared_ptr<MSG_Client> client, std::weak_ptr<DeviceBase> device)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::shared_ptr<DeviceBase> link = device.lock();
    if (!link || !client) {
        PEMO_LOG(3, "MSGClient is nullptr,linkPortDesc:%s\n", m_strLinkPortDesc.c_str());
        return kNoRequestOrLink;
    }
    // The frame list doubles as the busy mark: a frame stays in it until its reply arrives, and
    // every way of ending a request empties it.
    if (!m_packageList.empty()) {
        PEMO_LOG(3, "msgThread is busy,linkPortDesc:%s\n", m_strLinkPortDesc.c_str());
        return kBusy;
    }
    InterProtocolBase* request = client->m_pClient.get();
    if (!request || request->msgtype_ != client->m_emMSGtype) {
        PEMO_LOG(3, "unknown MSGType:%d!", static_cast<int>(client->m_emMSGtype));
        return kUnknownType;
    }

    std::uint64_t timeOut = 0;
    em_RequestType requestType = REQUEST_TYPE_READ_REGISTER;
    std::string matchKey;
    std::string filePath;
    bool selfIncreasing = false;
    int imageFormat = 0;
    bool local = false;
    ThirdGenerationCommRequest_Data* frameData = nullptr;
    // The type code selects the class to cast to, and the read/write field selects the direction:
    // a picture request with m_nPackageRWType 1 becomes REQUEST_TYPE_WRITE_IMAGE, one with 0
    // REQUEST_TYPE_READ_IMAGE.
    switch (client->m_emMSGtype) {
    case MSG_PROTOL_DATA_REQUEST: {
        auto& data = static_cast<ProtolData_Request&>(*request);
        timeOut = data.m_timeout;
        requestType = data.m_nPackageRWType != 0 ? REQUEST_TYPE_WRITE_REGISTER : REQUEST_TYPE_READ_REGISTER;
        matchKey = data.m_strProtocolTag;
        selfIncreasing = data.m_bIsRegisterAddrSelfIncreasing;
        frameData = &data.m_request;
        break;
    }
    case MSG_PROTOL_DATA_FILE_REQUEST:
    case MSG_PROTOL_DATA_IMAGE_REQUEST: {
        auto& file = static_cast<ProtolDataFile_Request&>(*request);
        const bool image = client->m_emMSGtype == MSG_PROTOL_DATA_IMAGE_REQUEST;
        timeOut = file.m_timeout;
        if (image)
            requestType = file.m_nPackageRWType != 0 ? REQUEST_TYPE_WRITE_IMAGE : REQUEST_TYPE_READ_IMAGE;
        else
            requestType = file.m_nPackageRWType != 0 ? REQUEST_TYPE_WRITE_FILE : REQUEST_TYPE_READ_FILE;
        matchKey = file.m_strProtocolTag;
        filePath = file.m_strFilePath;
        selfIncreasing = file.m_bIsRegisterAddrSelfIncreasing;
        imageFormat = image ? static_cast<ProtolDataImageRequest&>(file).m_nImageFormat : 0;
        // The request distribution decided whether the server touches a file at all.
        local = file.m_bIsRequestLocalDevice;
        frameData = &file.m_request;
        break;
    }
    case MSG_MODIFY_DEVICE_IP_REQUEST: {
        auto& modify = static_cast<ModifyDeviceIp_Request&>(*request);
        timeOut = modify.m_timeout;
        requestType = modify.m_nPackageRWType != 0 ? REQUEST_TYPE_WRITE_REGISTER : REQUEST_TYPE_READ_REGISTER;
        matchKey = modify.m_strProtocolTag;
        frameData = &modify.m_request;
        break;
    }
    default:
        PEMO_LOG(3, "unknown MSGType:%d!", static_cast<int>(client->m_emMSGtype));
        return kUnknownType;
    }

    // From here on the previous request's state is overwritten. The copy in m_clientCopy is what
    // the final reply and the notice to the send thread are built from.
    m_pMSGClient = client;
    m_clientCopy = *client;
    m_pDevice = link;
    // The link gets this controller as its accesser only when it has no living one. weak_from_this
    // yields a usable pointer only while the controller is owned by a shared_ptr.
    if (!link->getDeviceAccesser().lock())
        link->setDeviceAccesser(weak_from_this());
    m_nTimeOut = timeOut;
    m_eMSGTypeRequest = requestType;
    m_strMatchKey = matchKey;
    m_pBufferProto.reset();
    m_bIsReplyArrived = false;
    m_frameMatch = ST_MSGToHardDriverMatch();
    m_frameMatch.tag = matchKey;
    PEMO_LOG(0, "msgType = %d, matchKey = %s,port=%s ", static_cast<int>(client->m_emMSGtype), matchKey.c_str(),
             m_strLinkPortDesc.c_str());

    // Data received for the previous request is dropped before the stub starts on this one.
    m_pProtoStub->clearRecvDeviceData();
    const em_ProtoAnalyze analysed =
        m_pProtoStub->analyze_ClientData(link->getMaxHugePacketLen(), matchKey, requestType, frameData, m_packageList, filePath,
                                         selfIncreasing, imageFormat, local);
    // The total is fixed here because the list shrinks as frames are answered; progress and the
    // test for the last frame both compare against it.
    m_nSendCount = m_packageList.size();
    m_nRecievedCount = 0;
    PEMO_LOG(1, "em_ProtoAnalyze = %d, m_nSendCount = %d,port=%s ", static_cast<int>(analysed),
             static_cast<int>(m_nSendCount), m_strLinkPortDesc.c_str());
    // Must come before the refusals below: it sets the triple to (0, 1, 0), which would overwrite
    // their error codes if it ran after them.
    initMSGResponseFromDriver(client);

    // Only a request with at least one frame, and with a time-out if it has several, is sent. One
    // frame with time-out 0 passes; three frames with time-out 0 are refused below with (6, 7,
    // 255).
    if (analysed == PROTO_ANALYZE_OK && m_nSendCount > 0 && !(m_nTimeOut == 0 && m_nSendCount > 1)) {
        onSendClientData();
        return kStarted;
    }
    // onSendClientData normally sets this; it was not called here, and without the flag
    // makeFinalReplyPackage_Common would return without a reply.
    m_bIsNeedReply = true;
    if (analysed == PROTO_ANALYZE_OK && m_nSendCount > 1) {
        // Without a reply nothing tells when the next frame may go: a transfer of several
        // frames needs a time-out.
        PEMO_LOG(3, "a request of %d frames with time-out 0 is refused,port=%s", static_cast<int>(m_nSendCount),
                 m_strLinkPortDesc.c_str());
        setErrorCode(6, 7, 255);
    } else {
        PEMO_LOG(3, "analyzeFromClient's opeRes:%d,m_nSendCount :%d", static_cast<int>(analysed),
                 static_cast<int>(m_nSendCount));
        setErrorCode(9, 7, 255);
    }
    makeFinalReplyPackage_Common(false);
    return kAnswered;
}

// Prepares the reply object that matches the request's class, so that the final reply needs only
// the device data and the result. The triple starts as (0, 1, 0) and is replaced as the request
// proceeds.
int DeviceTransferController::initMSGResponseFromDriver(const std::shared_ptr<MSG_Client>& client)
{
    const InterProtocolBase* request = client ? requestOf(*client) : nullptr;
    if (!request) {
        PEMO_LOG(3, "unknown request msgType:%d-m_strLinkPortDesc:%s!", client ? static_cast<int>(client->m_emMSGtype) : 0,
                 m_strLinkPortDesc.c_str());
        return kUnknownType;
    }
    switch (client->m_emMSGtype) {
    case MSG_PROTOL_DATA_REQUEST: {
        const auto& data = static_cast<const ProtolData_Request&>(*request);
        fillReply(data, *m_pDataRsp);
        // Set for plain data requests only. Both final-reply methods reset it, so a later file,
        // picture or address request does not inherit it.
        m_bIsSortPackRequst = isSortPackRequst(data.m_request);
        PEMO_LOG(1,
                 "m_pDataRsp packageClient = %s,proxyLabelNo=%d, msgtype = %d,         devicekey = %s, protocolVersion = "
                 "%s,m_bIsSortPackRequst = %d,isSubPackageOfCombination=%d",
                 data.packagekey_.c_str(), static_cast<int>(data.proxyLabelNo), static_cast<int>(data.msgtype_),
                 data.m_strDeviceKey.c_str(), data.m_strProtocolTag.c_str(), m_bIsSortPackRequst ? 1 : 0,
                 data.bIsSubPackageOfCombination ? 1 : 0);
        break;
    }
    case MSG_PROTOL_DATA_FILE_REQUEST: {
        const auto& file = static_cast<const ProtolDataFile_Request&>(*request);
        fillReply(file, *m_pDataFileRsp);
        PEMO_LOG(1,
                 "m_pDataFileRsp packageClient = %s,label=%d, msgtype = %d, devicekey = %s,             protocolVersion = "
                 "%s,isSubPackageOfCombination=%d",
                 file.packagekey_.c_str(), static_cast<int>(file.proxyLabelNo), static_cast<int>(file.msgtype_),
                 file.m_strDeviceKey.c_str(), file.m_strProtocolTag.c_str(), file.bIsSubPackageOfCombination ? 1 : 0);
        break;
    }
    case MSG_PROTOL_DATA_IMAGE_REQUEST: {
        const auto& image = static_cast<const ProtolDataImageRequest&>(*request);
        fillReply(image, *m_pDataImageRsp);
        PEMO_LOG(1,
                 "m_pDataImageRsp packageClient = %s,label=%d, msgtype = %d, devicekey = %s,             protocolVersion = "
                 "%s,isSubPackageOfCombination=%d",
                 image.packagekey_.c_str(), static_cast<int>(image.proxyLabelNo), static_cast<int>(image.msgtype_),
                 image.m_strDeviceKey.c_str(), image.m_strProtocolTag.c_str(), image.bIsSubPackageOfCombination ? 1 : 0);
        break;
    }
    case MSG_MODIFY_DEVICE_IP_REQUEST: {
        const auto& modify = static_cast<const ModifyDeviceIp_Request&>(*request);
        fillReply(modify, *m_pModifyIpRsp);
        PEMO_LOG(1,
                 "m_pModifyIpRsp packageClient = %s,label=%d, msgtype = %d,             devicekey = %s, tag = %s, "
                 "isSubPackageOfCombination = %d",
                 modify.packagekey_.c_str(), static_cast<int>(modify.proxyLabelNo), static_cast<int>(modify.msgtype_),
                 modify.m_strDeviceKey.c_str(), modify.m_strProtocolTag.c_str(), modify.bIsSubPackageOfCombination ? 1 : 0);
        break;
    }
    default:
        PEMO_LOG(3, "unknown request msgType:%d-m_strLinkPortDesc:%s!", static_cast<int>(client->m_emMSGtype),
                 m_strLinkPortDesc.c_str());
        return kUnknownType;
    }
    setErrorCode(0, 1, 0);
    return 0;
}

// Returns false when no timer could be set; the caller must then not write the frame. An id of 0
// in m_nDeviceRspTimerId means that no reply is awaited, which the receive and cancel paths rely
// on.
bool DeviceTransferController::armReplyTimer()
{
    const std::uint64_t generation = ++m_nTimerGeneration;
    // The time-out has 64 bits but the timer takes an unsigned int, so a larger value is capped at
    // UINT_MAX instead of wrapping round to a short interval.
    const unsigned int interval = static_cast<unsigned int>(std::min<std::uint64_t>(m_nTimeOut, UINT_MAX));
    // A timer whose worker could not be started is started again here; without one
    // the reply would never time out.
    const bool running = m_timer.Init();
    // The timer is stopped first thing in the destructor, so this stays valid.
    const int id = running ? m_timer.addTimer(interval, 1, [this, generation](int timerId, void*) { onReplyTimer(timerId, generation); },
                                              this)
                           : -1;
    if (id < 0) {
        PEMO_LOG(3, "no reply timer could be armed,port=%s", m_strLinkPortDesc.c_str());
        m_nDeviceRspTimerId = 0;
        return false;
    }
    m_nDeviceRspTimerId = id;
    return true;
}

// Removing the timer does not stop a callback that is already waiting for m_mutex, so the
// generation moves on as well. A callback armed with generation 7 finds 8 after this call, or 9
// once the next frame is armed, and returns.
void DeviceTransferController::disarmReplyTimer()
{
    if (m_nDeviceRspTimerId > 0)
        m_timer.removeTimer(m_nDeviceRspTimerId);
    m_nDeviceRspTimerId = 0;
    ++m_nTimerGeneration;
}

void DeviceTransferController::onReplyTimer(int id, std::uint64_t generation)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // An entry that fell due while another thread held the lock and moved on to the
    // next frame (whose entry may even carry the same recycled id) changes nothing.
    if (generation != m_nTimerGeneration || id == 0 || id != m_nDeviceRspTimerId)
        return;
    // The entry has fired, so there is nothing to remove. With the id at 0, device data that comes
    // later is treated as too late.
    m_nDeviceRspTimerId = 0;
    driverRspTimeOut();
}

// Writes the head frame but leaves it in the list; onMSGResponseAchieved removes it once its reply
// is in. It runs for the first frame from sendToDevicePort and for each later one from the receive
// path, with the lock already held in both cases.
void DeviceTransferController::onSendClientData()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Set again for each frame, because the progress reply of the frame before has cleared it.
    m_bIsNeedReply = true;
    if (m_packageList.empty()) {
        PEMO_LOG(3, "m_packageList isEmpty!");
        return;
    }
    if (!m_bIsDeviceOnline)
        PEMO_LOG(3, "*********deivce is offline not start timer for timeOut!");
    const ST_MSGToHardDriver& head = m_packageList.front();
    // The reply is matched against the frame just being sent, not against the request as a whole,
    // so tag and items are taken anew from each head frame.
    m_frameMatch.tag = head.tag;
    m_frameMatch.items = head.items;
    // A copy, because the failure paths below clear the list and would leave a reference into it
    // dangling.
    const std::string bytes = head.data ? *head.data : std::string();

    // The closed link is tested before the offline mark, so a port with both is answered (5, 4,
    // 255) and not (8, 4, 255).
    if (!m_pDevice || !m_pDevice->isOpen()) {
        PEMO_LOG(3, "m_pDevice is null or m_pDevice is not open,linkPort=%s", m_strLinkPortDesc.c_str());
        setErrorCode(5, 4, 255);
        makeFinalReplyPackage_Common(false);
        return;
    }
    if (!m_bIsDeviceOnline) {
        PEMO_LOG(0, "m_strLinkPortDesc:%s,m_pDevice 's timeOutTimer is Cancel!", m_strLinkPortDesc.c_str());
        setErrorCode(8, 4, 255);
        makeFinalReplyPackage_Common(false);
        return;
    }
    // Only the link's own time-out is raised to kMinTimeOut; the reply timer below keeps the
    // time-out of the request. endOfRequest sets the link back to the online-check interval.
    const std::uint64_t linkTimeOut = std::max<std::uint64_t>(m_nTimeOut, kMinTimeOut);
    m_pDevice->setDevTimeOut(linkTimeOut);
    PEMO_LOG_HEX(0, bytes);
    PEMO_LOG(1, "m_device Write Begin...,nTmpTimeOut:%d,count:%d,linkPortDesc:%s", static_cast<int>(linkTimeOut),
             static_cast<int>(bytes.size()), m_strLinkPortDesc.c_str());

    // Every frame, the ones written from the read thread included, is guarded by the
    // reply timer; it is armed before the write so that no reply can outrun it.
    m_bIsReplyArrived = false;
    if (m_nTimeOut > 0 && !armReplyTimer()) {
        // Nothing is sent that could never time out: the request fails at once and
        // the port is free for the next one.
        setErrorCode(9, 4, 255);
        makeFinalReplyPackage_Common(false);
        return;
    }
    const int written = writeToLink(bytes);

    // With time-out 0 no device reply is awaited, so the request ends right after the write and
    // the write's result alone decides the triple. No timer is armed, so onReceiveDeviceData drops
    // whatever the device answers, apart from reports.
    if (m_nTimeOut == 0) {
        if (written != 0) {
            PEMO_LOG(3, "  timeout == 0 , m_pDevice->write failed! errCode = %d.", written);
            setErrorCode(9, 4, 255);
        } else {
            PEMO_LOG(0, " timeout == 0 , return ok!!!");
            setErrorCode(0, 1, 0);
        }
        makeFinalReplyPackage_Common(false);
        return;
    }
    if (written != 0) {
        PEMO_LOG(3, "m_pDevice->write failed! nRet = %d-m_nDeviceRspTimerId:%d", written, m_nDeviceRspTimerId);
        // The mutex is held, so only a call back on this same thread during the write, such as
        // cancelTimeOut_DeviceOffLine, can have cleared the id. The request has then been answered
        // already and must not be ended twice.
        if (m_nDeviceRspTimerId != 0) {
            disarmReplyTimer();
            setErrorCode(9, 4, 255);
            makeFinalReplyPackage_Common(false);
        }
        return;
    }
    PEMO_LOG(0, "-----end,m_device Write,nRet:%d,count:%d,linkPortDesc:%s,m_bIsMinTimeOut:%d", written,
             static_cast<int>(bytes.size()), m_strLinkPortDesc.c_str(), 0);
}

// Ends the request as timed out with (252, 5, 255). Frames not yet sent are dropped with it, so a
// time-out on frame 2 of 5 also cancels frames 3 to 5.
void DeviceTransferController::driverRspTimeOut()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    PEMO_LOG(2, "******m_nDeviceRspTimerId:%d,TimeOut:%d -PortName:%s!", m_nDeviceRspTimerId, static_cast<int>(m_nTimeOut),
             m_strLinkPortDesc.c_str());
    setErrorCode(252, 5, 255);
    makeFinalReplyPackage_Common(false);
}

// Ends the running request when its client leaves. Message id and client key must both match,
// because the port may have gone on to another request by the time this call gets the lock.
void DeviceTransferController::cancelTimeout_ClientExit(const std::string& clientKey, std::uint64_t msgId)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_pMSGClient) {
        PEMO_LOG(3, "cancelTimeout_ClientExit() - m_pMSGClient is nullptr .!");
        return;
    }
    if (m_pMSGClient->m_nMsgId != msgId || m_pMSGClient->m_strClientKey != clientKey) {
        PEMO_LOG(3,
                 " cancelMsgId[%d] is not the same as m_pMSGClient->m_nMsgId[%d] or strClientKey[%s] is not the same as "
                 "m_pMSGClient->m_strClientKey[%s] , nTimerID: [%d]",
                 static_cast<int>(msgId), static_cast<int>(m_pMSGClient->m_nMsgId), clientKey.c_str(),
                 m_pMSGClient->m_strClientKey.c_str(), m_nDeviceRspTimerId);
        return;
    }
    PEMO_LOG(1, "App exit. clear msg and send response :-PortName:%s!  nTimerID : %d , m_nTimeOut: %d ",
             m_strLinkPortDesc.c_str(), m_nDeviceRspTimerId, static_cast<int>(m_nTimeOut));
    // m_pMSGClient still points to the last request after that has ended, so a match alone does
    // not prove that it is running; the timer id does.
    if (m_nDeviceRspTimerId == 0) {
        PEMO_LOG(3, "cancelTimeout_ClientExit() - App is already exit .!, nTimerID = 0");
        return;
    }
    disarmReplyTimer();
    setErrorCode(252, 7, 255);
    makeFinalReplyPackage_Common(false);
}

// Marks the device offline before anything else, so a request started afterwards is refused in
// onSendClientData. A request waiting for its reply is ended with (5, 4, 255); with no timer armed
// there is nothing to answer.
void DeviceTransferController::cancelTimeOut_DeviceOffLine()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_bIsDeviceOnline = false;
    PEMO_LOG(1, "Device offline. clear msg and send response :-PortName:%s!  nTimerID : %d , m_nTimeOut: %d ",
             m_strLinkPortDesc.c_str(), m_nDeviceRspTimerId, static_cast<int>(m_nTimeOut));
    if (m_nDeviceRspTimerId == 0) {
        PEMO_LOG(2, "cancelTimeOut_DeviceOffLine() - device offline !, nTimerID = 0");
        return;
    }
    disarmReplyTimer();
    setErrorCode(5, 4, 255);
    makeFinalReplyPackage_Common(false);
}

// Answers a request with a result triple and no data. It builds a fresh reply from the given
// message and leaves the prepared reply objects alone, so it can answer a queued request while
// another one is running. It does not notify the send thread; that is left to the caller.
void DeviceTransferController::answerUnsent(const MSG_Client& client, int packageResult, int commResult, int ackResult)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex); // replies may be held (HeldReplies)
    const std::shared_ptr<Pemo_Response> message = makeReplyFor(client);
    if (!message) {
        PEMO_LOG(3, "no reply for request type %d, MsgId %d, port %s", static_cast<int>(client.m_emMSGtype),
                 static_cast<int>(client.m_nMsgId), m_strLinkPortDesc.c_str());
        return;
    }
    message->setErrorCode(packageResult, commResult, ackResult);
    PEMO_LOG(1, "unsent request answered: clientKey=%s, MsgId=%d, type=%d, result (%d, %d, %d), port=%s",
             client.m_strClientKey.c_str(), static_cast<int>(client.m_nMsgId), static_cast<int>(client.m_emMSGtype),
             packageResult, commResult, ackResult, m_strLinkPortDesc.c_str());
    reply(message);
}

// Takes no lock itself, so the caller must hold m_mutex; the same goes for
// pop_front_form_MSGToHardDriverList.
void DeviceTransferController::clear_MSGToHardDriverList()
{
    if (m_packageList.empty()) {
        PEMO_LOG(3, "m_packageList is empty!");
        return;
    }
    m_packageList.clear();
}

void DeviceTransferController::pop_front_form_MSGToHardDriverList()
{
    if (m_packageList.empty()) {
        PEMO_LOG(3, "m_packageList is empty!");
        return;
    }
    m_packageList.pop_front();
}

// Reads what the link has buffered, handles the device's reports first and then tries the rest as
// the reply to the frame in flight. Replies are held until the method ends, so by the time they
// are routed the state has settled and the next frame, if there is one, has been written.
int DeviceTransferController::onReceiveDeviceData()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const HeldReplies held(*this);
    if (!m_pDevice)
        return kNothingRead;
    const std::uint64_t buffered = m_pDevice->getReadBufferSize();
    PEMO_LOG(1, "received device data ! linkPortDesc:%s, m_nCountReceived :%d,nReadBufferSize :%d ",
             m_pDevice->getLinkPortDesc().c_str(), static_cast<int>(m_nRecievedCount), static_cast<int>(buffered));
    std::string bytes;
    m_pDevice->read(bytes, 0, std::numeric_limits<std::uint64_t>::max());
    if (bytes.empty()) {
        PEMO_LOG(3, "recvBufLength <= 0 ");
        return kNothingRead;
    }
    // Whatever bytes arrive count as a sign of life, reports and late replies included, so the
    // online check starts over.
    m_pDevice->setLastReplyTime(PEMO_TOOLS::getCurMillisecond());
    m_pDevice->setAlreadyTryCheckDeviceTimes(0);

    std::uint64_t consumed = 0;
    bool ackNeeded = false;
    std::vector<ST_DeviceAutoReportResponseInfo> reports;
    if (m_pProtoStub->isAutoPushThirdPackage(bytes, consumed, ackNeeded, reports) == PROTO_ANALYZE_OK) {
        if (!reports.empty())
            handleAutoPushPackages(reports, ackNeeded);
        // Takes the bytes used by reports off the front: of 40 bytes with 16 consumed, 24 go on to
        // the reply analysis. The limit keeps a count larger than the buffer from being used.
        bytes.erase(0, std::min<std::size_t>(static_cast<std::size_t>(consumed), bytes.size()));
    }
    // No timer means no frame awaits a reply: the request has timed out, was cancelled, or had
    // time-out 0. The reports above have been handled by then; only the remaining bytes are
    // dropped.
    if (m_nDeviceRspTimerId == 0) {
        PEMO_LOG(2, "the over response data reach but the requst time out reach!");
        return 0;
    }
    if (bytes.empty())
        return 0;
    const em_ProtoAnalyze analysed = m_pProtoStub->analyze_DeviceData(m_frameMatch.tag, m_eMSGTypeRequest, bytes, m_frameMatch);
    // Reports that came behind or between the reply bytes go out first.
    std::vector<ST_DeviceAutoReportResponseInfo> pending;
    bool pendingAck = false;
    // Done before the result is looked at, so reports are passed on even when the reply is
    // incomplete, and ahead of the step that may end the request.
    if (m_pProtoStub->takePendingReports(pending, pendingAck))
        handleAutoPushPackages(pending, pendingAck);
    if (analysed != PROTO_ANALYZE_OK) {
        PEMO_LOG(0,
                 "-----end,analyze_DeviceData error -analyze data ,linkPortDesc:[%s], opeRes(em_ProtoAnalyze) = "
                 "%d,m_eMSGTypeRequest = %d, key = %s.",
                 m_strLinkPortDesc.c_str(), static_cast<int>(analysed), static_cast<int>(m_eMSGTypeRequest),
                 m_frameMatch.tag.c_str());
        // The request stays open and its timer keeps running, so a later read can still complete
        // the reply; if none does, the time-out ends it.
        return kNotAccepted;
    }
    onMSGResponseAchieved(PROTO_ANALYZE_OK, m_pProtoStub->getReplyPackage(m_frameMatch.tag));
    return 0;
}

// Turns each report into a message for the clients and acknowledges it to the device where asked.
// During a receive the client messages are held back while the acknowledgement is written at once,
// so the device does not wait for the reply route.
bool DeviceTransferController::handleAutoPushPackages(std::vector<ST_DeviceAutoReportResponseInfo>& reports, bool ackNeeded)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (ST_DeviceAutoReportResponseInfo& report : reports) {
        if (report.nAck != 0)
            continue; // only reports pushed on the link (kind 0) go to the clients
        auto message = std::make_shared<DeviceAutoReport_Response>();
        message->setErrorCode(0, 1, 0);
        // A report answers no client request, so it carries label 0 and an internal key instead of
        // a client's identity.
        message->proxyLabelNo = 0;
        message->packagekey_ = AUTO_CONNECT_DEVICE_CLIENT_KEY;
        message->m_strLinkPortDesc = m_pDevice ? m_pDevice->getLinkPortDesc() : m_strLinkPortDesc;
        message->m_strDeviceKey = m_pDevice ? m_pDevice->getDeviceKey() : std::string();
        message->m_strProtocolTag = report.strProtoTag;
        message->bIsSubPackageOfCombination = false;
        message->msgSourceType_ = MSG_SOURCE_LINK_AUTO_REPORT;
        if (!report.pResponseData)
            continue; // neither forwarded nor acknowledged
        message->m_response = *report.pResponseData;
        reply(message);
        // Each report that asks for it gets its own acknowledgement frame.
        if (ackNeeded && report.bNeedAck && report.pAckFrame && !report.pAckFrame->empty() && m_pDevice) {
            const int written = writeToLink(*report.pAckFrame);
            if (written != 0)
                PEMO_LOG(3, "report acknowledgement write failed: %d, port=%s", written, m_strLinkPortDesc.c_str());
        }
    }
    return true;
}

// Runs given bytes through the same report handling as received ones, but never as a reply, so the
// running request is not advanced. It needs a LAN device, and m_pDevice is set by
// sendToDevicePort, so before the first request it returns 1. Bytes of an unfinished frame give
// kNotAccepted.
int DeviceTransferController::test_autoReport(const std::string& bytes)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_pDevice || m_pDevice->getLinkType() != LINK_TYPE_LAN)
        return 1;
    std::uint64_t consumed = 0;
    bool ackNeeded = false;
    std::vector<ST_DeviceAutoReportResponseInfo> reports;
    const em_ProtoAnalyze result = m_pProtoStub->isAutoPushThirdPackage(bytes, consumed, ackNeeded, reports);
    switch (result) {
    case PROTO_ANALYZE_OK:
        if (!reports.empty())
            handleAutoPushPackages(reports, ackNeeded);
        return 0;
    case PROTO_ANALYZE_SHORT_FRAME:
    case PROTO_ANALYZE_FRAME_INCOMPLETE:
        return kNotAccepted;
    case PROTO_ANALYZE_NOT_MATCHED:
        PEMO_LOG(3, "Package_Invalid");
        return 1;
    default:
        return 1;
    }
}

// Takes the reply of one frame and decides what follows. With three frames, the first two replies
// each cause a progress reply and the next write, and the third brings the count to 3 of 3 and
// leads to the final reply. A single-frame request goes straight to the final reply.
int DeviceTransferController::onMSGResponseAchieved(em_ProtoAnalyze result,
                                                    std::shared_ptr<ThirdGenerationCommResponse_Data> response)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_bIsReplyArrived = true;
    // Stopped before anything else is decided, so this frame's timer can neither end the request
    // nor be mistaken for the one armed for the next frame.
    disarmReplyTimer();
    ++m_nRecievedCount;
    m_pBufferProto = response;
    if (!response) {
        PEMO_LOG(3, "m_pBufferProto is nullptr!!!");
        setErrorCode(6, 7, 255);
        makeFinalReplyPackage_Common(false);
        return 17;
    }
    setErrorCode(ConvertErrorCode_ProxyCode::getPackageResults(result), 1, response->ack);
    PEMO_LOG(0, "resp.operationResult = %d,m_packageList.size():%d,m_nSendCount :%d,m_nRecievedCount:%d",
             static_cast<int>(result), static_cast<int>(m_packageList.size()), static_cast<int>(m_nSendCount),
             static_cast<int>(m_nRecievedCount));
    if (!m_packageList.empty() && m_nRecievedCount < m_nSendCount && m_nSendCount != 1) {
        // Only an acknowledgement of 0 lets the transfer go on. The progress reply has to come
        // before the frame is popped and the next one sent, because the send replaces
        // m_frameMatch, whose tag is used to fetch this frame's data.
        if (response->ack == 0) {
            makeReplyPackage_Percent();
            PEMO_LOG(1, "m_packageList's size:%d", static_cast<int>(m_packageList.size()));
            pop_front_form_MSGToHardDriverList();
            if (m_packageList.empty()) {
                PEMO_LOG(2, "current  m_packageList is empty!");
                return 13;
            }
            onSendClientData();
            return 0;
        }
        // The device answered with a nonzero acknowledgement, so the frames still waiting are
        // given up. The triple set above carries that acknowledgement to the client.
        while (!m_packageList.empty()) {
            PEMO_LOG(1, " Device response data has timeout code .m_packageList size : %d ", static_cast<int>(m_packageList.size()));
            m_packageList.pop_front();
        }
        PEMO_LOG(1, " Device response data has timeout code .m_packageList: %d ", static_cast<int>(m_packageList.size()));
        makeFinalReplyPackage_Common(false);
        return 55;
    }
    PEMO_LOG(1, "device all response data done!");
    m_packageList.clear();
    // True means that every frame was answered, not that the device agreed: the last frame may
    // carry a nonzero acknowledgement, which is reported in the triple.
    makeFinalReplyPackage_Common(true);
    return 0;
}

// Sends the intermediate reply after a frame that is not the last, with this frame's data and the
// share done. The request stays open, and the flag cleared here is set again when the next frame
// is sent.
void DeviceTransferController::makeReplyPackage_Percent()
{
    if (!m_bIsNeedReply) {
        PEMO_LOG(2, "current isn't need makeReplyPackage_Percent,linkPortDesc:%s", m_strLinkPortDesc.c_str());
        return;
    }
    m_bIsNeedReply = false;
    const InterProtocolBase* request = m_pMSGClient ? requestOf(*m_pMSGClient) : nullptr;
    if (!request) {
        PEMO_LOG(3, "msg client is null.");
        return;
    }
    // The fraction is cut off, not rounded: 1 of 3 gives 33 and 2 of 3 gives 66. The last frame is
    // answered by the final reply, so 100 is not reported here. The lower limit of 1 avoids a
    // division by zero.
    const auto percent = static_cast<std::uint8_t>(static_cast<double>(m_nRecievedCount) * 100.0 /
                                                   static_cast<double>(std::max<std::uint64_t>(m_nSendCount, 1)));
    m_pBufferProto = m_pProtoStub->getReplyPackage(m_frameMatch.tag);
    // Copied by value, so the progress reply keeps its data when the stub is cleared at the end of
    // this method.
    const ThirdGenerationCommResponse_Data data = m_pBufferProto ? *m_pBufferProto : ThirdGenerationCommResponse_Data();

    std::shared_ptr<Pemo_Response> progress;
    switch (m_eMSGTypeRequest) {
    case REQUEST_TYPE_READ_FILE:
    case REQUEST_TYPE_WRITE_FILE:
    case REQUEST_TYPE_READ_IMAGE:
    case REQUEST_TYPE_WRITE_IMAGE: {
        const bool image = m_eMSGTypeRequest == REQUEST_TYPE_READ_IMAGE || m_eMSGTypeRequest == REQUEST_TYPE_WRITE_IMAGE;
        std::shared_ptr<ProtolDataFileDoing_Response> doing =
            image ? std::make_shared<ProtolDataImageDoingResponse>() : std::make_shared<ProtolDataFileDoing_Response>();
        const auto& file = static_cast<const ProtolDataFile_Request&>(*request);
        doing->m_strDeviceKey = file.m_strDeviceKey;
        doing->m_strProtocolTag = file.m_strProtocolTag;
        doing->m_nPackageRWType = file.m_nPackageRWType;
        doing->m_filePath = file.m_strFilePath;
        doing->m_bIsRequestLocalDevice = file.m_bIsRequestLocalDevice;
        doing->m_process = percent;
        doing->m_response = data;
        progress = doing;
        break;
    }
    case REQUEST_TYPE_READ_REGISTER:
    case REQUEST_TYPE_WRITE_REGISTER: {
        auto doing = std::make_shared<ProtolDataDoing_Response>();
        // Plain data and address-change requests both use the register types, so the request's own
        // type has to decide the cast.
        if (request->msgtype_ == MSG_PROTOL_DATA_REQUEST) {
            const auto& dataRequest = static_cast<const ProtolData_Request&>(*request);
            doing->m_strDeviceKey = dataRequest.m_strDeviceKey;
            doing->m_strProtocolTag = dataRequest.m_strProtocolTag;
            doing->m_nPackageRWType = dataRequest.m_nPackageRWType;
        } else if (request->msgtype_ == MSG_MODIFY_DEVICE_IP_REQUEST) {
            const auto& modify = static_cast<const ModifyDeviceIp_Request&>(*request);
            doing->m_strDeviceKey = modify.m_strDeviceKey;
            doing->m_strProtocolTag = modify.m_strProtocolTag;
            doing->m_nPackageRWType = modify.m_nPackageRWType;
        }
        doing->m_process = percent;
        doing->m_response = data;
        progress = doing;
        break;
    }
    default:
        PEMO_LOG(3, "m_eMSGTypeRequest :%d is unknown !", static_cast<int>(m_eMSGTypeRequest));
        return;
    }
    copyIdentity(*request, *progress);
    progress->setErrorCode(m_nPackageResults, m_nCommResult, m_nAckResult);
    reply(progress);
    // The next frame's reply must start from an empty stub, or this frame's data would be mixed
    // into it.
    m_pProtoStub->clearRecvDeviceData();
    PEMO_LOG(0,
             "end !m_emMSGTypeRequest = %d, interMsgType =%d, port desc = %s, process = %d,m_nRecievedCount =%d,m_nSendCount =%d",
             static_cast<int>(m_eMSGTypeRequest), static_cast<int>(progress->msgtype_), m_strLinkPortDesc.c_str(),
             static_cast<int>(percent), static_cast<int>(m_nRecievedCount), static_cast<int>(m_nSendCount));
}

// The common end of a request, whether answered, timed out, cancelled or failed. With data it
// completes the prepared reply object and routes a copy; without data it leaves the work to
// makeFinalReplyPackage_EmptyRsp. Pass true only when m_pBufferProto already holds the last
// frame's reply; with false it is fetched again here and the unsent frames are dropped.
void DeviceTransferController::makeFinalReplyPackage_Common(bool complete)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_bIsNeedReply) {
        PEMO_LOG(2, "current isn't need makeFinalReplyPackage_Common,linkPortDesc:%s", m_strLinkPortDesc.c_str());
        return;
    }
    // Cleared before anything is sent, so a second ending of the same request, say an offline
    // notice after a time-out, returns above without another reply.
    m_bIsNeedReply = false;
    if (!complete) {
        m_packageList.clear();
        // Reply data only from this request's own replies: before the first one the
        // stub may still hold an earlier request's data.
        m_pBufferProto = m_nRecievedCount > 0 ? m_pProtoStub->getReplyPackage(m_frameMatch.tag) : nullptr;
    }
    if (!m_pBufferProto) {
        makeFinalReplyPackage_EmptyRsp();
        return;
    }
    const ThirdGenerationCommResponse_Data data = *m_pBufferProto;
    std::shared_ptr<Pemo_Response> final;
    switch (m_clientCopy.m_emMSGtype) {
    case MSG_PROTOL_DATA_REQUEST:
        m_pDataRsp->m_response = data;
        m_pDataRsp->setErrorCode(m_nPackageResults, m_nCommResult, m_nAckResult);
        // The route gets its own copy, because the prepared object is filled anew by the next
        // request while this reply may still be on its way.
        final = std::make_shared<ProtolData_Response>(*m_pDataRsp);
        break;
    case MSG_PROTOL_DATA_FILE_REQUEST:
        m_pDataFileRsp->m_response = data;
        m_pDataFileRsp->setErrorCode(m_nPackageResults, m_nCommResult, m_nAckResult);
        final = std::make_shared<ProtolDataFile_Response>(*m_pDataFileRsp);
        break;
    case MSG_PROTOL_DATA_IMAGE_REQUEST:
        m_pDataImageRsp->m_response = data;
        m_pDataImageRsp->setErrorCode(m_nPackageResults, m_nCommResult, m_nAckResult);
        final = std::make_shared<ProtolDataImageResponse>(*m_pDataImageRsp);
        break;
    case MSG_MODIFY_DEVICE_IP_REQUEST:
        m_pModifyIpRsp->m_response = data;
        m_pModifyIpRsp->setErrorCode(m_nPackageResults, m_nCommResult, m_nAckResult);
        final = std::make_shared<ModifyDeviceIp_Response>(*m_pModifyIpRsp);
        break;
    default:
        PEMO_LOG(3, "unknown m_pMSGClient->m_emMSGtype:%d", static_cast<int>(m_clientCopy.m_emMSGtype));
        break;
    }
    if (final) {
        PEMO_LOG(0,
                 "final reply label = %d,m_PackageResults:%d,m_commResult:%d,m_nAckResult:%u,            interMsgType = %d, "
                 "devicekey = %s, msgSourceType = %d",
                 static_cast<int>(final->proxyLabelNo), m_nPackageResults, m_nCommResult, static_cast<unsigned>(m_nAckResult),
                 static_cast<int>(final->msgtype_), m_pDataRsp->m_strDeviceKey.c_str(), static_cast<int>(final->msgSourceType_));
        // The server's own sort package ends without a reply; a client's request never does.
        const bool sortPackage = isSortPackResponse(&data) || m_bIsSortPackRequst;
        if (!(sortPackage && isInternalClient()))
            reply(final);
        // The link of a device whose address was changed is dropped, but only once the
        // device confirmed the change.
        if (m_clientCopy.m_emMSGtype == MSG_MODIFY_DEVICE_IP_REQUEST && complete && m_nCommResult == 1 &&
            m_nAckResult == 0 && m_environment && m_environment->deviceMap) {
            const int linkType = m_pDevice ? static_cast<int>(m_pDevice->getLinkType()) : static_cast<int>(LINK_TYPE_LAN);
            // DeviceLinkTable calls its observer directly from this call, so the observer runs
            // while m_mutex is held, and endOfRequest still uses this object afterwards. The
            // controller must therefore outlive the call.
            m_environment->deviceMap->requestPortRemoval(m_strLinkPortDesc, linkType);
            PEMO_LOG(2, " modify device IP complete, will destroy device ! linkPortDesc:%s", m_strLinkPortDesc.c_str());
        }
    }
    m_bIsSortPackRequst = false;
    // Also reached when no reply could be built, since the send thread would otherwise never learn
    // that the port is free.
    endOfRequest(complete);
    PEMO_LOG(0, "-----end, m_emMSGTypeRequest = %d, msgType = %d,port desc = %s", static_cast<int>(m_eMSGTypeRequest),
             static_cast<int>(m_clientCopy.m_emMSGtype), m_strLinkPortDesc.c_str());
}

// Ends a request for which there is no device data, such as a time-out on the first frame or a
// refused request. Clients get the stored result triple; the internal keys get a fixed one, or
// nothing for a sort package.
void DeviceTransferController::makeFinalReplyPackage_EmptyRsp()
{
    PEMO_LOG(0, "makeFinalReplyPackage_EmptyRsp m_pMSGClient IsVaild(bool):%d, m_bIsSortPackRequst(bool):%d",
             m_pMSGClient ? 1 : 0, m_bIsSortPackRequst ? 1 : 0);
    if (m_pMSGClient) {
        if (isInternalClient()) {
            // The device finder reads a missing reply of its own queries as (5, 4, 255).
            if (!m_bIsSortPackRequst) {
                // Built fresh from the request, so no data of an earlier reply can be in it. The
                // stored triple is not used on this branch: a time-out set as (252, 5, 255)
                // reaches the device finder as (5, 4, 255).
                std::shared_ptr<Pemo_Response> message = makeReplyFor(m_clientCopy);
                if (message) {
                    message->setErrorCode(5, 4, 255);
                    PEMO_LOG(0, "m_pDataRsp label = %d,m_PackageResults:%d,interMsgType = %d,devicekey = %s",
                             static_cast<int>(message->proxyLabelNo), 5, static_cast<int>(message->msgtype_),
                             m_pDataRsp->m_strDeviceKey.c_str());
                    reply(message);
                }
            }
        } else {
            // A client's request always ends with a reply: the result triple, no data.
            answerUnsent(m_clientCopy, m_nPackageResults, m_nCommResult, m_nAckResult);
        }
    }
    m_bIsSortPackRequst = false;
    m_pProtoStub->clearRecvDeviceData();
    // Must be empty before the send thread is notified, or the next sendToDevicePort would return
    // kBusy.
    m_packageList.clear();
    endOfRequest(false);
}

// Gives the port back: clears the stub, resets the link's time-out and notifies the send thread.
// When the send thread is already gone, the link is left as it is and nobody is notified.
void DeviceTransferController::endOfRequest(bool complete)
{
    m_pProtoStub->clearRecvDeviceData();
    const std::shared_ptr<MsgSendThread> owner = m_pMsgSendThread.lock();
    if (!owner)
        return;
    if (m_pDevice)
        m_pDevice->setDevTimeOut(m_environment ? m_environment->deviceOnlineCheckInterval : 5000);
    // The last step, because the send thread may go on to its next request from here. It is called
    // with m_mutex held, so it must not wait for another thread that needs this controller.
    owner->notifyMSGResponseAchieved(m_clientCopy, complete);
}

// Recognises the sort package by code 1, a data length of 1, device type 0 and register address 00
// 00 00 01; the same request with length 2 is an ordinary one. The result decides whether an
// internal request ends without a reply.
bool DeviceTransferController::isSortPackRequst(const ThirdGenerationCommRequest_Data& request)
{
    if (request.code != 1 || request.validDataLength != 1 || request.deviceType != 0)
        return false;
    const bool sort = hasSortRegister(request.registerUnitAddress);
    if (sort)
        PEMO_LOG(1, " sort package request, port name = %s.", "");
    else
        PEMO_LOG(1, "isn't sort package request, port name = %s.", "");
    return sort;
}

// Tests the same fields as the request check except the data length. The final reply accepts
// either test, so a sort request stays one even when the device's answer does not look like it.
bool DeviceTransferController::isSortPackResponse(const ThirdGenerationCommResponse_Data* response)
{
    if (!response || response->code != 1 || response->deviceType != 0)
        return false;
    const bool sort = hasSortRegister(response->registerUnitAddress);
    if (sort)
        PEMO_LOG(1, "recv sort package response ");
    else
        PEMO_LOG(2, "recv a isn't sort package response ");
    return sort;
}
