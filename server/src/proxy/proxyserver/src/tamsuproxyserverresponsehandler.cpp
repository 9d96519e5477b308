#include "tamsuproxyserver/tamsuproxyserverresponsehandler.h"

#include "tamsuproxyserver/tamsuproxyservereventhandler.h"
#include "tamsuproxyserver/tamsuproxyserverprocessor.h"
#include "tamsuproxyserver/tamsuproxyserverrequesthandler.h"
#include "tamsuproxyserver/replyconversions.h"
#include "clientslot.h"

#include <pemologger/pemospdlog.h>
#include <pemoservercore/inter_st_responses.h>
#include <tamsuproxycomminterface/monitorserverlaunch.h>
#include <tamsuproxycomminterface/sequencedprotocol.h>
#include <tamsuproxycomminterface/monitorserverstate.h>

#include "ProxyForClient.h"

#include <thrift/TOutput.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TTransportException.h>

#include <typeinfo>

namespace {

// What the RPC library reports (connections that end in the middle of a message, a
// client that closed, a failed accept) goes to the server log, not to the console.
void logThriftOutput(const char* text)
{
    PEMO_LOG(2, "RPC library: %s", text ? text : "");
}

} // namespace

TamsuProxyServerResponseHandler::TamsuProxyServerResponseHandler() = default;

TamsuProxyServerResponseHandler::~TamsuProxyServerResponseHandler()
{
    PEMO_LOG(1, " ~TamsuProxyServerResponseHandler ");
    std::map<std::string, SlotPtr> clients;
    {
        std::lock_guard<std::mutex> lock(m_tableMutex);
        clients.swap(m_ClientDec);
    }
    for (auto& entry : clients)
        entry.second->stop();
    clients.clear();
    m_eventHandler.reset();
}

bool TamsuProxyServerResponseHandler::waitUntilRepliesSent(std::chrono::steady_clock::time_point deadline)
{
    std::vector<SlotPtr> slots;
    {
        std::lock_guard<std::mutex> lock(m_tableMutex);
        for (const auto& entry : m_ClientDec)
            slots.push_back(entry.second);
    }
    bool sent = true;
    for (const SlotPtr& slot : slots)
        sent = slot->waitUntilIdle(deadline) && sent;
    return sent;
}

TamsuProxyServerResponseHandler::SlotPtr TamsuProxyServerResponseHandler::slotOf(const std::string& clientKey)
{
    std::lock_guard<std::mutex> lock(m_tableMutex);
    auto found = m_ClientDec.find(clientKey);
    return found == m_ClientDec.end() ? nullptr : found->second;
}

void TamsuProxyServerResponseHandler::update(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    if (!message) {
        sendReplyPack(std::move(message));
        return;
    }
    if (message->msgtype_ == INTER_ST::MSG_DEVICE_AUTO_REPORT_RESPONSE) {
        // The one broadcast: every registered client, each on its own writer.
        std::vector<std::pair<std::string, SlotPtr>> slots;
        {
            std::lock_guard<std::mutex> lock(m_tableMutex);
            slots.assign(m_ClientDec.begin(), m_ClientDec.end());
        }
        PEMO_LOG(1, "send DeviceAutoReport response to client proxy start.... packageKey[%s], ProxyLabelNo[%d] ",
                 message->packagekey_.c_str(), static_cast<int>(message->proxyLabelNo));
        for (auto& [key, slot] : slots) {
            slot->post([this, key = key, slot = slot, message] { sendAutoReportTo(key, slot, message); });
        }
        return;
    }
    std::string addressee = message->packagekey_;
    if (message->msgtype_ == INTER_ST::MSG_SERVER_CONNECT_STATUS_RESPONSE) {
        if (const auto* status = dynamic_cast<const INTER_ST::ServerConnectStatus_Response*>(message.get()))
            addressee = status->m_clientKey;
    }
    if (SlotPtr slot = slotOf(addressee)) {
        if (message->msgtype_ == INTER_ST::MSG_PROTOL_DATA_RESPONSE && sendDataReplyFromWorker(slot, message))
            return;
        slot->post([this, message] { sendReplyPack(message); });
        return;
    }
    // No callback connection: nothing can be sent; the reply is handled (and logged)
    // here.
    sendReplyPack(std::move(message));
}

bool TamsuProxyServerResponseHandler::initServerProxy(std::shared_ptr<Tamsu::IDispatcher> dispatcher, std::uint64_t listenPort)
{
    apache::thrift::GlobalOutput.setOutputFunction(&logThriftOutput);
    try {
        auto requestHandler = std::make_shared<TamsuProxyServerRequestHandler>();
        m_eventHandler = std::make_shared<TamsuProxyServerEventHandler>(requestHandler, m_connectionLimits);
        auto processor = std::make_shared<Tamsu::Proxy::Server::Processor>(requestHandler);
        // The dispatcher is in place before the server listens, so no early call is lost.
        requestHandler->setDispatcher(std::move(dispatcher));
        ServerProxyLaunch* launcher = ServerProxyLaunch::instance();
        launcher->init(processor, m_eventHandler);
        launcher->start(static_cast<std::uint16_t>(listenPort & 0xFFFFu));
        PEMO_LOG(1, " RPC server listens on port %u", static_cast<unsigned>(launcher->listenPort()));
        return true;
    } catch (const apache::thrift::transport::TTransportException& e) {
        PEMO_LOG(3, "initServerProxy has transportException,errInfo:%s", e.what());
        return false;
    }
}

