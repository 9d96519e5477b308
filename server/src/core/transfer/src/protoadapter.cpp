#include "pemoservertransfer/protoadapter.h"

#include "requesttext.h"

#include "pemoservertransfer/itransferdevicemap.h"
#include "pemoservertransfer/msgsendthreadmanager.h"
#include "pemoservertransfer/transferenvironment.h"

#include <pemodeviceaccess/devicebase.h>
#include <pemologger/pemospdlog.h>
#include <pemoserverclientconn/tcpconnectionclient.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/clientmanager.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemoservercore/inter_st_responses.h>

using namespace INTER_ST;

struct ProtoAdapter::Target
{
    std::string port;
    std::shared_ptr<DeviceBase> device;
};

namespace {

bool isSet(const std::string& text)
{
    return !text.empty();
}

bool isReadOrWrite(std::uint8_t code)
{
    return code == 0 || code == 1;
}

em_Msg_Priority priorityOf(int priority)
{
    if (priority <= MSG_PRIORITY_HIGHT)
        return MSG_PRIORITY_HIGHT;
    return priority >= MSG_PRIORITY_LOWEST ? MSG_PRIORITY_LOWEST : MSG_PRIORITY_COMMON;
}

template <class Reply>
std::shared_ptr<Reply> replyTo(const InterProtocolBase& request, bool withCombinationFlag)
{
    auto reply = std::make_shared<Reply>();
    reply->packagekey_ = request.packagekey_;
    reply->proxyLabelNo = request.proxyLabelNo;
    reply->msgSourceType_ = request.msgSourceType_;
    if (withCombinationFlag)
        reply->bIsSubPackageOfCombination = request.bIsSubPackageOfCombination;
    return reply;
}

// The refusal reply of a file or picture request: the port text stands in its device key.
std::shared_ptr<ProtolDataFile_Response> fileRefusal(const ProtolDataFile_Request& request, const std::string& port, bool image)
{
    std::shared_ptr<ProtolDataFile_Response> reply = image ? replyTo<ProtolDataImageResponse>(request, true)
                                                            : replyTo<ProtolDataFile_Response>(request, true);
    reply->m_filePath = request.m_strFilePath;
    reply->m_strProtocolTag = request.m_strProtocolTag;
    reply->m_nPackageRWType = request.m_nPackageRWType;
    reply->m_strDeviceKey = port;
    if (image)
        reply->m_bIsRequestLocalDevice = request.m_bIsRequestLocalDevice;
    return reply;
}

} // namespace

ProtoAdapter* ProtoAdapter::instance()
{
    static std::once_flag once;
    static ProtoAdapter* adapter = nullptr;
    std::call_once(once, [] { adapter = new ProtoAdapter(); });
    return adapter;
}

ProtoAdapter::ProtoAdapter() = default;

ProtoAdapter::~ProtoAdapter() = default;

void ProtoAdapter::setEnvironment(std::shared_ptr<TransferEnvironment> environment)
{
    std::lock_guard<std::mutex> lock(m_managerMutex);
    m_environment = std::move(environment);
}

std::shared_ptr<const TransferEnvironment> ProtoAdapter::environment()
{
    std::lock_guard<std::mutex> lock(m_managerMutex);
    if (!m_environment)
        m_environment = TransferEnvironment::makeDefault();
    return m_environment;
}

std::shared_ptr<MsgSendThreadManager> ProtoAdapter::msgSendThreadManager()
{
    std::lock_guard<std::mutex> lock(m_managerMutex);
    return m_pMsgSendThreadManager;
}

void ProtoAdapter::init()
{
    const std::shared_ptr<const TransferEnvironment> env = environment();
    {
        std::lock_guard<std::mutex> lock(m_managerMutex);
        m_pMsgSendThreadManager = std::make_shared<MsgSendThreadManager>(env);
    }
    // The adapter lives as long as the process, so the entry may keep a plain view of it.
    TCPConnectionClient::instance()->setRequestDistributor(
        std::shared_ptr<IClientRequestDistributor>(this, [](IClientRequestDistributor*) {}));
    PEMO_LOG(1, "ProtoAdapter is init ok!");
}

