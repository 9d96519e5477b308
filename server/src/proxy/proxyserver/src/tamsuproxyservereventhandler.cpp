#include "tamsuproxyserver/tamsuproxyservereventhandler.h"

#include "tamsuproxyserver/tamsuproxyserverrequesthandler.h"
#include "tamsuproxyserver/threadidtext.h"

#include <pemologger/pemospdlog.h>
#include <pemoservercore/inter_st_requests.h>

#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

namespace {

std::string peerAddressOf(const std::shared_ptr<apache::thrift::protocol::TProtocol>& input)
{
    if (!input) {
        return {};
    }
    auto buffered = std::dynamic_pointer_cast<apache::thrift::transport::TBufferedTransport>(input->getTransport());
    auto socket = buffered
        ? std::dynamic_pointer_cast<apache::thrift::transport::TSocket>(buffered->getUnderlyingTransport())
        : std::dynamic_pointer_cast<apache::thrift::transport::TSocket>(input->getTransport());
    return socket ? socket->getPeerAddress() : std::string();
}

} // namespace

TamsuProxyServerEventHandler::TamsuProxyServerEventHandler(std::shared_ptr<TamsuProxyServerRequestHandler> requestHandler)
    : m_requestHandler(std::move(requestHandler))
{
}

TamsuProxyServerEventHandler::~TamsuProxyServerEventHandler() = default;

void* TamsuProxyServerEventHandler::createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                                                  std::shared_ptr<apache::thrift::protocol::TProtocol>)
{
    const std::string peer = peerAddressOf(input);
    const std::string threadId = Tamsu::Proxy::Server::currentThreadIdText();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threadidClientIpMap[threadId] = peer;
    }
    PEMO_LOG(1, " server proxy : new client was connected .  clent ip :  %s ,threadid:  %s. ", peer.c_str(),
             threadId.c_str());
    return nullptr;
}

void TamsuProxyServerEventHandler::deleteContext(void*, std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                                                 std::shared_ptr<apache::thrift::protocol::TProtocol>)
{
    const std::string peer = peerAddressOf(input);
    const std::string threadId = Tamsu::Proxy::Server::currentThreadIdText();
    PEMO_LOG(1, " ------------deleteContext-------threadid:  %s ,ipAddr:%s . ", threadId.c_str(), peer.c_str());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threadidClientIpMap.erase(threadId);
    }
    sendUnRegisterRequestToServer(std::string());
    PEMO_LOG(1, " server proxy: client was deleted !!!");
}

void TamsuProxyServerEventHandler::processContext(void*, std::shared_ptr<apache::thrift::transport::TTransport>)
{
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
