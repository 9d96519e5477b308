#include "tamsuproxyserver/tamsuproxyservereventhandler.h"

#include "tamsuproxyserver/tamsuproxyserverrequesthandler.h"
#include "tamsuproxyserver/threadidtext.h"

#include <pemologger/pemospdlog.h>
#include <pemoservercore/inter_st_requests.h>

#include <tamsuproxycomminterface/rpcsocket.h>

#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <pthread.h>
#include <sys/socket.h>

#include <algorithm>

namespace {

std::shared_ptr<apache::thrift::transport::TSocket> socketOf(const std::shared_ptr<apache::thrift::transport::TTransport>& transport)
{
    auto buffered = std::dynamic_pointer_cast<apache::thrift::transport::TBufferedTransport>(transport);
    return buffered ? std::dynamic_pointer_cast<apache::thrift::transport::TSocket>(buffered->getUnderlyingTransport())
                    : std::dynamic_pointer_cast<apache::thrift::transport::TSocket>(transport);
}

std::shared_ptr<apache::thrift::transport::TSocket> socketOf(const std::shared_ptr<apache::thrift::protocol::TProtocol>& input)
{
    return input ? socketOf(input->getTransport()) : nullptr;
}

std::string peerAddressOf(const std::shared_ptr<apache::thrift::protocol::TProtocol>& input)
{
    auto socket = socketOf(input);
    return socket ? socket->getPeerAddress() : std::string();
}

} // namespace

TamsuProxyServerEventHandler::TamsuProxyServerEventHandler(std::shared_ptr<TamsuProxyServerRequestHandler> requestHandler,
                                                           RpcConnectionLimits limits)
    : m_requestHandler(std::move(requestHandler)), m_limits(std::move(limits))
{
}

TamsuProxyServerEventHandler::~TamsuProxyServerEventHandler() = default;

void* TamsuProxyServerEventHandler::createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                                                  std::shared_ptr<apache::thrift::protocol::TProtocol>)
{
    pthread_setname_np(pthread_self(), "rpc-conn");
    const std::string peer = peerAddressOf(input);
    const std::string threadId = Tamsu::Proxy::Server::currentThreadIdText();
    // The connection's own state: only its thread reads and writes it.
    auto* connection = new Connection;
    connection->threadId = threadId;
    std::size_t fromPeer = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        fromPeer = m_peerCounts[peer];
        connection->refused = m_limits.maxConnectionsPerPeer != 0 && fromPeer >= m_limits.maxConnectionsPerPeer;
        if (!connection->refused) {
            m_threadidClientIpMap[threadId] = peer;
            ++m_peerCounts[peer];
        }
    }
    if (connection->refused) {
        PEMO_LOG(3, " server proxy : connection from %s refused, it already holds %d connections .", peer.c_str(),
                 static_cast<int>(fromPeer));
        // Shutting down (not closing) lets the connection's own thread end it as any
        // other closed connection, without a message being read.
        if (auto socket = socketOf(input)) {
            ::shutdown(socket->getSocketFD(), SHUT_RDWR);
        }
        return connection;
    }
    PEMO_LOG(1, " server proxy : new client was connected .  clent ip :  %s ,threadid:  %s. ", peer.c_str(),
             threadId.c_str());
    return connection;
}

void TamsuProxyServerEventHandler::deleteContext(void* serverContext, std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                                                 std::shared_ptr<apache::thrift::protocol::TProtocol>)
{
    const std::unique_ptr<Connection> connection(static_cast<Connection*>(serverContext));
    const std::string peer = peerAddressOf(input);
    const std::string threadId = connection ? connection->threadId : Tamsu::Proxy::Server::currentThreadIdText();
    PEMO_LOG(1, " ------------deleteContext-------threadid:  %s ,ipAddr:%s . ", threadId.c_str(), peer.c_str());
    const bool refused = connection && connection->refused;
    if (!refused) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto counted = m_threadidClientIpMap.find(threadId);
        if (counted != m_threadidClientIpMap.end()) {
            auto count = m_peerCounts.find(counted->second);
            if (count != m_peerCounts.end() && --count->second == 0) {
                m_peerCounts.erase(count);
            }
            m_threadidClientIpMap.erase(counted);
        }
    }
    if (refused) {
        return;
    }
    if (connection && connection->idleWait && m_limits.idleTimeoutMs != 0 &&
        std::chrono::steady_clock::now() - connection->waitStart >= std::chrono::milliseconds(m_limits.idleTimeoutMs)) {
        PEMO_LOG(2, " server proxy : connection from %s closed, no message within %llu ms .", peer.c_str(),
                 static_cast<unsigned long long>(m_limits.idleTimeoutMs));
    }
    sendUnRegisterRequestToServer(std::string());
    PEMO_LOG(1, " server proxy: client was deleted !!!");
}

void TamsuProxyServerEventHandler::processContext(void* serverContext, std::shared_ptr<apache::thrift::transport::TTransport> transport)
{
    // Called before every wait for the next message, on the connection's own thread.
    auto* connection = static_cast<Connection*>(serverContext);
    if (!connection || connection->refused) {
        return;
    }
    const bool limited =
        m_limits.idleTimeoutMs != 0 && !(m_limits.ownsClientKey && m_limits.ownsClientKey(connection->threadId));
    connection->idleWait = limited;
    connection->waitStart = std::chrono::steady_clock::now();
    Tamsu::setReadTimeout(socketOf(transport).get(),
                          limited ? static_cast<int>(std::min<std::uint64_t>(m_limits.idleTimeoutMs, 0x7FFFFFFF)) : 0);
}

void TamsuProxyServerEventHandler::getCleintIpOfThreadId(const std::string& threadId, std::string& clientIp)
{
    std::map<std::string, std::string> table;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        table = m_threadidClientIpMap;
    }
    auto found = table.find(threadId);
    if (found != table.end()) {
        clientIp = found->second;
        return;
    }
    clientIp.clear();
    PEMO_LOG(3, "no find strThreadId: %s' clientIp!", threadId.c_str());
}

void TamsuProxyServerEventHandler::sendUnRegisterRequestToServer(const std::string& clientKey)
{
    auto message = std::make_shared<INTER_ST::UNRegister_Request>();
    message->proxyLabelNo = 0;
    message->msgSourceType_ = INTER_ST::MSG_SOURCE_CONNECTION_CLOSED;
    message->m_strConnectionKey = "unknown  clientConnectionKey";
    message->packagekey_ = clientKey;
    PEMO_LOG(3, " send unRegister request to server!!!");
    if (m_requestHandler) {
        m_requestHandler->pushRequestPackageToSendList(message);
    }
}
