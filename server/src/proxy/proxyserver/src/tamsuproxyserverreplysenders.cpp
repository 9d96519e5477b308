// The reply senders of TamsuProxyServerResponseHandler: one per reply type, each
// filling its response structure and making the matching ProxyForClient call on the
// addressee's callback connection. They all run on the reply dispatcher's worker.

#include "tamsuproxyserver/tamsuproxyserverresponsehandler.h"

#include "tamsuproxyserver/replyconversions.h"
#include "clientslot.h"

#include <pemologger/pemospdlog.h>
#include <pemoservercore/inter_st_responses.h>
#include <pemoservercore/thirdgenerationcommrequest_data.h>

#include "ProxyForClient.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

#include <typeinfo>

using namespace Tamsu::Proxy::Server;
using Tamsu::Proxy::Comm::Interface::ProxyForClientClient;

namespace {

// The common tail of the start lines: key, label and the three results of the header.
#define START_FIELDS " packageKey[%s], ProxyLabelNo[%d], ackResults[%d],  packageResult[%d], commResult[%d] "

void logStart(int level, const char* prefix, const std::string& packageKey,
              const Tamsu::Proxy::Comm::Interface::ST_Package_Response_Header& header)
{
    PEMO_LOG(level, "%s" START_FIELDS, prefix, packageKey.c_str(), header.m_label, header.m_ackResult,
             header.m_packageResult, header.m_commResult);
}

void logOtherFailure(const char* format, const char* what)
{
    std::string text(format);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, what);
    }
    PEMO_LOG(3, "%s", text.c_str());
}

// Runs one call (or one half of it) on the client; every failure is caught and logged.
// ok tells whether the call went through; the result is false only after a failure that
// is not an RPC exception.
template <class Call>
bool guardedCall(ProxyForClientClient& client, const char* logName, const char* otherFailure, Call&& call, bool& ok)
{
    ok = false;
    try {
        call(client);
        ok = true;
    } catch (const apache::thrift::transport::TTransportException& e) {
        PEMO_LOG(3, "%s TTransportException error: %s ", logName, e.what());
    } catch (const apache::thrift::protocol::TProtocolException& e) {
        PEMO_LOG(3, "%s TProtocolException error: %s ", logName, e.what());
    } catch (const apache::thrift::TApplicationException& e) {
        PEMO_LOG(3, "%s TApplicationException error: %s ", logName, e.what());
    } catch (const apache::thrift::TException& e) {
        PEMO_LOG(3, "%s TException error: %s ", logName, e.what());
    } catch (const std::exception& e) {
        logOtherFailure(otherFailure, e.what());
        return false;
    }
    return true;
}

} // namespace

template <class Call>
bool TamsuProxyServerResponseHandler::callClient(const std::string& clientKey, const char* logName, const char* otherFailure,
                                                 Call&& call)
{
    const SlotPtr slot = slotOf(clientKey);
    if (!slot) {
        return true;
    }
    std::lock_guard<std::mutex> lock(slot->callMutex);
    bool ok = false;
    return guardedCall(*slot->client, logName, otherFailure, std::forward<Call>(call), ok);
}

namespace {
constexpr char kDataReplyCall[] = "send_ProtoData_Response";
constexpr char kDataReplyFailure[] = "send_ProtoData_Response failed , error message : %s .";
} // namespace