void TamsuProxyServerResponseHandler::setConnectionLimits(RpcConnectionLimits limits)
{
    m_connectionLimits = std::move(limits);
}

void TamsuProxyServerResponseHandler::uninitServerProxy()
{
    PEMO_LOG(1, "TamsuProxyServerResponseHandler::uninitServerProxy-begin...");
    ServerProxyLaunch::instance()->stop();
    ServerProxyLaunch::releaseInstance();
    PEMO_LOG(1, "TamsuProxyServerResponseHandler::uninitServerProxy-end");
}

bool TamsuProxyServerResponseHandler::createClient(const std::string& clientIp, std::uint64_t clientPort,
                                                   const std::string& clientKey)
{
    PEMO_LOG(0, " createClient  strClientIp:%s,  packageClient is : %s , m_ClientDec.size is %d .", clientIp.c_str(),
             clientKey.c_str(), getClientCount());
    // An empty key could never be addressed: refuse before dialling.
    if (clientKey.empty()) {
        PEMO_LOG(3, " packageClient is empty. create client failed.");
        return false;
    }
    auto protocol = std::make_shared<Tamsu::SequencedProtocol>(
        Tamsu::Service::MonitorServerState::createClient(clientIp, static_cast<std::uint16_t>(clientPort & 0xFFFFu)));
    auto client = std::make_shared<Tamsu::Proxy::Comm::Interface::ProxyForClientClient>(protocol);
    try {
        protocol->getTransport()->open();
    } catch (const std::exception& e) {
        PEMO_LOG(3, " proxy for client open operation error : %s ", e.what());
        return false;
    }
    if (!protocol->getTransport()->isOpen()) {
        PEMO_LOG(3, " proxy for client is not open , can not create client proxy object for server to sent message to client.");
        return false;
    }
    PEMO_LOG(0, " begin to add client proxy object from client .  packageClient is : %s . m_ClientDec.size is %d .",
             clientKey.c_str(), getClientCount());
    SlotPtr replaced;
    {
        std::lock_guard<std::mutex> lock(m_tableMutex);
        SlotPtr& slot = m_ClientDec[clientKey];
        replaced = std::move(slot);
        slot = std::make_shared<ClientSlot>(std::move(client));
    }
    // The replaced client's writer ends and its connection closes here, outside the lock.
    if (replaced)
        replaced->stop();
    replaced.reset();
    return true;
}

void TamsuProxyServerResponseHandler::removeClient(const std::string& clientKey)
{
    SlotPtr slot;
    {
        std::lock_guard<std::mutex> lock(m_tableMutex);
        auto found = m_ClientDec.find(clientKey);
        if (found == m_ClientDec.end()) {
            return;
        }
        slot = std::move(found->second);
        m_ClientDec.erase(found);
    }
    // Its writer ends after the call it makes (at once when this is that writer).
    slot->stop();
    {
        std::lock_guard<std::mutex> lock(slot->callMutex);
        try {
            auto transport = slot->client->getInputProtocol()->getTransport();
            if (transport->isOpen()) {
                transport->close();
            }
        } catch (const std::exception& e) {
            PEMO_LOG(3, " removeClient failed , transport close failed ,errMsg:%s", e.what());
        }
    }
    PEMO_LOG(0, " begin to erease client proxy object from client .  packageClient is : %s .", clientKey.c_str());
}

bool TamsuProxyServerResponseHandler::answerRefusedLogin(const std::string& clientIp, std::uint64_t clientPort,
                                                         const Message& reply)
{
    if (!reply) {
        return false;
    }
    try {
        const auto response = Tamsu::Proxy::Server::toRegisterResponse(*reply);
        // One call on a connection of its own: no earlier answer can come on it.
        auto protocol = Tamsu::Service::MonitorServerState::createClient(clientIp, static_cast<std::uint16_t>(clientPort & 0xFFFFu));
        Tamsu::Proxy::Comm::Interface::ProxyForClientClient client(protocol);
        protocol->getTransport()->open();
        client.send_Login_Response(response);
        protocol->getTransport()->close();
        PEMO_LOG(1, " refused login answered to %s:%d , packageKey[%s] .", clientIp.c_str(), static_cast<int>(clientPort),
                 reply->packagekey_.c_str());
        return true;
    } catch (const std::exception& e) {
        PEMO_LOG(3, " refused login of packageKey[%s] could not be answered to %s:%d : %s", reply->packagekey_.c_str(),
                 clientIp.c_str(), static_cast<int>(clientPort), e.what());
        return false;
    }
}

