#include "pemoserverclientconn/tcpconnectionclient.h"

#include "callbackdialer.h"
#include "pemoserverclientconn/iclientrequestdistributor.h"
#include "pemoserverclientconn/iservercontrol.h"

#include <pemologger/pemospdlog.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/clientmanager.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemoservercore/inter_st_responses.h>
#include <tamsumsgdispatcher/notify.h>
#include <tamsumsgdispatcher/replydispatcher.h>
#include <tamsumsgdispatcher/requestdispatcher.h>
#include <tamsuproxyserver/tamsuproxyserverresponsehandler.h>
#include <tamsuproxyserver/threadidtext.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <chrono>
#include <mutex>

using Tamsu::Proxy::Server::currentThreadIdText;

namespace {

// How long a stop waits for the replies already handed over to reach their clients.
constexpr auto kStopReplyTime = std::chrono::seconds(2);

std::string serverName()
{
    const ServerCfg& cfg = ServerCfg::instance();
    return cfg.getProgramName() + "_" + cfg.getPemoServerKey();
}

template <class Reply>
std::shared_ptr<Reply> replyTo(const INTER_ST::InterProtocolBase& request)
{
    auto reply = std::make_shared<Reply>();
    reply->packagekey_ = request.packagekey_;
    reply->proxyLabelNo = request.proxyLabelNo;
    reply->msgSourceType_ = request.msgSourceType_;
    return reply;
}

// The registration log text; the password is never part of it.
std::string registrationText(const INTER_ST::Register_Request& request)
{
    std::string text = "\xEF\xBC\x8C client_ipSet: ";
    for (const std::string& ip : request.m_clientIpSet) {
        text += ip + " ";
    }
    text += ", UserName: " + request.m_userName;
    text += ", Client_name: " + request.m_clientName;
    text += ", Client_version: " + request.m_clientVersion;
    text += ", Client_MACAddr: " + request.m_clientMACAddr;
    text += ", Client_OSName: " + request.m_clientOSName;
    return text;
}

std::string unregistrationText(const INTER_ST::UNRegister_Request& request)
{
    return request.toText() + ", UserName: " + request.m_userName + ", ClientConnectionKey: " + request.m_strConnectionKey;
}

} // namespace

std::shared_ptr<TCPConnectionClient> TCPConnectionClient::instance()
{
    static std::once_flag once;
    static std::shared_ptr<TCPConnectionClient> client;
    std::call_once(once, [] { client.reset(new TCPConnectionClient()); });
    return client;
}

TCPConnectionClient::TCPConnectionClient() = default;

TCPConnectionClient::~TCPConnectionClient() = default;

std::shared_ptr<TamsuProxyServerResponseHandler> TCPConnectionClient::responseHandler()
{
    std::lock_guard<std::mutex> lock(m_memberMutex);
    return m_pReponseHandler;
}

bool TCPConnectionClient::init()
{
    try {
        auto replyNotify = std::make_shared<Tamsu::NOTIFY::Notify>();
        auto replyDispatcher = std::make_shared<Tamsu::ReplyDispatcher>(replyNotify);
        auto requestNotify = std::make_shared<Tamsu::NOTIFY::Notify>();
        auto requestDispatcher = std::make_shared<Tamsu::RequestDispatcher>(requestNotify);
        auto handler = std::make_shared<TamsuProxyServerResponseHandler>();
        // Both observers are in place before the server listens, so no early request
        // or reply meets an empty notifier.
        requestNotify->add(shared_from_this());
        replyNotify->add(handler);
        std::uint64_t port = 0;
        RpcConnectionLimits limits;
        limits.ownsClientKey = [](const std::string& threadId) {
            std::string clientKey;
            return ClientManager::instance().getThreadIdClientKeyRelation(threadId, clientKey);
        };
        {
            std::lock_guard<std::mutex> lock(m_memberMutex);
            port = m_listenPort != 0 ? m_listenPort : ServerCfg::instance().getListenPort();
            const ServerCfg& cfg = ServerCfg::instance();
            limits.idleTimeoutMs = m_limitsSet ? m_idleTimeoutMs : cfg.getIdleConnectionTimeOut();
            limits.maxConnectionsPerPeer =
                static_cast<std::size_t>(m_limitsSet ? m_maxConnectionsPerAddress : cfg.getMaxConnectionsPerAddress());
            m_pReponseHandler = handler;
            m_replyDispatcher = replyDispatcher;
        }
        {
            std::lock_guard<std::mutex> lock(m_registrationMutex);
            if (!m_dialer) {
                m_dialer = std::make_unique<CallbackDialer>();
            }
        }
        handler->setConnectionLimits(std::move(limits));
        if (!handler->initServerProxy(requestDispatcher, port)) {
            return false;
        }
        PEMO_LOG(1, " PemoServer server proxy start ok !");
        return true;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "TCPConnectionClient::init exception:%s", e.what());
        return false;
    }
}