void ProtoAdapter::unInit()
{
    if (const std::shared_ptr<MsgSendThreadManager> manager = msgSendThreadManager())
        manager->clearAllSendMsgThread();
    PEMO_LOG(1, "ProtoAdapter is unInit ok!");
}

void ProtoAdapter::respond(const std::string& port, std::shared_ptr<Pemo_Response> reply, int packageResult, int commResult,
                           int ackResult, const std::string& message)
{
    reply->setErrorCode(packageResult, commResult, ackResult);
    reply->m_errorCode.m_strMsg = message;
    environment()->reply(port, std::move(reply));
}

bool ProtoAdapter::findTarget(const std::string& linkPortDesc, Target& target)
{
    target.port = linkPortDesc;
    const std::shared_ptr<const TransferEnvironment> env = environment();
    target.device = env->deviceMap && !linkPortDesc.empty() ? env->deviceMap->findDeviceObj(linkPortDesc) : nullptr;
    return target.device != nullptr;
}

int ProtoAdapter::queueRequest(MSGType type, const std::shared_ptr<InterProtocolBase>& request,
                               const std::shared_ptr<DeviceBase>& device, em_Msg_Priority priority)
{
    const std::shared_ptr<MsgSendThreadManager> manager = msgSendThreadManager();
    if (!manager)
        return kNoManager;
    return manager->addMsgSendThreadList(type, request, device, priority);
}

int ProtoAdapter::distribute_ClientRequest(std::shared_ptr<InterProtocolBase> request, int priorityValue)
{
    if (!request)
        return kInvalid;
    const em_Msg_Priority priority = priorityOf(priorityValue);
    int result = kOk;
    switch (request->msgtype_) {
    case MSG_PROTOL_DATA_REQUEST:
        result = request_ProtolData(request, priority);
        break;
    case MSG_PROTOL_DATA_FILE_REQUEST:
        result = request_ProtolDataFile(request, priority);
        break;
    case MSG_PROTOL_DATA_IMAGE_REQUEST:
        result = requestProtolDataImage(request, priority);
        break;
    case MSG_SPECIAL_PROTOL_DATA_START_OR_END_REQUEST:
        result = request_SpecialData(request, priority);
        break;
    case MSG_MODIFY_DEVICE_IP_REQUEST:
        result = request_ModifyDeivceIp(request, priority);
        break;
    case MSG_COMBINATION_PACKAGE_REQUEST:
        result = request_CombinationPackage(request, priority);
        break;
    case MSG_EXCLUSIVE_DEVICE_REQUEST:
        result = request_ExclusiveDevice(request, priority);
        break;
    case MSG_ENABLED_LOCAL_SERVER_HLHT_REQUEST:
        result = request_EnableLocalServerHLHT(request, priority);
        break;
    case MSG_RECONNECT_ALL_DEVICE_REQUEST:
    case MSG_SINGLE_RECONNECT_DEVICE_REQUEST:
        // Reconnects belong to the device-list side of the adapter.
        PEMO_LOG(3, "reconnect request type %d is not served by the request distribution!",
                 static_cast<int>(request->msgtype_));
        result = kUnknownType;
        break;
    default:
        PEMO_LOG(3, "unknown INTER_ST::MSGType !");
        result = kUnknownType;
        break;
    }
    if (result != kOk)
        PEMO_LOG(3, "handle this request has error-errCode:%d!", result);
    return result;
}

bool ProtoAdapter::isDeviceInSpecialMode(const std::shared_ptr<InterProtocolBase>& request, const std::string& linkPortDesc,
                                         std::string& message)
{
    const std::shared_ptr<const TransferEnvironment> env = environment();
    const std::string clientKey = request->packagekey_;
    const std::string deviceKey = env->deviceMap ? env->deviceMap->getDeviceKeyByPortName(linkPortDesc) : std::string();
    if (ClientManager::instance().isCanSendToDevice(clientKey, deviceKey, message, clientKey == CHECK_DEVCONNECT_CLIENT_KEY))
        return false;
    PEMO_LOG(2, "devLinkPort is Exclusived! linkPort:%s,deviceKey:%s,client:%s", linkPortDesc.c_str(), deviceKey.c_str(),
             clientKey.c_str());
    return true;
}

