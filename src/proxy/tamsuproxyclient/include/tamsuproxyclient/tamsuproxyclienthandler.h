#pragma once

// TamsuProxyClientHandler: the client's side of the ProxyForClient service and the list
// of packages that wait for a reply.
//
// Pending packages are kept by serial number together with the connection key of the
// server they went to. A reply completes a package only when it carries the package's
// serial number and arrives on a callback connection from that server's host; anything
// else is logged and dropped. Callback connections are accepted only from hosts the
// client has a server connection to.
//
// Every update of a pending package (progress, completion, cancellation, deadline) runs
// on the handler's reply thread, one after another in arrival order, holding no lock:
// a receiver may send from its slot, and a package is never touched after its
// completion signal. A package gets its deadline from its time-out plus a margin;
// progress renews it. Read-file and read-image bytes go into a fresh file per package,
// which replaces the target only when the transfer succeeds.

#include <tamsuproxyclient/tamsuproxyclient_global.h>

#include <ProxyForClient.h>

#include <thrift/server/TServer.h>

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class PackageBase;
class PemoServerMessageProxy;

class TAMSUPROXYCLIENT_EXPORT TamsuProxyClientHandler : public QObject,
                                                        public Tamsu::Proxy::Comm::Interface::ProxyForClientIf
{
public:
    // Added to a package's own time-out before the client gives up on its reply.
    static constexpr int kCompletionMarginMs = 10000;
    // The longest sleep of the reply thread with nothing to do.
    static constexpr int kReplyWaitMs = 60000;

    explicit TamsuProxyClientHandler(std::weak_ptr<PemoServerMessageProxy> owner);
    ~TamsuProxyClientHandler() override;

    // Pending list. The package's server connection key must be set before.
    void pushSendPackage(PackageBase *package);
    // Takes the package back after a failed send, without a signal.
    void removePackage(PackageBase *package);
    void removePackage(quint64 serialNum);
    // Cancels (ack 255, comm 7, package 253) the packages sent over connectionKey.
    void removeSendPackage(const std::string &connectionKey);
    void removeAllSendPackage();
    // Initalize: cancels every pending package; their owners delete them.
    void releaseAllSendPackage();
    // Remembers the members of a combination request so that a rejection of the whole
    // combination completes them all.
    void registerCombination(int label, const std::vector<quint64> &members, const std::string &connectionKey);
    std::size_t pendingCount() const;
    bool isPending(const PackageBase *package) const;
    // Waits until the reply thread has handled everything queued so far.
    bool waitIdle(int timeoutMs);

    // Callback connection tracking.
    void setCleintIpOfThreadId(const std::string &threadId, const std::string &ip);
    void getCleintIpOfThreadId(const std::string &threadId, std::string &ip);
    void removeConnKeyMap(const std::string &threadId);
    void clearConnKeyMap();
    void clearClientInfo(const std::string &threadId);
    std::string getCurrentServerConnectionKey();
    std::string currentPeerHost();
    bool isTrustedHost(const std::string &host);
    // Whether the socket at the other end of a loopback callback connection (its end
    // peerAddress:peerPort, ours localAddress:localPort) is held by the server process
    // this client speaks to; any other local program is refused.
    bool isServerProcessPeer(const std::string &peerAddress, quint16 peerPort, const std::string &localAddress,
                             quint16 localPort);

    // Server addresses per device.
    void getServerNetcardList(const std::string &deviceKey, std::set<std::string> &out);
    void setServerNetcardListToLocalHost(const std::string &deviceKey);
    void dealDevListPackage(const Tamsu::Proxy::Comm::Interface::ST_Device_List &list);
    void updateConnectionInfo();
    void updateEquipmentInfo(const Tamsu::Proxy::Comm::Interface::ST_ReconnectSingleDeviceComplete_Response &reply);

    // ProxyForClientIf
    void ping() override;
    bool send_Login_Response(const Tamsu::Proxy::Comm::Interface::ST_Register_Response &pack) override;
    bool send_Logout_Response(const Tamsu::Proxy::Comm::Interface::ST_UnRegister_Response &pack) override;
    bool send_HandShake_Response(const Tamsu::Proxy::Comm::Interface::ST_HandShake_Response &pack) override;
    bool send_Reconnect_SingleDeviceBegin_Response(
        const Tamsu::Proxy::Comm::Interface::ST_ReconnectSingleDeviceBegin_Response &pack) override;
    bool send_Reconnect_SingleDeviceComplete_Response(
        const Tamsu::Proxy::Comm::Interface::ST_ReconnectSingleDeviceComplete_Response &pack) override;
    bool send_Reconnect_AllDevicesBegin_Response(
        const Tamsu::Proxy::Comm::Interface::ST_ReconnectAllDevicesBegin_Response &pack) override;
    bool send_Reconnect_AllDevicesComplete_Response(
        const Tamsu::Proxy::Comm::Interface::ST_ReconnectAllDevicesComplete_Response &pack) override;
    bool send_AutoReportAllDevices_Response(
        const Tamsu::Proxy::Comm::Interface::ST_AutoReportAllDevicesComplete_Response &pack) override;
    bool send_ProtoData_Response(const Tamsu::Proxy::Comm::Interface::ST_ProtolData_Response &pack) override;
    bool send_ProtoDataDoing_Response(const Tamsu::Proxy::Comm::Interface::ST_ProtolDataDoing_Response &pack) override;
    bool send_ProtoDataFile_Response(const Tamsu::Proxy::Comm::Interface::ST_ProtolDataFile_Response &pack) override;
    bool send_ProtoDataFileDoing_Response(
        const Tamsu::Proxy::Comm::Interface::ST_ProtolDataFileDoing_Response &pack) override;
    bool send_SpecialProtoDataStarOrEnd_Response(
        const Tamsu::Proxy::Comm::Interface::ST_ProtolDataStartOrEnd_Response &pack) override;
    bool send_ModifyDeviceIp_Response(const Tamsu::Proxy::Comm::Interface::ST_ModifyDeviceIp_Response &pack) override;
    bool send_DeviceAutoReport_Response(const Tamsu::Proxy::Comm::Interface::ST_DeviceAutoReport_Response &pack) override;
    bool send_CombinationPackage_Response(
        const Tamsu::Proxy::Comm::Interface::ST_CombinationPackage_Response &pack) override;
    bool send_MakeDeviceExclusive_Response(
        const Tamsu::Proxy::Comm::Interface::ST_MakeDeviceExclusive_Response &pack) override;
    bool send_EnableLocalServerHLHT_Response(
        const Tamsu::Proxy::Comm::Interface::ST_EnableLocalServerHLHT_Response &pack) override;
    bool send_ServerConnectStatus_Response(
        const Tamsu::Proxy::Comm::Interface::ST_ServerConnectStatus_Response &pack) override;
    bool send_ProtoDataImage_Response(const Tamsu::Proxy::Comm::Interface::ST_ProtolDataImage_Response &pack) override;
    bool send_ProtoDataImageDoing_Response(
        const Tamsu::Proxy::Comm::Interface::ST_ProtolDataImageDoing_Response &pack) override;

    // Result texts of a response header's fields.
    static QString ackText(int ack);
    static QString commText(int comm);
    static QString packageResultText(int result);
    static QString getResultLine(const Tamsu::Proxy::Comm::Interface::ST_Package_Response_Header &header);

private:
    struct TransferSink;
    struct PendingEntry
    {
        PackageBase *package = nullptr;
        std::string connectionKey;
        std::string host;
        int timeoutMs = 0;
        std::chrono::steady_clock::time_point deadline;
        std::shared_ptr<TransferSink> sink;
        quint64 serial = 0;       // the key it is pending under
        bool finalQueued = false; // its final reply waits on the reply thread
    };
    using PendingMap = std::multimap<quint64, PendingEntry>;
    using Apply = std::function<void(PendingEntry &)>;

    // Queues work for the reply thread.
    void post(std::function<void()> work);
    // Looks the package of serial up on host (under the list lock) and queues apply for
    // the reply thread; a final reply takes the package off the list. False when
    // nothing pending matches.
    bool dispatchReply(quint64 serial, const std::string &host, bool final, const char *what, Apply apply);
    void applyEntry(PendingEntry entry, bool final, const Apply &apply, bool onList = false);
    void cancelEntries(std::vector<PendingEntry> entries, int comm, int packageResult, int ack, const QString &message);
    // Empties the list and cancels every package of it with the cancellation triple.
    void cancelAllPending(const QString &message);
    void runThread();
    void sweepDeadlines();
    bool trustedCaller(const char *what);
    std::shared_ptr<PemoServerMessageProxy> owner(const char *what = nullptr);

    PendingMap m_sendPackageList;
    mutable std::mutex m_sendListMutex;
    std::condition_variable m_appliedCondition;
    const PackageBase *m_applying = nullptr;
    // Packages taken off the list to be cancelled or timed out, until the reply thread
    // has applied that: their owner must not delete them before.
    std::multiset<const PackageBase *> m_claimed;
    std::map<int, std::pair<std::vector<quint64>, std::string>> m_combinations;

    std::deque<std::function<void()>> m_replyWork;
    std::mutex m_replyListMutex;
    std::condition_variable m_replyCondition;
    std::condition_variable m_idleCondition;
    bool m_replyBusy = false;
    bool m_wake = false;
    std::atomic<bool> m_isRunning{true};
    std::chrono::steady_clock::time_point m_lastSweep;

    std::weak_ptr<PemoServerMessageProxy> m_serverMessageProxy;
    std::map<std::string, std::set<std::string>> m_serverNetcardListMap;
    std::mutex m_serverNetcardListMutex;
    std::recursive_mutex m_threadidServerIpMutex;
    std::map<std::string, std::string> m_threadidServerIpMap;

    std::thread m_replyThread;
};

// Records which server sits behind each callback connection, and closes connections
// from hosts the client has no server connection to and, on loopback, those whose
// other end is not held by the server process (any local program can reach the port).
class TAMSUPROXYCLIENT_EXPORT TamsuProxyClientEventHandler : public apache::thrift::server::TServerEventHandler
{
public:
    explicit TamsuProxyClientEventHandler(std::weak_ptr<TamsuProxyClientHandler> handler);
    void preServe() override {}
    void *createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                        std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void deleteContext(void *context, std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                       std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void processContext(void *, std::shared_ptr<apache::thrift::transport::TTransport>) override {}

    // The numeric peer address of a connection's protocol (buffered transport over a
    // socket); empty for any other stack.
    static std::string peerAddress(const std::shared_ptr<apache::thrift::protocol::TProtocol> &input);
    static bool isLoopback(const std::string &address);

private:
    std::weak_ptr<TamsuProxyClientHandler> m_handler;
};