void TCPConnectionClient::unInit()
{
    std::unique_ptr<CallbackDialer> dialer;
    {
        std::lock_guard<std::mutex> lock(m_registrationMutex);
        dialer = std::move(m_dialer);
        m_pendingRegistrations.clear();
    }
    m_clientPeers.clear();
    dialer.reset();
    // The replies handed over before the stop (its own word to each client among them)
    // go out before the connections close, within a bounded time.
    PEMO_LOG(0, "TCPConnectionClient::unInit: waiting for the replies handed over");
    const auto deadline = std::chrono::steady_clock::now() + kStopReplyTime;
    std::shared_ptr<Tamsu::ReplyDispatcher> pending;
    {
        std::lock_guard<std::mutex> lock(m_memberMutex);
        pending = m_replyDispatcher;
    }
    if (pending && !pending->waitUntilDelivered(deadline))
        PEMO_LOG(2, "TCPConnectionClient::unInit: replies still queued at the stop are dropped");
    pending.reset();
    if (std::shared_ptr<TamsuProxyServerResponseHandler> handler = responseHandler()) {
        if (!handler->waitUntilRepliesSent(deadline))
            PEMO_LOG(2, "TCPConnectionClient::unInit: replies not sent by the stop are dropped");
        handler->uninitServerProxy();
    }
    std::shared_ptr<Tamsu::ReplyDispatcher> replyDispatcher;
    std::shared_ptr<TamsuProxyServerResponseHandler> handler;
    {
        std::lock_guard<std::mutex> lock(m_memberMutex);
        replyDispatcher = std::move(m_replyDispatcher);
        handler = std::move(m_pReponseHandler);
    }
    replyDispatcher.reset();
    handler.reset();
    PEMO_LOG(1, "TCPConnectionClient::unInit ok!");
}

void TCPConnectionClient::setPemoServerStub(const std::shared_ptr<IServerControl>& stub)
{
    std::lock_guard<std::mutex> lock(m_memberMutex);
    m_pemoServerStub = stub;
}

void TCPConnectionClient::setRequestDistributor(std::shared_ptr<IClientRequestDistributor> distributor)
{
    std::lock_guard<std::mutex> lock(m_memberMutex);
    m_distributor = std::move(distributor);
}

void TCPConnectionClient::setDeviceFinderSink(DeviceFinderSink sink)
{
    std::lock_guard<std::mutex> lock(m_memberMutex);
    m_deviceFinderSink = std::move(sink);
}

void TCPConnectionClient::setClientCredentials(const std::string& userName, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_memberMutex);
    m_requiredUserName = userName;
    m_requiredPassword = password;
}

bool TCPConnectionClient::isClientPeerLocal(const std::string& clientKey)
{
    return ClientManager::instance().isRegisteredClient(clientKey) && m_clientPeers.isPeerLocal(clientKey);
}

void TCPConnectionClient::setListenPort(std::uint64_t port)
{
    std::lock_guard<std::mutex> lock(m_memberMutex);
    m_listenPort = port;
}

void TCPConnectionClient::setConnectionLimits(std::uint64_t idleTimeoutMs, std::uint64_t maxConnectionsPerAddress)
{
    std::lock_guard<std::mutex> lock(m_memberMutex);
    m_limitsSet = true;
    m_idleTimeoutMs = idleTimeoutMs;
    m_maxConnectionsPerAddress = maxConnectionsPerAddress;
}

TCPConnectionClient::KeyOwner TCPConnectionClient::ownerOf(const std::string& clientKey, const std::string& threadId)
{
    ClientManager& registry = ClientManager::instance();
    if (!registry.isRegisteredClient(clientKey))
        return KeyOwner::Nobody;
    std::string boundKey;
    return registry.getThreadIdClientKeyRelation(threadId, boundKey) && boundKey == clientKey ? KeyOwner::ThisConnection
                                                                                                : KeyOwner::OtherConnection;
}