int ProtoAdapter::request_ProtolData(std::shared_ptr<InterProtocolBase> request, em_Msg_Priority priority)
{
    auto& data = static_cast<ProtolData_Request&>(*request);
    PEMO_LOG(1, "%s", dataRequestText(data).c_str());
    const std::shared_ptr<const TransferEnvironment> env = environment();
    if (data.m_strLinkPortDesc.empty() && env->deviceMap)
        data.m_strLinkPortDesc = env->deviceMap->getPortNameByDeviceKey(data.m_strDeviceKey);
    const std::string port = data.m_strLinkPortDesc;
    const auto makeReply = [&data] {
        auto reply = replyTo<ProtolData_Response>(data, true);
        reply->m_strDeviceKey = data.m_strDeviceKey;
        reply->m_nPackageRWType = data.m_nPackageRWType;
        return reply;
    };

    if (!data.isValid() || !isSet(data.m_strDeviceKey) || !isSet(port) || !isSet(data.m_strProtocolTag) ||
        !isReadOrWrite(data.m_nPackageRWType)) {
        PEMO_LOG(3, "checkParaVaild error!");
        PEMO_LOG(3, "%s", dataRequestText(data).c_str());
        respond(port, makeReply(), 6, 7, 255);
        return kInvalid;
    }
    Target target;
    if (!findTarget(port, target)) {
        PEMO_LOG(3, "unknown linkPortDesc=[%s]", port.c_str());
        respond(port, makeReply(), 5, 4, 255);
        return kUnknownPort;
    }
    std::string message;
    if (isDeviceInSpecialMode(request, port, message)) {
        PEMO_LOG(3, "DeviceInSpecialMode addMsgSendThreadList return! linkPortDesc=[%s],strClient=[%s],msgInfo:[%s]",
                 port.c_str(), data.packagekey_.c_str(), message.c_str());
        respond(port, makeReply(), 54, 1, 255, message);
        return kHeld;
    }
    const int queued = queueRequest(MSG_PROTOL_DATA_REQUEST, request, target.device, priority);
    if (queued != kOk) {
        PEMO_LOG(3, "addSendList! linkPortDesc=[%s], priority:%d , nRet:%d ", port.c_str(), static_cast<int>(priority), queued);
        respond(port, makeReply(), 9, 7, 255);
        return queued;
    }
    return kOk;
}

bool ProtoAdapter::applyFilePolicy(InterProtocolBase& request)
{
    auto& file = static_cast<ProtolDataFile_Request&>(request);
    const std::shared_ptr<const TransferEnvironment> env = environment();
    // The server touches a file only for a client on this computer that asks for it;
    // any other request carries its bytes.
    const bool local = file.m_bIsRequestLocalDevice && env->clientIsLocal(file.packagekey_);
    file.m_bIsRequestLocalDevice = local;
    if (!local)
        return true;
    std::string resolved;
    if (!resolveDataFolderPath(env->dataFolder, file.m_strFilePath, resolved)) {
        PEMO_LOG(3, "file path [%s] of client [%s] is not inside the data folder [%s], request refused!",
                 file.m_strFilePath.c_str(), file.packagekey_.c_str(), env->dataFolder.c_str());
        return false;
    }
    file.m_strFilePath = resolved;
    return true;
}

int ProtoAdapter::request_ProtolDataFile(std::shared_ptr<InterProtocolBase> request, em_Msg_Priority priority)
{
    return requestFileOrImage(std::move(request), priority);
}

int ProtoAdapter::requestProtolDataImage(std::shared_ptr<InterProtocolBase> request, em_Msg_Priority priority)
{
    return requestFileOrImage(std::move(request), priority);
}

