#pragma once

// PemoServerMessageProxy: the one object through which desktop code reaches the device
// server. It finds or starts the server process and checks its version, connects and
// registers with each server it uses, sends every request package as one RPC call,
// runs its own callback server and hands the replies to the packages that wait for
// them (TamsuProxyClientHandler).
//
// A package handed to a send operation belongs to its sender. It gets exactly one
// CompleteRequestEvent, success or failure, unless the send operation returns false:
// from its reply, from a cancellation (connection dropped, Initalize), or from the
// client's own deadline (the package's time-out plus a margin) when no reply comes.
// The sender deletes it only after that event or after a false send.
//
// Must be owned by a std::shared_ptr before initHandle runs. One call at a time per
// server connection; signals are emitted holding none of the client's locks.

#include <tamsuproxyclient/clientconnectinfo.h>
#include <tamsuproxyclient/localipaddrreader.h>
#include <tamsuproxyclient/serverconnectionmanager.h>
#include <tamsuproxyclient/tamsuproxyclient_global.h>

#include <tamsuproxyinterface/ipemoserverbaseproxy.h>

#include <QString>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

class TamsuProxyClientHandler;
class PackageRequestWriteIP;

namespace Tamsu { namespace Proxy { namespace Comm { namespace Interface {
class ST_Register_Response;
} } } }