bool TCPConnectionClient::isClientOfThisConnection(const std::string& clientKey, const std::string& threadId)
{
    return ownerOf(clientKey, threadId) == KeyOwner::ThisConnection;
}

bool TCPConnectionClient::isRegisteredElsewhere(const std::string& clientKey, const std::string& threadId)
{
    return ownerOf(clientKey, threadId) == KeyOwner::OtherConnection;
}

void TCPConnectionClient::update(std::shared_ptr<INTER_ST::InterProtocolBase> request)
{
    if (!request) {
        PEMO_LOG(3, " !!!!!! requestPtr is nullptr !!! request aborted!!! ");
        return;
    }
    PEMO_LOG(1, "*********************** recv deal msgType = %d  proxyLabelNo = %d  clientKey = %s *******************",
             static_cast<int>(request->msgtype_), static_cast<int>(request->proxyLabelNo), request->packagekey_.c_str());

    switch (request->msgtype_) {
    case INTER_ST::MSG_REGISTER_REQUEST:
        registerServer(request);
        return;
    case INTER_ST::MSG_UNREGISTER_REQUEST:
        unRegisterServer(request);
        return;
    default:
        break;
    }

    const KeyOwner owner = ownerOf(request->packagekey_, currentThreadIdText());
    if (owner == KeyOwner::OtherConnection) {
        // Another connection's key: no reply, which would reach that client.
        PEMO_LOG(3, " clientKey [%s] was registered on another connection, request type %d refused.",
                 request->packagekey_.c_str(), static_cast<int>(request->msgtype_));
        return;
    }
    if (owner != KeyOwner::ThisConnection) {
        unAuthorizedRequestResponse(request);
        if (request->msgtype_ != INTER_ST::MSG_HANDSHAKE_REQUEST && request->msgtype_ != INTER_ST::MSG_CANCEL_CLIENT_ALL_SEND_REQUEST &&
            request->msgtype_ != INTER_ST::MSG_CANCEL_CLIENT_REQUEST_BY_PORT_REQUEST &&
            request->msgtype_ != INTER_ST::MSG_EXIT_PEMO_SERVER_REQUEST) {
            PEMO_LOG(3, "handle this request has error!");
        }
        return;
    }
    handleRegisteredRequest(request);
}

void TCPConnectionClient::handleRegisteredRequest(const Message& request)
{
    std::shared_ptr<IClientRequestDistributor> distributor;
    {
        std::lock_guard<std::mutex> lock(m_memberMutex);
        distributor = m_distributor;
    }
    switch (request->msgtype_) {
    case INTER_ST::MSG_HANDSHAKE_REQUEST: {
        auto reply = replyTo<INTER_ST::Handshake_Response>(*request);
        reply->setErrorCode(0, 1, 0);
        reply->m_strServerHandshake = static_cast<const INTER_ST::Handshake_Request&>(*request).m_handshake;
        responseToClient(std::string(), reply);
        return;
    }
    case INTER_ST::MSG_CANCEL_CLIENT_ALL_SEND_REQUEST: {
        if (distributor) {
            distributor->clearClientAllRequstMsg(request->packagekey_);
        }
        auto reply = std::make_shared<INTER_ST::CancelClientAllRequest_Response>();
        reply->packagekey_ = request->packagekey_;
        reply->setErrorCode(0, 1, 0);
        responseToClient(std::string(), reply);
        return;
    }
    case INTER_ST::MSG_CANCEL_CLIENT_REQUEST_BY_PORT_REQUEST: {
        const auto& cancel = static_cast<const INTER_ST::CancelClientRequestByPort_Request&>(*request);
        auto reply = std::make_shared<INTER_ST::CancelClientRequestByPort_Response>();
        reply->packagekey_ = request->packagekey_;
        if (cancel.isValid() && !cancel.m_strDeviceKey.empty()) {
            if (distributor) {
                distributor->clearClientRequestMsgByPort(request->packagekey_, cancel.m_strDeviceKey);
            }
            reply->setErrorCode(0, 1, 0);
        } else {
            reply->setErrorCode(5, 4, 255);
            PEMO_LOG(3, " pRequest1->deviceKey() is empty...");
        }
        responseToClient(std::string(), reply);
        return;
    }
    case INTER_ST::MSG_EXIT_PEMO_SERVER_REQUEST:
        PEMO_LOG(1, " clientKey_%s request server to exit .", request->packagekey_.c_str());
        exitServer(request);
        return;
    default:
        if (distributor) {
            distributor->distribute_ClientRequest(request, 1);
        } else {
            PEMO_LOG(3, " no request distribution, request type %d dropped.", static_cast<int>(request->msgtype_));
        }
        return;
    }
}