int ProtoAdapter::requestFileOrImage(std::shared_ptr<InterProtocolBase> request, em_Msg_Priority priority)
{
    auto& file = static_cast<ProtolDataFile_Request&>(*request);
    const bool image = request->msgtype_ == MSG_PROTOL_DATA_IMAGE_REQUEST;
    if (image)
        static_cast<ProtolDataImageRequest&>(file).printDataInfo();
    else
        file.printDataInfo();
    const std::shared_ptr<const TransferEnvironment> env = environment();
    if (file.m_strLinkPortDesc.empty() && env->deviceMap)
        file.m_strLinkPortDesc = env->deviceMap->getPortNameByDeviceKey(file.m_strDeviceKey);
    const std::string port = file.m_strLinkPortDesc;

    const auto refuse = [&](int packageResult, int commResult, const std::string& message) {
        PEMO_LOG(3, "unknown Port=[%s],strClient=[%s]", port.c_str(), file.packagekey_.c_str());
        respond(port, fileRefusal(file, port, image), packageResult, commResult, 255, message);
        return kUnknownPort;
    };
    if (!file.isValid() || !isSet(file.m_strDeviceKey) || !isSet(file.m_strFilePath) || !isSet(file.m_strProtocolTag) ||
        !isReadOrWrite(file.m_nPackageRWType) || !applyFilePolicy(file)) {
        PEMO_LOG(3, "checkParaVaild error!");
        return refuse(6, 7, std::string());
    }
    Target target;
    if (!findTarget(port, target)) {
        PEMO_LOG(3, "unknown linkPort=[%s],clientKey=[%s]", port.c_str(), file.packagekey_.c_str());
        return refuse(5, 4, std::string());
    }
    std::string message;
    if (isDeviceInSpecialMode(request, port, message)) {
        if (image)
            PEMO_LOG(3, "DeviceInSpecialMode addMsgSendThreadList! linkPortDesc=[%s],strClient=[%s],msgInfo:[%s]", port.c_str(),
                     file.packagekey_.c_str(), message.c_str());
        else
            PEMO_LOG(3, "DeviceInSpecialMode addMsgSendThreadList return! linkPortDesc=[%s],strClient=[%s],msgInfo:[%s]",
                     port.c_str(), file.packagekey_.c_str(), message.c_str());
        return refuse(54, 1, message);
    }
    const int queued = queueRequest(request->msgtype_, request, target.device, priority);
    if (queued != kOk) {
        PEMO_LOG(3, "addMsgSendThreadList! linkPortDesc=[%s],strClient=[%s],priority:%d", port.c_str(),
                 file.packagekey_.c_str(), static_cast<int>(priority));
        return refuse(51, 7, std::string());
    }
    return kOk;
}

int ProtoAdapter::request_ModifyDeivceIp(std::shared_ptr<InterProtocolBase> request, em_Msg_Priority priority)
{
    auto& modify = static_cast<ModifyDeviceIp_Request&>(*request);
    const std::shared_ptr<const TransferEnvironment> env = environment();
    const std::string port = env->deviceMap ? env->deviceMap->getPortNameByDeviceKey(modify.m_strDeviceKey) : std::string();
    const auto makeReply = [&modify] {
        auto reply = replyTo<ModifyDeviceIp_Response>(modify, false);
        reply->m_strDeviceKey = modify.m_strDeviceKey;
        reply->m_strNewIpAddr = modify.m_strNewIpAddr;
        reply->m_nPackageRWType = modify.m_nPackageRWType;
        return reply;
    };
    if (!modify.isValid() || !isSet(modify.m_strDeviceKey) || !isSet(modify.m_strNewIpAddr) ||
        !isSet(modify.m_strProtocolTag) || !isReadOrWrite(modify.m_nPackageRWType)) {
        PEMO_LOG(3, "checkParaVaild error!");
        respond(port, makeReply(), 6, 7, 255);
        return kInvalid;
    }
    Target target;
    if (!findTarget(port, target)) {
        PEMO_LOG(3, "unknown linkPortDesc=[%s],clientKey=[%s]", port.c_str(), modify.packagekey_.c_str());
        respond(port, makeReply(), 5, 4, 255);
        return kUnknownPort;
    }
    std::string message;
    if (isDeviceInSpecialMode(request, port, message)) {
        PEMO_LOG(3, "DeviceInSpecialMode addMsgSendThreadList return! linkPortDesc=[%s],strClient=[%s],msgInfo:[%s]",
                 port.c_str(), modify.packagekey_.c_str(), message.c_str());
        respond(port, makeReply(), 54, 1, 255, message);
        return kHeld;
    }
    const int queued = queueRequest(MSG_MODIFY_DEVICE_IP_REQUEST, request, target.device, priority);
    if (queued != kOk) {
        PEMO_LOG(3, "addMsgSendThreadList! linkPortDesc=[%s],strClient=[%s],priority:%d", port.c_str(),
                 modify.packagekey_.c_str(), static_cast<int>(priority));
        respond(port, makeReply(), 51, 7, 255);
        return queued;
    }
    return kOk;
}

