#pragma once

// TamsuProxyServerResponseHandler: the reply side of the RPC interface in the server.
// - Starts and stops the RPC server (initServerProxy, uninitServerProxy).
// - Keeps one callback connection (a ProxyForClientClient) per registered client,
//   opened back to the client's own callback server (createClient) and dropped at
//   logout or when the client's connection closes (removeClient).
// - Observes the reply dispatcher: every reply arrives in update() on the dispatcher's
//   worker thread and is handed to its addressee's writer (one thread per callback
//   connection), which makes the matching ProxyForClient call; replies to one client
//   keep their order, and a blocking call to one client never holds another's. A data
//   reply to a connection with nothing under way is written by the worker itself and
//   only its answer is awaited by the writer, which the answer itself wakes. A reply
//   whose addressee has no callback connection is handled (logged) in update().
// - Forwards the look-up of a connection thread's peer address to the event handler.
//
// Locks: the table mutex guards only the client table; each connection has its own call
// mutex, held for one call. A dispatcher notifier's mutex may be held when either is
// taken, never the reverse, and nothing under them enters a dispatcher.

#include "tamsuproxyserver_global.h"
#include "tamsuproxyservereventhandler.h"

#include <tamsumsgdispatcher/iobserver.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace INTER_ST { class InterProtocolBase; class ThirdGenerationCommResponse_Data; }
namespace Tamsu {
class IDispatcher;
namespace Proxy { namespace Comm { namespace Interface { class ProxyForClientClient; } } }
}
class TamsuProxyServerEventHandler;
class ClientSlot;

class TAMSUPROXYSERVER_EXPORT TamsuProxyServerResponseHandler : public Tamsu::NOTIFY::IObserver
{
public:
    using Message = std::shared_ptr<INTER_ST::InterProtocolBase>;

    TamsuProxyServerResponseHandler();
    ~TamsuProxyServerResponseHandler() override;
    TamsuProxyServerResponseHandler(const TamsuProxyServerResponseHandler&) = delete;
    TamsuProxyServerResponseHandler& operator=(const TamsuProxyServerResponseHandler&) = delete;

    void update(std::shared_ptr<INTER_ST::InterProtocolBase> message) override;

    // True when the RPC server listens on the port (or one of the nine above it),
    // false when none could be bound. Only the low 16 bits of the port are used.
    bool initServerProxy(std::shared_ptr<Tamsu::IDispatcher> dispatcher, std::uint64_t listenPort);
    // The connection limits of the next initServerProxy.
    void setConnectionLimits(RpcConnectionLimits limits);
    void uninitServerProxy();
    // Waits until every reply handed over so far has been sent on its client's callback
    // connection (and answered or given up), or until the deadline; true when all were.
    bool waitUntilRepliesSent(std::chrono::steady_clock::time_point deadline);

    // Opens the callback connection to ip:port and keeps it under the client key; false
    // (logged) when the key is empty or the connection cannot be opened. The connection
    // attempt runs without the table mutex.
    bool createClient(const std::string& clientIp, std::uint64_t clientPort, const std::string& clientKey);
    void removeClient(const std::string& clientKey);
    // Answers a refused registration: opens a connection to ip:port for this one call,
    // sends the login response (a Register_Response) and closes it. Nothing is kept.
    // False (logged) when it cannot be delivered.
    bool answerRefusedLogin(const std::string& clientIp, std::uint64_t clientPort, const Message& reply);
    // The peer address of the connection served by that thread; unchanged before
    // initServerProxy.
    void getCleintIpOfThreadId(const std::string& threadId, std::string& clientIp) const;

private:
    using ClientPtr = std::shared_ptr<Tamsu::Proxy::Comm::Interface::ProxyForClientClient>;
    using SlotPtr = std::shared_ptr<ClientSlot>;

    SlotPtr slotOf(const std::string& clientKey);
    // The device auto-report to one client, on that client's writer.
    void sendAutoReportTo(const std::string& clientKey, const SlotPtr& slot, const Message& message);

    int getClientCount();
    void sendReplyPack(Message message);
    // A data reply to an idle connection: written here, on the dispatcher's worker, and
    // only its answer is left to the connection's writer. False when the connection is
    // busy; the reply then takes the writer's queue like any other.
    bool sendDataReplyFromWorker(const SlotPtr& slot, const Message& message);
    void logDataReplySent(const Message& message);

    // Looks the key up and makes the call under the connection's call mutex; a key
    // without an entry sends nothing. Every failure is caught and logged (logName names the call
    // in RPC failure lines, otherFailure is the line for any other exception, with one
    // %s for its text). False only after a failure that is not an RPC exception.
    template <class Call>
    bool callClient(const std::string& clientKey, const char* logName, const char* otherFailure, Call&& call);

    void send_Login_Response(Message message);
    void send_Logout_Response(Message message);
    void send_HandShake_Response(Message message);
    void send_serverConnectStatus_Response(Message message);
    void send_Reconnect_AllDevicesBegin_Response(Message message);
    void send_Reconnect_AllDevicesComplete_Response(Message message);
    void send_Reconnect_SingleDeviceBegin_Response(Message message);
    void send_Reconnect_SingleDeviceComplete_Response(Message message);
    void send_AutoReportAllDevices_Response(Message message);
    void send_ProtoDataDoing_Response(Message message);
    void send_ProtoData_Response(Message message);
    void send_ProtoDataFileDoing_Response(Message message);
    void send_ProtoDataFile_Response(Message message);
    void send_ProtoDataImageDoing_Response(Message message);
    void send_ProtoDataImage_Response(Message message);
    void send_ModifyDeviceIp_Response(Message message);
    void send_SpecialProtoDataStarOrEnd_Response(Message message);
    void send_DeviceAutoReport_Response(Message message);
    void send_CancelClientAllSend_Response(Message message);
    void send_CancelClientSendByPort_Response(Message message);
    void send_PackageCombination_Response(Message message);
    void send_MakeDeviceExclusive_Response(Message message);
    void send_EnableLocalServerHLHT_Response(Message message);

    // Kind 0 data, 1 file, 2 change-IP reply.
    void printDataInfo(const Message& message, std::uint8_t kind);
    void printTgcrdInfo(const INTER_ST::ThirdGenerationCommResponse_Data& frame);

    std::map<std::string, SlotPtr> m_ClientDec;
    std::mutex m_tableMutex;
    std::shared_ptr<TamsuProxyServerEventHandler> m_eventHandler;
    RpcConnectionLimits m_connectionLimits;
};