void TCPConnectionClient::registerServer(const Message& message)
{
    std::shared_ptr<TamsuProxyServerResponseHandler> handler = responseHandler();
    if (!handler) {
        PEMO_LOG(3, " m_pReponseHandler to connect to client proxy!!!");
        return;
    }
    const auto& request = static_cast<const INTER_ST::Register_Request&>(*message);
    const std::string threadId = currentThreadIdText();
    std::string clientIp;
    handler->getCleintIpOfThreadId(threadId, clientIp);
    PEMO_LOG(0, " -----------------------------  current register threadid is: %s . remote IP is %s , remote port is %d .",
             threadId.c_str(), clientIp.c_str(), static_cast<int>(request.m_clientPort));

    std::string userName;
    std::string password;
    {
        std::lock_guard<std::mutex> lock(m_memberMutex);
        userName = m_requiredUserName;
        password = m_requiredPassword;
    }
    if (request.m_userName != userName || request.m_password != password) {
        PEMO_LOG(3, " register refused: wrong user name or password. clientIp:%s, UserName: %s", clientIp.c_str(),
                 request.m_userName.c_str());
        refuseRegistration(message, threadId, clientIp);
        return;
    }
    // The callback goes only to the address the registration came from, never to an
    // address the client lists.
    if (clientIp.empty()) {
        PEMO_LOG(3, "get strClientIp is empty , register refused!");
        return;
    }
    const std::string clientKey = request.packagekey_;
    if (clientKey.empty()) {
        PEMO_LOG(3, " packageClient is empty. create client failed.");
        refuseRegistration(message, threadId, clientIp);
        return;
    }
    if (INTER_ST::isServerInternalClientKey(clientKey)) {
        PEMO_LOG(3, " clientKey [%s] is reserved for the server itself, register refused.", clientKey.c_str());
        refuseRegistration(message, threadId, clientIp);
        return;
    }

    std::lock_guard<std::mutex> lock(m_registrationMutex);
    if (!m_dialer) {
        PEMO_LOG(3, " m_pReponseHandler to connect to client proxy!!!");
        return;
    }
    bool pendingElsewhere = false;
    for (const auto& entry : m_pendingRegistrations) {
        pendingElsewhere = pendingElsewhere || (entry.first != threadId && entry.second.clientKey == clientKey);
    }
    if (pendingElsewhere || isRegisteredElsewhere(clientKey, threadId)) {
        PEMO_LOG(3, " clientKey [%s] is registered on another connection, register refused.", clientKey.c_str());
        refuseRegistrationLocked(message, threadId, clientIp);
        return;
    }
    // One connection owns one key: a login with another key on a connection that owns
    // (or is registering) one is refused, the first key stays as it is.
    std::string ownedKey;
    auto pendingHere = m_pendingRegistrations.find(threadId);
    if (pendingHere != m_pendingRegistrations.end()) {
        ownedKey = pendingHere->second.clientKey;
    } else {
        ClientManager::instance().getThreadIdClientKeyRelation(threadId, ownedKey);
    }
    if (!ownedKey.empty() && ownedKey != clientKey) {
        PEMO_LOG(3, " connection already owns clientKey [%s], register of clientKey [%s] refused.", ownedKey.c_str(),
                 clientKey.c_str());
        refuseRegistrationLocked(message, threadId, clientIp);
        return;
    }
    const std::uint64_t ticket = ++m_nextTicket;
    m_pendingRegistrations[threadId] = PendingRegistration{clientKey, ticket};
    const std::uint16_t port = request.m_clientPort;
    std::weak_ptr<TCPConnectionClient> weakSelf = shared_from_this();
    // Posted under the key: a newer login of the same key replaces this dial before it
    // starts, and a dial whose registration is no longer current does not start.
    m_dialer->post(clientKey, [weakSelf, handler, message, threadId, clientIp, port, clientKey, ticket] {
        auto self = weakSelf.lock();
        if (!self || !self->isRegistrationCurrent(threadId, ticket)) {
            return;
        }
        const bool connected = handler->createClient(clientIp, port, clientKey);
        self->completeRegistration(message, threadId, clientIp, ticket, connected);
    });
}