int ProtoAdapter::request_SpecialData(std::shared_ptr<InterProtocolBase> request, em_Msg_Priority)
{
    auto& special = static_cast<SpecialProtolDataStartOrEnd_Request&>(*request);
    PEMO_LOG(0, "%s", specialRequestText(special).c_str());
    const std::shared_ptr<const TransferEnvironment> env = environment();
    const std::string clientKey = special.packagekey_;
    const std::string deviceKey = special.m_strDeviceKey;
    const std::string port = env->deviceMap ? env->deviceMap->getPortNameByDeviceKey(deviceKey) : std::string();
    const bool end = special.m_nStartOrEndFlag == 1;

    int packageResult = 0;
    int commResult = 1;
    int ackResult = 0;
    std::string message;
    int result = kOk;
    bool updateRegistry = true;
    const auto fail = [&](int package, int comm, int code) {
        packageResult = package;
        commResult = comm;
        ackResult = 255;
        result = code;
        updateRegistry = false;
    };

    ClientManager& registry = ClientManager::instance();
    // A start checks the holder and enters the client's special mode in one step, for
    // one port and for all ports alike; a client holds special mode on one device.
    bool startedHere = false;
    const auto startInRegistry = [&]() {
        const int started = registry.startSpecialMode(clientKey, deviceKey, static_cast<std::uint64_t>(special.m_nSpecialMsgId),
                                                      special.m_isEnabledDeviceHeartBeat, message);
        if (started == ClientManager::kSpecialHeld || started == ClientManager::kSpecialOtherDevice) {
            PEMO_LOG(3, "DeviceInSpecialMode addMsgSendThreadList return! linkPortDesc=[%s],strClient=[%s],msgInfo:[%s]",
                     port.c_str(), clientKey.c_str(), message.c_str());
            if (started == ClientManager::kSpecialOtherDevice)
                PEMO_LOG(3, "client [%s] already holds another device in special mode, start refused.", clientKey.c_str());
            fail(54, 1, kHeld);
            return false;
        }
        startedHere = started == ClientManager::kSpecialStarted;
        return true;
    };
    const auto undoStart = [&]() {
        if (startedHere)
            registry.removeClientKey_SpecialMode(clientKey);
    };

    if (special.m_bIsEnabledSpecialPackForAllPort) {
        PEMO_LOG(2, "isEnabledSpecialPackForAllPort !");
        if (!end)
            startInRegistry();
        updateRegistry = end;
    } else if (!special.isValid() || !isSet(deviceKey) || (special.m_nStartOrEndFlag != 0 && !end)) {
        PEMO_LOG(3, "checkParaVaild error!");
        fail(6, 7, kInvalid);
    } else if (end && isDeviceInSpecialMode(request, port, message)) {
        PEMO_LOG(3, "DeviceInSpecialMode addMsgSendThreadList return! linkPortDesc=[%s],strClient=[%s],msgInfo:[%s]",
                 port.c_str(), clientKey.c_str(), message.c_str());
        fail(54, 1, kHeld);
    } else if (end || startInRegistry()) {
        updateRegistry = end;
        Target target;
        if (!findTarget(port, target)) {
            PEMO_LOG(3, "unknown linkPort=[%s],clientKey=[%s]", port.c_str(), clientKey.c_str());
            if (!end) {
                undoStart();
                fail(5, 4, kUnknownPort);
            }
        } else {
            const std::shared_ptr<MsgSendThreadManager> manager = msgSendThreadManager();
            const int flagged = manager ? manager->setSpecialPackageFlag(port, request) : kNoManager;
            if (flagged != kOk) {
                PEMO_LOG(3, "setSpecialPackageFlag error!,strClient=%s, strLinkPortDesc=%s,nRet=%d", clientKey.c_str(),
                         port.c_str(), flagged);
                if (!end) {
                    undoStart();
                    if (flagged == kHeld)
                        fail(54, 1, kHeld);
                    else
                        fail(5, 4, kInvalid);
                }
            }
        }
    }
    if (updateRegistry)
        registry.removeClientKey_SpecialMode(clientKey);
    auto reply = replyTo<SpecialProtolDataStartOrEnd_Response>(special, false);
    reply->m_strDeviceKey = deviceKey;
    respond(port, reply, packageResult, commResult, ackResult, message);
    return result;
}