void TamsuProxyServerResponseHandler::getCleintIpOfThreadId(const std::string& threadId, std::string& clientIp) const
{
    if (m_eventHandler) {
        m_eventHandler->getCleintIpOfThreadId(threadId, clientIp);
    }
}

int TamsuProxyServerResponseHandler::getClientCount()
{
    std::lock_guard<std::mutex> lock(m_tableMutex);
    return static_cast<int>(m_ClientDec.size());
}

void TamsuProxyServerResponseHandler::sendReplyPack(Message message)
{
    if (!message) {
        PEMO_LOG(3, " reply msg is null or client's packageClient is empty . ");
        return;
    }
    logReplyStart(*message);
    try {
        switch (message->msgtype_) {
        case INTER_ST::MSG_REGISTER_RESPONSE: send_Login_Response(message); break;
        case INTER_ST::MSG_UNREGISTER_RESPONSE: send_Logout_Response(message); break;
        case INTER_ST::MSG_HANDSHAKE_RESPONSE: send_HandShake_Response(message); break;
        case INTER_ST::MSG_SERVER_CONNECT_STATUS_RESPONSE: send_serverConnectStatus_Response(message); break;
        case INTER_ST::MSG_RECONNECT_ALL_DEVICE_BEGIN_RESPONSE: send_Reconnect_AllDevicesBegin_Response(message); break;
        case INTER_ST::MSG_RECONNECT_ALL_EQUIPMENT_COMPLETE_RESPONSE: send_Reconnect_AllDevicesComplete_Response(message); break;
        case INTER_ST::MSG_SINGLE_RECONNECT_DEVICE_BEGIN_RESPONSE: send_Reconnect_SingleDeviceBegin_Response(message); break;
        case INTER_ST::MSG_SINGLE_RECONNECT_DEVICE_COMPLETE_RESPONSE: send_Reconnect_SingleDeviceComplete_Response(message); break;
        case INTER_ST::MSG_AUTO_PUSH_CHANGE_DEVICE_LIST_RESPONSE: send_AutoReportAllDevices_Response(message); break;
        case INTER_ST::MSG_PROTOL_DATA_DOING_RESPONSE: send_ProtoDataDoing_Response(message); break;
        case INTER_ST::MSG_PROTOL_DATA_RESPONSE: send_ProtoData_Response(message); break;
        case INTER_ST::MSG_PROTOL_DATA_FILE_DOING_RESPONSE: send_ProtoDataFileDoing_Response(message); break;
        case INTER_ST::MSG_PROTOL_DATA_FILE_RESPONSE: send_ProtoDataFile_Response(message); break;
        case INTER_ST::MSG_PROTOL_DATA_IMAGE_DOING_RESPONSE: send_ProtoDataImageDoing_Response(message); break;
        case INTER_ST::MSG_PROTOL_DATA_IMAGE_RESPONSE: send_ProtoDataImage_Response(message); break;
        case INTER_ST::MSG_MODIFY_BAUD_RATE_RESPONSE:
        case INTER_ST::MSG_MODIFY_DEVICE_IP_RESPONSE: send_ModifyDeviceIp_Response(message); break;
        case INTER_ST::MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE: send_SpecialProtoDataStarOrEnd_Response(message); break;
        case INTER_ST::MSG_DEVICE_AUTO_REPORT_RESPONSE: send_DeviceAutoReport_Response(message); break;
        case INTER_ST::MSG_CANCEL_CLIENT_ALL_REQUEST_RESPONSE: send_CancelClientAllSend_Response(message); break;
        case INTER_ST::MSG_CANCEL_CLIENT_REQUEST_BY_PORT_RESPONSE: send_CancelClientSendByPort_Response(message); break;
        case INTER_ST::MSG_COMBINATION_PACKAGE_RESPONSE: send_PackageCombination_Response(message); break;
        case INTER_ST::MSG_EXCLUSIVE_DEVICE_RESPONSE: send_MakeDeviceExclusive_Response(message); break;
        case INTER_ST::MSG_ENABLED_LOCAL_SERVER_HLHT_RESPONSE: send_EnableLocalServerHLHT_Response(message); break;
        default:
            PEMO_LOG(3, " Unknown message type : %d .", static_cast<int>(message->msgtype_));
            break;
        }
    } catch (const std::bad_cast&) {
        // A reply built with another class than its type code names is not read at all.
        PEMO_LOG(3, " reply class does not match message type : %d .", static_cast<int>(message->msgtype_));
    }
    logReplyEnd();
}

void logReplyStart(const INTER_ST::InterProtocolBase& message)
{
    PEMO_LOG(0, " send response data to client , msgType : %d , ProxyLabelNo : %d ", static_cast<int>(message.msgtype_),
             static_cast<int>(message.proxyLabelNo));
}

void logReplyEnd()
{
    PEMO_LOG(0, "************************************ msg deal complete *****************************************\n");
}