bool TCPConnectionClient::isRegistrationCurrent(const std::string& threadId, std::uint64_t ticket)
{
    std::lock_guard<std::mutex> lock(m_registrationMutex);
    auto pending = m_pendingRegistrations.find(threadId);
    return pending != m_pendingRegistrations.end() && pending->second.ticket == ticket;
}

void TCPConnectionClient::refuseRegistration(const Message& message, const std::string& threadId, const std::string& clientIp)
{
    std::lock_guard<std::mutex> lock(m_registrationMutex);
    refuseRegistrationLocked(message, threadId, clientIp);
}

void TCPConnectionClient::refuseRegistrationLocked(const Message& message, const std::string& threadId,
                                                   const std::string& clientIp)
{
    const auto& request = static_cast<const INTER_ST::Register_Request&>(*message);
    std::shared_ptr<TamsuProxyServerResponseHandler> handler = responseHandler();
    if (!m_dialer || !handler || clientIp.empty() || request.m_clientPort == 0) {
        return;
    }
    // The client waits for its login response: it gets one carrying the refusal, on a
    // connection of its own to the registering peer, so that it stops waiting at once.
    auto reply = replyTo<INTER_ST::Register_Response>(request);
    reply->m_strServerVersion = ServerCfg::instance().externalServerVersion();
    reply->m_strConnectionKey = request.m_strConnectionKey;
    reply->m_strServerName = serverName();
    reply->setErrorCode(50, 7, 255);
    const std::uint16_t port = request.m_clientPort;
    // At most one refusal per connection waits for its dial.
    m_dialer->post("refused:" + threadId, [handler, clientIp, port, reply] {
        handler->answerRefusedLogin(clientIp, port, reply);
    });
}

void TCPConnectionClient::completeRegistration(const Message& message, const std::string& threadId,
                                               const std::string& clientIp, std::uint64_t ticket, bool connected)
{
    const auto& request = static_cast<const INTER_ST::Register_Request&>(*message);
    std::shared_ptr<TamsuProxyServerResponseHandler> handler = responseHandler();
    std::lock_guard<std::mutex> lock(m_registrationMutex);
    auto pending = m_pendingRegistrations.find(threadId);
    const bool current = pending != m_pendingRegistrations.end() && pending->second.ticket == ticket;
    if (!current) {
        // The connection closed (or unregistered) while the callback was dialled; a newer
        // registration of the same connection replaces the callback itself.
        if (connected && handler && pending == m_pendingRegistrations.end() &&
            !ClientManager::instance().isRegisteredClient(request.packagekey_)) {
            handler->removeClient(request.packagekey_);
        }
        return;
    }
    m_pendingRegistrations.erase(pending);
    if (!connected) {
        std::string ipSet;
        for (const std::string& ip : request.m_clientIpSet) {
            ipSet += ip + " , ";
        }
        PEMO_LOG(3, "---error, failed to connect to client proxy . clientIpSet: %s, realClientIp:%s, port : %d ",
                 ipSet.c_str(), clientIp.c_str(), static_cast<int>(request.m_clientPort));
        return;
    }

    auto reply = replyTo<INTER_ST::Register_Response>(request);
    reply->m_strServerVersion = ServerCfg::instance().externalServerVersion();
    reply->m_strConnectionKey = request.m_strConnectionKey;
    reply->m_strServerName = serverName();
    reply->setErrorCode(0, 1, 0);

    ClientManager& registry = ClientManager::instance();
    registry.addClientKey_Registered(request.packagekey_);
    registry.addServerConnectRelation(request.packagekey_, request.m_strConnectionKey);
    registry.addThreadIdClientKeyRelation(threadId, request.packagekey_);
    m_clientPeers.bind(request.packagekey_, clientIp);

    responseToClient(std::string(), reply);
    PEMO_LOG(1, "clientIp:%s, register info = %s", clientIp.c_str(), registrationText(request).c_str());
}