int ProtoAdapter::request_ExclusiveDevice(std::shared_ptr<InterProtocolBase> request, em_Msg_Priority)
{
    auto& exclusive = static_cast<ExclusiveDevice_Request&>(*request);
    exclusive.printDataInfo();
    const std::shared_ptr<const TransferEnvironment> env = environment();
    const std::string clientKey = exclusive.packagekey_;
    const std::string deviceKey = exclusive.m_strDeviceKey;
    const std::string port = env->deviceMap ? env->deviceMap->getPortNameByDeviceKey(deviceKey) : std::string();
    const bool hold = exclusive.m_bMakeDeviceExclusive;
    ClientManager& registry = ClientManager::instance();

    int packageResult = 0;
    int commResult = 1;
    int ackResult = 0;
    int result = kOk;
    const auto refused = [&](int package, int comm) {
        packageResult = package;
        commResult = comm;
        ackResult = 255;
    };
    Target target;
    if (!exclusive.isValid() || !isSet(deviceKey)) {
        PEMO_LOG(3, "checkParaVaild error!");
        refused(6, 7);
        result = kInvalid;
    } else if (!findTarget(port, target)) {
        PEMO_LOG(3, "unknown linkPort=[%s],clientKey=[%s]", port.c_str(), clientKey.c_str());
        if (hold) {
            refused(5, 4);
            result = kUnknownPort;
        }
    } else if (hold) {
        // The connection check of the device is switched off only once the hold is
        // this client's, so a refused hold leaves another client's device untouched.
        result = registry.addClientKey_ExclusiveDevice(clientKey, deviceKey);
        if (result == kOk) {
            result = env->deviceMap->setIsCheckDeviceConnection(port, false);
            if (result != kOk)
                registry.removeClientKey_ExclusiveDevice(clientKey, deviceKey);
        }
        if (result != kOk)
            refused(14, 7);
    } else {
        result = registry.removeClientKey_ExclusiveDevice(clientKey, deviceKey);
        if (result == kOk)
            env->deviceMap->setIsCheckDeviceConnection(port, true);
        else
            refused(14, 7);
    }
    auto reply = replyTo<ExclusiveDevice_Response>(exclusive, false);
    reply->m_strDeviceKey = deviceKey;
    respond(port, reply, packageResult, commResult, ackResult);
    return result;
}