bool TamsuProxyServerResponseHandler::sendDataReplyFromWorker(const SlotPtr& slot, const Message& message)
{
    std::shared_ptr<Tamsu::Proxy::Comm::Interface::ST_ProtolData_Response> response;
    try {
        response = std::make_shared<Tamsu::Proxy::Comm::Interface::ST_ProtolData_Response>(toProtolDataResponse(*message));
    } catch (const std::bad_cast&) {
        PEMO_LOG(3, " reply class does not match message type : %d .", static_cast<int>(message->msgtype_));
        return true;
    }
    ProxyForClientClient& client = *slot->client;
    ClientSlot* const connection = slot.get(); // the answer half runs on its writer, which holds it
    return slot->sendFromCaller(
        [&client, response, message] {
            logReplyStart(*message);
            bool sent = false;
            guardedCall(client, kDataReplyCall, kDataReplyFailure,
                        [&](ProxyForClientClient& c) { c.send_send_ProtoData_Response(*response); }, sent);
            if (!sent)
                logReplyEnd();
            return sent;
        },
        [this, connection, &client, message](bool arrived) {
            bool answered = false;
            {
                std::lock_guard<std::mutex> lock(connection->callMutex);
                guardedCall(client, kDataReplyCall, kDataReplyFailure,
                            [arrived](ProxyForClientClient& c) {
                                // Nothing within the receive time-out ends as the socket's
                                // own timed-out receive does.
                                if (!arrived)
                                    throw apache::thrift::transport::TTransportException(
                                        apache::thrift::transport::TTransportException::TIMED_OUT, "THRIFT_EAGAIN (timed out)");
                                c.recv_send_ProtoData_Response();
                            },
                            answered);
            }
            if (answered)
                logDataReplySent(message);
            logReplyEnd();
        });
}

void TamsuProxyServerResponseHandler::logDataReplySent(const Message& message)
{
    PEMO_LOG(1, "---end! send_ProtoData_Response to client proxy end....  ProxyLabelNo : %d ", static_cast<int>(message->proxyLabelNo));
    printDataInfo(message, 0);
}