void TCPConnectionClient::unRegisterServer(const Message& message)
{
    const std::string threadId = currentThreadIdText();
    std::shared_ptr<TamsuProxyServerResponseHandler> handler = responseHandler();
    if (!handler) {
        PEMO_LOG(3, " m_pReponseHandler to connect to client proxy!!!");
        return;
    }
    const auto& request = static_cast<const INTER_ST::UNRegister_Request&>(*message);
    std::string clientIp;
    handler->getCleintIpOfThreadId(threadId, clientIp);
    PEMO_LOG(1, "clientIp:%s, unRegister info = %s", clientIp.c_str(), unregistrationText(request).c_str());
    PEMO_LOG(0, " -----------------------------  current unRegister threadid is: %s . remote IP is %s .", threadId.c_str(),
             clientIp.c_str());

    const bool connectionClosed = request.msgSourceType_ == INTER_ST::MSG_SOURCE_CONNECTION_CLOSED;
    ClientManager& registry = ClientManager::instance();
    std::string clientKey = request.packagekey_;
    {
        std::lock_guard<std::mutex> lock(m_registrationMutex);
        if (!connectionClosed && isRegisteredElsewhere(clientKey, threadId)) {
            PEMO_LOG(3, " clientKey [%s] was registered on another connection, unregister refused.", clientKey.c_str());
            return;
        }
        // A registration still being dialled for this connection is dropped as well.
        auto pending = m_pendingRegistrations.find(threadId);
        if (pending != m_pendingRegistrations.end() && (connectionClosed || clientKey.empty() || pending->second.clientKey == clientKey)) {
            m_pendingRegistrations.erase(pending);
        }
        std::string boundKey;
        const bool bound = registry.getThreadIdClientKeyRelation(threadId, boundKey);
        if (clientKey.empty()) {
            if (!bound) {
                PEMO_LOG(3, " strClientKey is not found in thread!!!");
                return;
            }
            clientKey = boundKey;
        }
        registry.removeClientKey_Registered(clientKey);
        registry.removeClientKey_SpecialMode(clientKey);
        registry.removeClientKey_ExclusiveAllDevice(clientKey);
        registry.removeServerConnectRelation(clientKey);
        // A logout naming another key leaves the connection bound to its own client.
        if (boundKey == clientKey)
            registry.removeThreadIdClientKeyRelation(threadId);
        m_clientPeers.unbind(clientKey);
    }

    if (connectionClosed) {
        PEMO_LOG(2, "!!!  Invalid Unregister request, remove connection. ");
        handler->removeClient(clientKey);
        return;
    }
    auto reply = replyTo<INTER_ST::UNRegister_Response>(request);
    reply->packagekey_ = clientKey;
    reply->m_strConnectionKey = request.m_strConnectionKey;
    reply->setErrorCode(0, 1, 0);
    responseToClient(std::string(), reply);
    PEMO_LOG(1, "Unregister ,%s", unregistrationText(request).c_str());
}

void TCPConnectionClient::replyUnAuthorized(const Message& request, std::shared_ptr<INTER_ST::Pemo_Response> reply)
{
    reply->packagekey_ = request->packagekey_;
    reply->proxyLabelNo = request->proxyLabelNo;
    reply->setErrorCode(50, 7, 255);
    responseToClient(std::string(), reply);
}

void TCPConnectionClient::unAuthorizedRequestResponse(const Message& request)
{
    PEMO_LOG(3, "has a unAuthorized 's Request ...");
    switch (request->msgtype_) {
    case INTER_ST::MSG_HANDSHAKE_REQUEST: {
        auto reply = std::make_shared<INTER_ST::Handshake_Response>();
        reply->m_strServerHandshake = static_cast<const INTER_ST::Handshake_Request&>(*request).m_handshake;
        replyUnAuthorized(request, reply);
        break;
    }
    case INTER_ST::MSG_RECONNECT_ALL_DEVICE_REQUEST:
        replyUnAuthorized(request, std::make_shared<INTER_ST::ReconnectAllEquipmentComplete_Response>());
        break;
    case INTER_ST::MSG_SINGLE_RECONNECT_DEVICE_REQUEST: {
        auto reply = std::make_shared<INTER_ST::Single_ReconnectDeviceComplete_Response>();
        reply->m_strDeviceKey = static_cast<const INTER_ST::Single_ReconnectDevice_Request&>(*request).m_strDeviceKey;
        replyUnAuthorized(request, reply);
        break;
    }
    case INTER_ST::MSG_PROTOL_DATA_REQUEST:
        replyUnAuthorized(request, std::make_shared<INTER_ST::ProtolData_Response>());
        break;
    case INTER_ST::MSG_PROTOL_DATA_FILE_REQUEST:
        replyUnAuthorized(request, std::make_shared<INTER_ST::ProtolDataFile_Response>());
        break;
    case INTER_ST::MSG_SPECIAL_PROTOL_DATA_START_OR_END_REQUEST:
        replyUnAuthorized(request, std::make_shared<INTER_ST::SpecialProtolDataStartOrEnd_Response>());
        break;
    case INTER_ST::MSG_MODIFY_DEVICE_IP_REQUEST:
        replyUnAuthorized(request, std::make_shared<INTER_ST::ModifyDeviceIp_Response>());
        break;
    case INTER_ST::MSG_CANCEL_CLIENT_ALL_SEND_REQUEST:
        replyUnAuthorized(request, std::make_shared<INTER_ST::CancelClientAllRequest_Response>());
        break;
    case INTER_ST::MSG_CANCEL_CLIENT_REQUEST_BY_PORT_REQUEST:
        replyUnAuthorized(request, std::make_shared<INTER_ST::CancelClientRequestByPort_Response>());
        break;
    case INTER_ST::MSG_EXCLUSIVE_DEVICE_REQUEST:
        replyUnAuthorized(request, std::make_shared<INTER_ST::ExclusiveDevice_Response>());
        break;
    case INTER_ST::MSG_EXIT_PEMO_SERVER_REQUEST:
        break;
    default:
        PEMO_LOG(3, " Unknown message type : %d .", static_cast<int>(request->msgtype_));
        break;
    }
}