int ProtoAdapter::request_EnableLocalServerHLHT(std::shared_ptr<InterProtocolBase> request, em_Msg_Priority)
{
    auto& enable = static_cast<EnabledLocalServerHLHTRequest&>(*request);
    auto reply = replyTo<EnabledLocalServerHLHTResponse>(enable, false);
    if (!enable.isValid()) {
        PEMO_LOG(3, "checkParaVaild error!");
        respond(std::string(), reply, 6, 7, 255);
        return kInvalid;
    }
    setHLHTEnabled(enable.m_bIsEnabledHLHT);
    respond(std::string(), reply, 0, 1, 0);
    return kOk;
}

int ProtoAdapter::request_CombinationPackage(std::shared_ptr<InterProtocolBase> request, em_Msg_Priority priority)
{
    const auto& combination = static_cast<const CombinationPackage_Request&>(*request);
    if (!combination.isValid()) {
        PEMO_LOG(3, "checkParaVaild error");
        respond(std::string(), replyTo<CombinationPackage_Response>(combination, false), 6, 7, 255);
        return kInvalid;
    }
    int result = kOk;
    for (const ProtolData_Request& element : combination.m_listDataRequest) {
        auto copy = std::make_shared<ProtolData_Request>(element);
        copy->bIsSubPackageOfCombination = true;
        result = request_ProtolData(copy, priority);
    }
    for (const ProtolDataFile_Request& element : combination.m_listFileRequest) {
        auto copy = std::make_shared<ProtolDataFile_Request>(element);
        copy->bIsSubPackageOfCombination = true;
        result = request_ProtolDataFile(copy, priority);
    }
    return result;
}

void ProtoAdapter::clearClientAllRequstMsg(const std::string& clientKey)
{
    if (const std::shared_ptr<MsgSendThreadManager> manager = msgSendThreadManager())
        manager->clearClientAllRequstMsg(clientKey);
    else
        PEMO_LOG(3, "m_pMsgSendThreadManager is nullptr!");
}

void ProtoAdapter::clearClientRequestMsgByPort(const std::string& clientKey, const std::string& deviceKey)
{
    const std::shared_ptr<const TransferEnvironment> env = environment();
    const std::string port = env->deviceMap ? env->deviceMap->getPortNameByDeviceKey(deviceKey) : std::string();
    if (const std::shared_ptr<MsgSendThreadManager> manager = msgSendThreadManager())
        manager->clearClientPortRequestMsg(clientKey, port);
    else
        PEMO_LOG(3, "m_pMsgSendThreadManager is nullptr!");
}

bool ProtoAdapter::createMsgSendThread(const std::string& linkPortDesc)
{
    if (const std::shared_ptr<MsgSendThreadManager> manager = msgSendThreadManager())
        return manager->createMsgSendThread(linkPortDesc);
    PEMO_LOG(3, "m_pMsgSendThreadManager is nullptr!");
    return false;
}

bool ProtoAdapter::destroyMsgSendThread(const std::string& linkPortDesc)
{
    if (const std::shared_ptr<MsgSendThreadManager> manager = msgSendThreadManager())
        return manager->destroyMsgSendThread(linkPortDesc);
    PEMO_LOG(3, "m_pMsgSendThreadManager is nullptr!");
    return false;
}

void ProtoAdapter::dropPortByKey(const std::string& linkPortDesc)
{
    const std::shared_ptr<const TransferEnvironment> env = environment();
    const std::string deviceKey = env->deviceMap ? env->deviceMap->getDeviceKeyByPortName(linkPortDesc) : std::string();
    ClientManager::instance().removeClientKeySpecialModeByDeviceKey(deviceKey);
}

bool ProtoAdapter::isSpecialFlagSet(const std::string&, bool)
{
    return false;
}

void ProtoAdapter::testAutoReport(const std::string& linkPortDesc, const std::string& bytes)
{
    if (linkPortDesc.empty())
        return;
    if (const std::shared_ptr<MsgSendThreadManager> manager = msgSendThreadManager())
        manager->test_AutoPush(linkPortDesc, bytes);
}

bool ProtoAdapter::setHLHTEnabled(bool enabled)
{
    return ServerCfg::instance().setHLHTEnabled(enabled);
}