class TAMSUPROXYCLIENT_EXPORT PemoServerMessageProxy : public IPemoServerBaseProxy,
                                                       public std::enable_shared_from_this<PemoServerMessageProxy>
{
    Q_OBJECT
public:
    static constexpr const char *kClientVersion = "V4.2.0.18";
    static constexpr std::uint16_t kDefaultServerPort = 18951;
    static constexpr int kRegisterWaitMs = 10000;
    // How often the process watch looks for the server process.
    static constexpr int kProcessWatchMs = 2000;

    PemoServerMessageProxy();
    // The server address and port of info (when set) name the local server instead of
    // 127.0.0.1:18951; the other fields are filled by setClientInfo.
    explicit PemoServerMessageProxy(const ClientConnectInfo &info);
    ~PemoServerMessageProxy() override;

    void initHandle();
    void setClientInfo();
    void createClientKey();

    // IPemoServerBaseProxy
    void Initalize() override;
    void Terminate() override;
    bool ConnectController(const QString &linkPortDesc) override;
    bool ConnectController() override;
    bool SendRequestReadData(PackageRequestReadData *package) override;
    bool SendRequestReadFile(PackageRequestReadFile *package) override;
    bool SendRequestReadImage(PackageRequestReadImage *package) override;
    bool SendRequestReadMemData(PackageRequestReadMemData *package) override;
    bool SendRequestWriteData(PackageRequestWriteData *package) override;
    bool SendRequestWriteFile(PackageRequestWriteFile *package) override;
    bool SendRequestWriteImage(PackageRequestWriteImage *package) override;
    bool SendRequestWriteMemData(PackageRequestWriteMemData package) override;
    bool SendCombinationRequest(PackageRequestCombination combination) override;
    bool CancelServerAllSend() override;
    bool CancelServerSend(const QString &deviceKey) override;
    bool SendStartRequestSpecialPacke(SpecialPackageRequest *package, int *sent) override;
    bool SendEndRequestSpecialPacke(SpecialPackageRequest *package, int *sent) override;
    bool Register(const QString &ignored, QString *serverVersion, const QString &clientName) override;
    bool UnRegister() override;
    bool startServer(const QString &serverPath) override;
    bool exitPemoServer() override;
    void sendPacketData(const QByteArray &bytes, int length) override;
    bool makeDeviceExclusive(const QString &deviceKey, const int &timeout, bool &exclusive) override;
    bool changebaudRate(const QString &deviceKey, const quint64 &baudRate) override;
    bool isServerProcessRunning() override;
    enum_ProxyErrorCode getErrorCode() override;

    bool SendRequestWriteIP(PackageRequestWriteIP *package);
    bool sendPingCmd(const std::string &connectionKey);
    bool sendHandShake(const std::string &connectionKey);
    bool enable_LocalServerHLHT(int timeout, bool enable);
    void removeOfflineDevice(const QString &deviceKey);

    bool isConnectedServer() const;
    // Ends the server process at the path this client starts (only processes of this
    // user); path receives the path of the ended process.
    bool terminateProcess(const QString &executablePath, QString &path);
    bool checkServerVersion(quint64 processId);
    void setServerProcessRunningStatus(bool running);
    QString runningServerVersion() const;
    // The path startServer uses (the given one, else the default).
    QString serverPath() const;
    // The server process this client started and that still runs at its path; 0 when
    // this client started none (it found one running) or it has ended.
    qint64 startedServerProcess() const;
    // The server process this client speaks to (started or found running, and seen
    // listening on the server port); 0 before the first start. Callback connections from
    // this machine's loopback are taken only from it.
    virtual qint64 serverProcess() const;
    // Ends that process; false when there is none.
    bool terminateStartedServer();
    // The program last found on the server's port in place of the server (error
    // PROXY_SERVER_PORT_TAKEN): its process id (0 when it belongs to another user and
    // cannot be seen) and its user.
    qint64 serverPortHolderPid() const;
    qint64 serverPortHolderUid() const;

    // Connections and registration.
    void insertRegistedServer(const std::string &key, bool registered);
    void removeRegistedServer(const std::string &key);
    void getRegistedOtherServerConnKeys(std::set<std::string> &keys);
    bool isLocalSerConnection(const std::string &key) const;
    bool checkIsLocalServerIP(std::string &ip);
    void getLocalAllIpAddr(std::set<std::string> &addresses);
    void disconnectFromServer(const std::string &key, bool pendingHandled);
    void disconnectServerConnection(const std::string &key);
    void disconnectAllServerConnection();
    void judgeServerConnectInfo(const std::string &serverIp);
    // A callback connection from host is accepted only when this client has a server
    // connection to that host.
    bool isTrustedServerHost(const std::string &host) const;
    // The registration reply from the server at peerHost; false when it answers no
    // registration of this client on a connection to that host.
    bool onLoginResponse(const std::string &peerHost, const Tamsu::Proxy::Comm::Interface::ST_Register_Response &reply);

    std::string clientKey() const;
    std::string localConnectionKey() const;
    ClientConnectInfo clientConnectInfo() const;
    std::uint16_t serverPort() const;
    std::shared_ptr<TamsuProxyClientHandler> clientHandler() const;

    void CallBackServerConnectEvent(void *sender, EventArgs e);

private slots:
    void slot_checkServerRunning();

private:
    friend class InstanceServer;

    void CallBackServerVersionComparedEvent(const QString &current, const QString &minimum);
    void setError(int code);

    bool createListen();
    bool initCommunication();
    bool execStartPemoServer(const QString &path);
    bool startProcess(const QString &path);
    // Who holds the server's port on 127.0.0.1: nobody yet, a server process at path of
    // this user, or another program.
    enum class ServerPort { Free, Ours, Taken };
    ServerPort checkServerPort(const QString &path);
    void waitProcessingEvents(int passes, bool log);

    ServerConnectionPtr getConnectionKey(std::string &connectionKey, const QString &deviceKey);
    ServerConnectionPtr getConnection(std::string &connectionKey, const std::string &deviceKey);
    bool sendRegisterRequest(const std::string &connectionKey);
    bool getRegisterResult(const std::string &connectionKey);
    bool isCurrentConnServerRegister(const std::string &key);
    void releaseRegisterMap();
    void releaseRegisterMapByKey(const std::string &key);
    std::uint64_t makeHandShakeSerialNum();
    void releaseClientProxyMsg();

    // One package on the road of a single-package send: pending, call, failure steps.
    template <class Request, class Call>
    bool sendPackage(PackageBase *package, const std::string &operation, const std::string &connectionKey,
                     const ServerConnectionPtr &connection, const Request &request, Call call);
    bool sendSpecial(SpecialPackageRequest *package, int *sent, bool start);
    bool sendFileLike(PackageBase *package, bool image, bool write);

    std::shared_ptr<TamsuProxyClientHandler> m_proxyClientHandler;
    std::atomic<bool> m_isConnectedServer{false};
    std::string m_strLocalConnectionKey;
    std::string m_strClientKey;
    ClientConnectInfo m_clientConnectInfo;
    mutable std::mutex m_infoMutex;
    QString m_runningServerVersion;
    std::atomic<bool> m_isAlreadyInitThrift{false};
    std::atomic<bool> m_isServerProcessRunning{false};
    std::map<std::string, bool> m_registedServerMap;
    // Keys whose registration reply is awaited, and the refusal seen for a key.
    std::set<std::string> m_registeringKeys;
    std::set<std::string> m_refusedKeys;
    std::mutex m_registedServerMutex;
    std::condition_variable m_registedServerCondition;
    LocalIpAddrReader m_localIpAddrReader;
    std::atomic<std::uint64_t> m_handShakeSerialNum{0};
    std::atomic<int> m_errorCode{PROXY_SUCCESS};
    EventArgs m_eventArgs;
    std::uint16_t m_seedServerPort = 0;
    std::string m_seedServerIp;
    QString m_serverPath;
    QTimer *m_processWatch = nullptr;
    bool m_inStartServer = false;
    std::atomic<qint64> m_startedServerPid{0};
    std::atomic<qint64> m_serverPid{0};
    std::atomic<qint64> m_portHolderPid{0};
    std::atomic<qint64> m_portHolderUid{-1};
};

// Holder of the process-wide client.
class TAMSUPROXYCLIENT_EXPORT InstanceServer : public QObject
{
    Q_OBJECT
public:
    static PemoServerMessageProxy *getInstance();
    static void deleteInstance();

private:
    InstanceServer() = default;
    static std::shared_ptr<PemoServerMessageProxy> m_pInstance;
};