void TCPConnectionClient::exitServer(const Message&)
{
    std::shared_ptr<IServerControl> stub;
    {
        std::lock_guard<std::mutex> lock(m_memberMutex);
        stub = m_pemoServerStub.lock();
    }
    if (!stub) {
        return;
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        PEMO_LOG(3, " no application event loop, exit request ignored.");
        return;
    }
    // Stopping the server joins the RPC connection threads, this one included: it runs
    // on the main thread instead.
    std::weak_ptr<IServerControl> weakStub = stub;
    QMetaObject::invokeMethod(
        application,
        [weakStub] {
            if (std::shared_ptr<IServerControl> facade = weakStub.lock()) {
                facade->stopServer();
            }
            PemoSpdLog::getLoger().flush_log();
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

void TCPConnectionClient::responseToClient(const std::string& port, Message reply)
{
    if (!reply) {
        return;
    }
    const std::int32_t source = reply->msgSourceType_;
    if (source == INTER_ST::MSG_SOURCE_HEARTBEAT || source == INTER_ST::MSG_SOURCE_CASCADE || source == INTER_ST::MSG_SOURCE_SORT) {
        DeviceFinderSink sink;
        {
            std::lock_guard<std::mutex> lock(m_memberMutex);
            sink = m_deviceFinderSink;
        }
        if (sink) {
            sink(port, std::move(reply));
        }
        return;
    }
    PEMO_LOG(1, "responseToClient1 push clientkey:%s,msg port = %s,type = %d,proxyLabelNo = %d", reply->packagekey_.c_str(),
             port.c_str(), static_cast<int>(reply->msgtype_), static_cast<int>(reply->proxyLabelNo));
    std::shared_ptr<Tamsu::ReplyDispatcher> dispatcher;
    {
        std::lock_guard<std::mutex> lock(m_memberMutex);
        dispatcher = m_replyDispatcher;
    }
    if (dispatcher) {
        dispatcher->pushPackage(std::move(reply));
    }
}

void TCPConnectionClient::sendServerStatusResponse(bool status)
{
    ClientManager& registry = ClientManager::instance();
    std::set<std::string> clients;
    registry.getallClients(clients);
    for (const std::string& clientKey : clients) {
        const std::string connectionKey = registry.getServerConnectRelation(clientKey);
        if (connectionKey.empty()) {
            PEMO_LOG(2, " connectionKey not found in clientServerRelationMap !!!");
            continue;
        }
        auto reply = std::make_shared<INTER_ST::ServerConnectStatus_Response>();
        reply->msgSourceType_ = 0;
        reply->proxyLabelNo = 0;
        reply->bIsSubPackageOfCombination = false;
        reply->m_connectionKey = connectionKey;
        reply->m_serverName = serverName();
        reply->m_serverVersion = ServerCfg::instance().externalServerVersion();
        reply->m_clientKey = clientKey;
        reply->m_serverStatus = status;
        responseToClient(std::string(), reply);
    }
}