void TamsuProxyServerResponseHandler::send_Login_Response(Message message)
{
    const auto response = toRegisterResponse(*message);
    logStart(1, "send login response to client proxy start....", message->packagekey_, response.m_rspHeader);
    if (callClient(message->packagekey_, "send_Login_Response", " send_Login_Response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_Login_Response(response); })) {
        PEMO_LOG(0, "send login response to client proxy end....");
    }
}

void TamsuProxyServerResponseHandler::send_Logout_Response(Message message)
{
    const auto response = toUnRegisterResponse(*message);
    const auto& header = response.m_rspHeader;
    PEMO_LOG(1, "send Logout response to client proxy start.... packageKey[%s], proxyLabelNo[%d], ackResults[%d],  "
                "packageResult[%d], commResult[%d] ",
             message->packagekey_.c_str(), header.m_label, header.m_ackResult, header.m_packageResult, header.m_commResult);
    // The last call on this connection: only its send half, then the client goes.
    callClient(message->packagekey_, "send_send_Logout_Response", " send logout response failed , error message : %s .",
               [&](ProxyForClientClient& client) { client.send_send_Logout_Response(response); });
    removeClient(message->packagekey_);
    PEMO_LOG(0, "send Logout response to client proxy end....");
}

void TamsuProxyServerResponseHandler::send_HandShake_Response(Message message)
{
    const auto response = toHandShakeResponse(*message);
    logStart(1, "send HandShake response to client proxy start....", message->packagekey_, response.m_rspHeader);
    if (callClient(message->packagekey_, "send_HandShake_Response", " send handshake response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_HandShake_Response(response); })) {
        PEMO_LOG(0, "send HandShake response to client proxy end....");
    }
}

void TamsuProxyServerResponseHandler::send_serverConnectStatus_Response(Message message)
{
    const auto response = toServerConnectStatusResponse(*message);
    PEMO_LOG(0, "send_serverConnectStatus_Response response to client proxy start.... clientKey [%s], connectionKey [%s], "
                "serverVersion[%s] ",
             response.m_clientKey.c_str(), response.m_connectionKey.c_str(), response.m_serverVersion.c_str());
    // Sent when the server stops: only the send half.
    if (callClient(response.m_clientKey, "send_send_ServerConnectStatus_Response",
                   "send_serverConnectStatus_Response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_send_ServerConnectStatus_Response(response); })) {
        PEMO_LOG(0, "send_serverConnectStatus_Response to client proxy end....");
    }
}

void TamsuProxyServerResponseHandler::send_Reconnect_AllDevicesBegin_Response(Message message)
{
    const auto response = toReconnectAllDevicesBeginResponse(*message);
    if (callClient(message->packagekey_, "send_Reconnect_AllDevicesBegin_Response",
                   " send_Reconnect_AllDevicesBegin_Response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_Reconnect_AllDevicesBegin_Response(response); })) {
        PEMO_LOG(0, "send_Reconnect_AllDevicesBegin_Response to client proxy end....");
    }
}

void TamsuProxyServerResponseHandler::send_Reconnect_AllDevicesComplete_Response(Message message)
{
    const auto response = toReconnectAllDevicesCompleteResponse(*message);
    if (callClient(message->packagekey_, "send_Reconnect_AllDevicesComplete_Response",
                   " send all reconnect complete response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_Reconnect_AllDevicesComplete_Response(response); })) {
        PEMO_LOG(0, "send_Reconnect_AllDevicesComplete_Response  to client proxy end....");
    }
}

void TamsuProxyServerResponseHandler::send_Reconnect_SingleDeviceBegin_Response(Message message)
{
    const auto response = toReconnectSingleDeviceBeginResponse(*message);
    if (callClient(message->packagekey_, "send_Reconnect_SingleDeviceBegin_Response",
                   "send_Reconnect_SingleDeviceBegin_Response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_Reconnect_SingleDeviceBegin_Response(response); })) {
        PEMO_LOG(0, "send SingleDeviceBegin response to client proxy end....");
    }
}

void TamsuProxyServerResponseHandler::send_Reconnect_SingleDeviceComplete_Response(Message message)
{
    const auto response = toReconnectSingleDeviceCompleteResponse(*message);
    if (callClient(message->packagekey_, "send_Reconnect_SingleDeviceComplete_Response",
                   " send single reconnect complete response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_Reconnect_SingleDeviceComplete_Response(response); })) {
        PEMO_LOG(0, "send SingleDeviceComplete response to client proxy end....");
    }
}

void TamsuProxyServerResponseHandler::send_AutoReportAllDevices_Response(Message message)
{
    const auto response = toAutoReportAllDevicesResponse(*message);
    PEMO_LOG(0, "Auto Report Client Key : %s ", message->packagekey_.c_str());
    if (callClient(message->packagekey_, "send_AutoReportAllDevices_Response",
                   " send auto report to client response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_AutoReportAllDevices_Response(response); })) {
        PEMO_LOG(1, "send AutoReportAllDevices response to client proxy end! deviceCount[%d] ",
                 static_cast<int>(response.m_deviceDataList.m_list_deviceData.size()));
    }
}

void TamsuProxyServerResponseHandler::send_ProtoDataDoing_Response(Message message)
{
    const auto response = toProtolDataDoingResponse(*message);
    if (callClient(message->packagekey_, "send_ProtoDataDoing_Response",
                   " send protodata doing response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_ProtoDataDoing_Response(response); })) {
        PEMO_LOG(0, "send ProtoDataDoing response to client proxy end....  ProxyLabelNo : %d ,responseInfo process : %d ",
                 static_cast<int>(message->proxyLabelNo), static_cast<int>(response.m_process));
    }
}

void TamsuProxyServerResponseHandler::send_ProtoData_Response(Message message)
{
    const auto response = toProtolDataResponse(*message);
    // As on the worker's own send, a call that failed is not logged as sent.
    bool failed = false;
    if (callClient(message->packagekey_, kDataReplyCall, kDataReplyFailure,
                   [&](ProxyForClientClient& client) {
                       failed = true;
                       client.send_ProtoData_Response(response);
                       failed = false;
                   })
        && !failed) {
        logDataReplySent(message);
    }
}

void TamsuProxyServerResponseHandler::send_ProtoDataFileDoing_Response(Message message)
{
    const auto response = toProtolDataFileDoingResponse(*message);
    logStart(0, "send ProtoDataFileDoing response to client proxy start....", message->packagekey_, response.m_rspHeader);
    if (callClient(message->packagekey_, "send_ProtoDataFileDoing_Response",
                   " send protodata file doing response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_ProtoDataFileDoing_Response(response); })) {
        PEMO_LOG(0, "send ProtoDataFileDoing response to client proxy end.... ProxyLabelNo : %d ",
                 static_cast<int>(message->proxyLabelNo));
    }
}

void TamsuProxyServerResponseHandler::send_ProtoDataFile_Response(Message message)
{
    const auto response = toProtolDataFileResponse(*message);
    logStart(0, "send ProtoDataFile response to client proxy start....", message->packagekey_, response.m_rspHeader);
    if (callClient(message->packagekey_, "send_ProtoDataFile_Response",
                   " send protodata file response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_ProtoDataFile_Response(response); })) {
        PEMO_LOG(0, "send ProtoDataFile response to client proxy end.... ProxyLabelNo : %d ",
                 static_cast<int>(message->proxyLabelNo));
        printDataInfo(message, 1);
    }
}

void TamsuProxyServerResponseHandler::send_ProtoDataImageDoing_Response(Message message)
{
    const auto response = toProtolDataImageDoingResponse(*message);
    logStart(0, "send ProtoDataImageDoing response to client proxy start....", message->packagekey_, response.m_rspHeader);
    if (callClient(message->packagekey_, "send_ProtoDataImageDoing_Response",
                   " send protodata image doing response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_ProtoDataImageDoing_Response(response); })) {
        PEMO_LOG(0, "send ProtoDataImageDoing response to client proxy end.... ProxyLabelNo : %d ",
                 static_cast<int>(message->proxyLabelNo));
    }
}

void TamsuProxyServerResponseHandler::send_ProtoDataImage_Response(Message message)
{
    const auto response = toProtolDataImageResponse(*message);
    logStart(0, "send ProtoDataImage response to client proxy start....", message->packagekey_, response.m_rspHeader);
    if (callClient(message->packagekey_, "send_ProtoDataImage_Response",
                   " send protodata image response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_ProtoDataImage_Response(response); })) {
        PEMO_LOG(0, "send ProtoDataImage response to client proxy end.... ProxyLabelNo : %d ",
                 static_cast<int>(message->proxyLabelNo));
    }
}

void TamsuProxyServerResponseHandler::send_ModifyDeviceIp_Response(Message message)
{
    const auto response = toModifyDeviceIpResponse(*message);
    logStart(1, "send ModifyDeviceIp response to client proxy start....", message->packagekey_, response.m_rspHeader);
    if (callClient(message->packagekey_, "send_ModifyDeviceIp_Response",
                   " send_ModifyDeviceIp_Response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_ModifyDeviceIp_Response(response); })) {
        PEMO_LOG(0, "send ModifyDeviceIp response to client proxy end....");
        printDataInfo(message, 2);
    }
}

void TamsuProxyServerResponseHandler::send_SpecialProtoDataStarOrEnd_Response(Message message)
{
    const auto response = toProtolDataStartOrEndResponse(*message);
    logStart(1, "send SpecialProtoDataStarOrEnd response to client proxy start....", message->packagekey_,
             response.m_rspHeader);
    if (callClient(message->packagekey_, "send_SpecialProtoDataStarOrEnd_Response",
                   " send send_SpecialProtoDataStarOrEnd_Response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_SpecialProtoDataStarOrEnd_Response(response); })) {
        PEMO_LOG(0, "send_SpecialProtoDataStarOrEnd_Response to client proxy end....");
    }
}

void TamsuProxyServerResponseHandler::send_DeviceAutoReport_Response(Message message)
{
    // Reached only when update() found no client to hand the broadcast to.
    const auto response = toDeviceAutoReportResponse(*message);
    logStart(1, "send DeviceAutoReport response to client proxy start....", message->packagekey_, response.m_rspHeader);
    PEMO_LOG(0, "send DeviceAutoReport response to client proxy end....");
}

void TamsuProxyServerResponseHandler::sendAutoReportTo(const std::string& clientKey, const SlotPtr& slot,
                                                       const Message& message)
{
    try {
        const auto response = toDeviceAutoReportResponse(*message);
        PEMO_LOG(0, "Auto Report Client Key : %s ", clientKey.c_str());
        std::lock_guard<std::mutex> lock(slot->callMutex);
        slot->client->send_DeviceAutoReport_Response(response);
    } catch (const apache::thrift::transport::TTransportException& e) {
        PEMO_LOG(3, "send_DeviceAutoReport_Response TTransportException error: %s ", e.what());
    } catch (const apache::thrift::protocol::TProtocolException& e) {
        PEMO_LOG(3, "send_DeviceAutoReport_Response TProtocolException error: %s ", e.what());
    } catch (const apache::thrift::TApplicationException& e) {
        PEMO_LOG(3, "send_DeviceAutoReport_Response TApplicationException error: %s ", e.what());
    } catch (const apache::thrift::TException& e) {
        PEMO_LOG(3, "send_DeviceAutoReport_Response TException error: %s ", e.what());
    } catch (const std::exception& e) {
        logOtherFailure(" send auto report to client response failed , error message : %s .", e.what());
        return;
    }
    PEMO_LOG(0, "send DeviceAutoReport response to client proxy end....");
}

void TamsuProxyServerResponseHandler::send_CancelClientAllSend_Response(Message)
{
    // The client interface has no callback for it: the reply ends here.
}

void TamsuProxyServerResponseHandler::send_CancelClientSendByPort_Response(Message)
{
    // As above.
}

void TamsuProxyServerResponseHandler::send_PackageCombination_Response(Message message)
{
    const auto response = toCombinationPackageResponse(*message);
    logStart(1, "send PackageCombination response to client proxy start....", message->packagekey_, response.m_rspHeader);
    if (callClient(message->packagekey_, "send_CombinationPackage_Response",
                   " send PackageCombination response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_CombinationPackage_Response(response); })) {
        PEMO_LOG(0, "send PackageCombination response to client proxy end....");
    }
}

void TamsuProxyServerResponseHandler::send_MakeDeviceExclusive_Response(Message message)
{
    const auto response = toMakeDeviceExclusiveResponse(*message);
    logStart(0, "send_MakeDeviceExclusive_Response response to client proxy start....", message->packagekey_,
             response.m_rspHeader);
    if (callClient(message->packagekey_, "send_MakeDeviceExclusive_Response",
                   "send_MakeDeviceExclusive_Response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_MakeDeviceExclusive_Response(response); })) {
        PEMO_LOG(0, "send_MakeDeviceExclusive_Response to client proxy end....");
    }
}

void TamsuProxyServerResponseHandler::send_EnableLocalServerHLHT_Response(Message message)
{
    const auto response = toEnableLocalServerHLHTResponse(*message);
    logStart(0, "send_EnableLocalServerHLHT_Response response to client proxy start....", message->packagekey_,
             response.m_rspHeader);
    if (callClient(message->packagekey_, "send_EnableLocalServerHLHT_Response",
                   "send_EnableLocalServerHLHT_Response failed , error message : %s .",
                   [&](ProxyForClientClient& client) { client.send_EnableLocalServerHLHT_Response(response); })) {
        PEMO_LOG(0, "send_EnableLocalServerHLHT_Response to client proxy end....");
    }
}

void TamsuProxyServerResponseHandler::printDataInfo(const Message& message, std::uint8_t kind)
{
    if (!message) {
        return;
    }
    auto resultsOf = [](const INTER_ST::Pemo_Response& reply) {
        return std::make_tuple(static_cast<int>(reply.m_errorCode.m_nAckResult), static_cast<int>(reply.m_errorCode.m_PackageResults),
                               static_cast<int>(reply.m_errorCode.m_commResult),
                               reply.m_errorCode.m_strMsg.empty() ? std::string("0") : reply.m_errorCode.m_strMsg);
    };
    if (kind == 0) {
        const auto& reply = dynamic_cast<const INTER_ST::ProtolData_Response&>(*message);
        const auto [ack, package, comm, msg] = resultsOf(reply);
        PEMO_LOG(0, "------------------------------------DeviceKey: [%s], Msgtype: [%d], ProxyLabelNo: [%d], PackageKey: [%s], "
                    "MsgSourceType: [%d], ProtocolVersion: [%s], PackageReadWriteCode: [%d], ackResults: [%d], packageResult: "
                    "[%d], commResult: [%d]msg:[%s]",
                 reply.m_strDeviceKey.c_str(), static_cast<int>(reply.msgtype_), static_cast<int>(reply.proxyLabelNo),
                 reply.packagekey_.c_str(), static_cast<int>(reply.msgSourceType_), reply.m_strProtocolTag.c_str(),
                 static_cast<int>(reply.m_nPackageRWType), ack, package, comm, msg.c_str());
        printTgcrdInfo(reply.m_response);
    } else if (kind == 1) {
        const auto& reply = dynamic_cast<const INTER_ST::ProtolDataFile_Response&>(*message);
        const auto [ack, package, comm, msg] = resultsOf(reply);
        PEMO_LOG(0, "------------------------------------DeviceKey: [%s], Msgtype: [%d], ProxyLabelNo: [%d], PackageKey: [%s], "
                    "FilePath: [%s], MsgSourceType: [%d], ProtocolVersion: [%s], PackageReadWriteCode: [%d], ackResults: [%d], "
                    "packageResult: [%d], commResult: [%d]msg:[%s]",
                 reply.m_strDeviceKey.c_str(), static_cast<int>(reply.msgtype_), static_cast<int>(reply.proxyLabelNo),
                 reply.packagekey_.c_str(), reply.m_filePath.c_str(), static_cast<int>(reply.msgSourceType_),
                 reply.m_strProtocolTag.c_str(), static_cast<int>(reply.m_nPackageRWType), ack, package, comm, msg.c_str());
        printTgcrdInfo(reply.m_response);
    } else if (kind == 2) {
        const auto& reply = dynamic_cast<const INTER_ST::ModifyDeviceIp_Response&>(*message);
        const auto [ack, package, comm, msg] = resultsOf(reply);
        PEMO_LOG(0, "------------------------------------DeviceKey: [%s], Msgtype: [%d], ProxyLabelNo: [%d], PackageKey: [%s], "
                    "NewIp: [%s], MsgSourceType: [%d], ProtocolVersion: [%s], PackageReadWriteCode: [%d], ackResults: [%d], "
                    "packageResult: [%d], commResult: [%d]msg:[%s]",
                 reply.m_strDeviceKey.c_str(), static_cast<int>(reply.msgtype_), static_cast<int>(reply.proxyLabelNo),
                 reply.packagekey_.c_str(), reply.m_strNewIpAddr.c_str(), static_cast<int>(reply.msgSourceType_),
                 reply.m_strProtocolTag.c_str(), static_cast<int>(reply.m_nPackageRWType), ack, package, comm, msg.c_str());
        printTgcrdInfo(reply.m_response);
    }
}

void TamsuProxyServerResponseHandler::printTgcrdInfo(const INTER_ST::ThirdGenerationCommResponse_Data& frame)
{
    PEMO_LOG(0, "ACK: [%d], Labels: [%d], Source Address: [%x], Destination Address: [%x], Device Type: [%d], Port Address: "
                "[%x], Board Address: [%x], Register Unit Address: [%x], code: [%d], validDataLength: [%d], Data Size: "
                "[%d]------------------------------------",
             frame.ack, frame.label, frame.sourceAddress, frame.destinationAddress, frame.deviceType, frame.portAddress,
             static_cast<unsigned>(INTER_ST::littleEndianValue(frame.boardAddress, 2)),
             static_cast<unsigned>(INTER_ST::littleEndianValue(frame.registerUnitAddress, 4)), frame.code,
             static_cast<int>(frame.validDataLength), static_cast<int>(frame.data.size()));
}
