// PemoServerMessageProxy: life cycle, callback server, connections and registration.
#include <tamsuproxyclient/pemoservermessageproxy.h>

#include <tamsuproxyclient/requestconversion.h>
#include <tamsuproxyclient/rpccall.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxycomminterface/monitorserverlaunch.h>
#include <tamsuproxycomminterface/monitorserverstate.h>

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QUuid>

#include <mutex>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace Tamsu::Proxy::Client;

namespace {

const char kPrefix[] = " [PemoServerMessageProxy] ";
const char kLocalAddress[] = "127.0.0.1";

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

std::once_flag g_instanceOnce;

// The client's threads log through Qt. Left to the exit handlers, they could log while
// Qt's own statics are being destroyed, so the client goes with the application object;
// should this library be unloaded first, it takes that routine back.
struct PostRoutineGuard
{
    bool added = false;
    ~PostRoutineGuard()
    {
        if (added)
            qRemovePostRoutine(&InstanceServer::deleteInstance);
    }
};
PostRoutineGuard g_postRoutine;

} // namespace

std::shared_ptr<PemoServerMessageProxy> InstanceServer::m_pInstance;

PemoServerMessageProxy *InstanceServer::getInstance()
{
    std::call_once(g_instanceOnce, [] {
        auto instance = std::make_shared<PemoServerMessageProxy>();
        instance->initHandle();
        m_pInstance = instance;
        qAddPostRoutine(&InstanceServer::deleteInstance);
        g_postRoutine.added = true;
    });
    return m_pInstance.get();
}

void InstanceServer::deleteInstance()
{
    if (m_pInstance)
        m_pInstance.reset();
}

PemoServerMessageProxy::PemoServerMessageProxy()
{
    qRegisterMetaType<EventArgs>("EventArgs");
}

PemoServerMessageProxy::PemoServerMessageProxy(const ClientConnectInfo &info) : PemoServerMessageProxy()
{
    m_seedServerIp = info.m_strServerIp;
    m_seedServerPort = info.m_nServerPort;
}

PemoServerMessageProxy::~PemoServerMessageProxy()
{
    delete m_processWatch;
    // The callback server keeps the handler alive; it must not call back into this object.
    if (m_isAlreadyInitThrift) {
        ServerProxyLaunch::instance()->stop();
        ServerProxyLaunch::releaseInstance();
    }
}

void PemoServerMessageProxy::initHandle()
{
    if (!m_proxyClientHandler)
        m_proxyClientHandler =
            std::make_shared<TamsuProxyClientHandler>(std::weak_ptr<PemoServerMessageProxy>(shared_from_this()));
    setClientInfo();
    createClientKey();
    qInfo().noquote() << kPrefix << "proxy version is : " << kClientVersion << " client key is : " << q(m_strClientKey);
}

void PemoServerMessageProxy::setClientInfo()
{
    ClientConnectInfo info;
    info.m_strClientName = "ClientProxy";
    m_localIpAddrReader.getLocalIpSet(info.m_clientIpSet);
    info.m_nListenPort = 0;
    info.m_strServerName = "KorvoServer";
    info.m_strServerIp = m_seedServerIp.empty() ? kLocalAddress : m_seedServerIp;
    info.m_nServerPort = m_seedServerPort == 0 ? kDefaultServerPort : m_seedServerPort;
    std::lock_guard<std::mutex> lock(m_infoMutex);
    if (m_isAlreadyInitThrift)
        info.m_nListenPort = m_clientConnectInfo.m_nListenPort;
    m_clientConnectInfo = info;
}

void PemoServerMessageProxy::createClientKey()
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_strClientKey = m_clientConnectInfo.m_strClientName + "_" + QUuid::createUuid().toString().toStdString();
    m_strLocalConnectionKey =
        TamsuProxyTools::createServerConnectionKey(m_clientConnectInfo.m_strServerIp, m_clientConnectInfo.m_nServerPort);
}

std::string PemoServerMessageProxy::clientKey() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_strClientKey;
}

std::string PemoServerMessageProxy::localConnectionKey() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_strLocalConnectionKey;
}

ClientConnectInfo PemoServerMessageProxy::clientConnectInfo() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_clientConnectInfo;
}

std::uint16_t PemoServerMessageProxy::serverPort() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_clientConnectInfo.m_nServerPort;
}

std::shared_ptr<TamsuProxyClientHandler> PemoServerMessageProxy::clientHandler() const
{
    return m_proxyClientHandler;
}

void PemoServerMessageProxy::setError(int code)
{
    m_errorCode = code;
}

enum_ProxyErrorCode PemoServerMessageProxy::getErrorCode()
{
    return static_cast<enum_ProxyErrorCode>(m_errorCode.load());
}

void PemoServerMessageProxy::Initalize()
{
    releaseClientProxyMsg();
}

void PemoServerMessageProxy::Terminate()
{
}

void PemoServerMessageProxy::releaseClientProxyMsg()
{
    if (m_proxyClientHandler)
        m_proxyClientHandler->releaseAllSendPackage();
}

void PemoServerMessageProxy::sendPacketData(const QByteArray &, int)
{
}

void PemoServerMessageProxy::CallBackServerConnectEvent(void *sender, EventArgs e)
{
    emit ServerConnectEvent(sender, e);
}

void PemoServerMessageProxy::CallBackServerVersionComparedEvent(const QString &current, const QString &minimum)
{
    emit signal_serverVersionCompareResult(QString(current), QString(minimum));
}

// ---------------------------------------------------------------- callback server

bool PemoServerMessageProxy::createListen()
{
    if (m_isAlreadyInitThrift) {
        qInfo().noquote() << kPrefix << "thrift listen has been already started ...";
        return true;
    }
    m_isAlreadyInitThrift = true;
    ServerProxyLaunch *launcher = ServerProxyLaunch::instance();
    try {
        auto eventHandler = std::make_shared<TamsuProxyClientEventHandler>(m_proxyClientHandler);
        auto processor = std::make_shared<ProxyForClientProcessor>(
            std::static_pointer_cast<ProxyForClientIf>(m_proxyClientHandler));
        launcher->init(processor, eventHandler);
        std::uint16_t port = 0;
        if (!TamsuProxyTools::getAvailableListenPort(port)) {
            setError(PROXY_NO_LISTEN_PORT);
            qCritical().noquote() << kPrefix << "get Available Listen Port error !!!: ";
            m_isAlreadyInitThrift = false;
            return false;
        }
        if (!launcher->start(port)) {
            setError(PROXY_LISTEN_FAILED);
            qCritical().noquote() << kPrefix << "ServerProxyLaunch start error !!! port is : " << port;
            launcher->stop();
            ServerProxyLaunch::releaseInstance();
            m_isAlreadyInitThrift = false;
            return false;
        }
        // The registration announces the port that is really bound: the server thread
        // may have moved up from the free port found above.
        const std::uint16_t bound = launcher->listenPort();
        if (bound == 0) {
            setError(PROXY_LISTEN_FAILED);
            launcher->stop();
            ServerProxyLaunch::releaseInstance();
            m_isAlreadyInitThrift = false;
            return false;
        }
        {
            std::lock_guard<std::mutex> lock(m_infoMutex);
            m_clientConnectInfo.m_nListenPort = bound;
        }
        qInfo().noquote() << kPrefix << "thrift listen is ok ... m_isAlreadyInitThrift :" << true << "port" << bound;
        return true;
    } catch (const std::exception &e) {
        qCritical().noquote() << kPrefix << "createListen  error ,errmsg:" << e.what();
        m_isAlreadyInitThrift = false;
        try {
            ServerProxyLaunch::instance()->stop();
            ServerProxyLaunch::releaseInstance();
        } catch (const std::exception &cleanup) {
            qCritical().noquote() << kPrefix << "ServerProxyLaunch destory error ,errmsg:" << cleanup.what();
        }
        setError(PROXY_LISTEN_FAILED);
        return false;
    }
}

// ---------------------------------------------------------------- registration

void PemoServerMessageProxy::insertRegistedServer(const std::string &key, bool registered)
{
    {
        std::lock_guard<std::mutex> lock(m_registedServerMutex);
        m_registedServerMap[key] = registered;
        if (!registered)
            m_refusedKeys.insert(key);
    }
    m_registedServerCondition.notify_all();
}

bool PemoServerMessageProxy::isCurrentConnServerRegister(const std::string &key)
{
    std::lock_guard<std::mutex> lock(m_registedServerMutex);
    const auto it = m_registedServerMap.find(key);
    return it != m_registedServerMap.end() && it->second;
}

void PemoServerMessageProxy::releaseRegisterMap()
{
    {
        std::lock_guard<std::mutex> lock(m_registedServerMutex);
        m_registedServerMap.clear();
    }
    qInfo().noquote() << kPrefix << "releaseRegisterMap ok!!!";
}

void PemoServerMessageProxy::releaseRegisterMapByKey(const std::string &key)
{
    {
        std::lock_guard<std::mutex> lock(m_registedServerMutex);
        m_registedServerMap.erase(key);
    }
    qInfo().noquote() << kPrefix << "releaseRegisterMapByKey ok!!!  connectionKey :" << q(key);
}

void PemoServerMessageProxy::removeRegistedServer(const std::string &key)
{
    {
        std::lock_guard<std::mutex> lock(m_registedServerMutex);
        m_registedServerMap.erase(key);
    }
    qInfo().noquote() << kPrefix << "removeRegistedServer ok!!! connectionKey : " << q(key);
}

void PemoServerMessageProxy::getRegistedOtherServerConnKeys(std::set<std::string> &keys)
{
    const std::string local = localConnectionKey();
    {
        std::lock_guard<std::mutex> lock(m_registedServerMutex);
        for (const auto &entry : m_registedServerMap) {
            if (entry.first != local)
                keys.insert(entry.first);
        }
    }
    qInfo().noquote() << kPrefix << "serverConnectionKeySet size is : " << keys.size();
}

bool PemoServerMessageProxy::onLoginResponse(const std::string &peerHost, const ST_Register_Response &reply)
{
    const std::string &key = reply.m_strConnectionKey;
    {
        std::lock_guard<std::mutex> lock(m_registedServerMutex);
        // Only an answer to a registration of ours, from the server it was sent to.
        if (TamsuProxyTools::connectionKeyHost(key) != peerHost || !m_registeringKeys.count(key)) {
            qCritical().noquote() << kPrefix << "registration answer for" << q(key) << "from" << q(peerHost)
                                  << "answers no registration of this client, ignored";
            return false;
        }
    }
    const bool registered = reply.m_rspHeader.m_ackResult == 0;
    setServerVer(q(reply.m_strServerVersion));
    setRegisted(registered);
    insertRegistedServer(key, registered);
    CallBackNotifyRegisterEvent(m_proxyClientHandler.get(), NotifyRegisterEventArgs());
    return true;
}

bool PemoServerMessageProxy::sendRegisterRequest(const std::string &connectionKey)
{
    std::set<std::string> addresses;
    getLocalAllIpAddr(addresses);
    ClientConnectInfo info;
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_clientConnectInfo.m_clientIpSet = addresses;
        info = m_clientConnectInfo;
    }
    ST_Register_Request request;
    makeRegisterRequest(clientKey(), info, connectionKey, kClientVersion, request);
    qInfo().noquote() << kPrefix << "begin Register . " << " connectionkey : " << q(connectionKey)
                      << "ProxyLabelNo:" << request.m_requstHeader.m_label;
    {
        std::lock_guard<std::mutex> lock(m_registedServerMutex);
        m_registeringKeys.insert(connectionKey);
        m_refusedKeys.erase(connectionKey);
    }
    bool sent = false;
    const ServerConnectionPtr connection = ServerConnectionManager::instance().findConnection(connectionKey);
    if (!connection) {
        qWarning().noquote() << kPrefix << "sendLoginRequest error: conn is nullptr,strConnectionKey:" << q(connectionKey);
    } else {
        const RpcOutcome outcome =
            invokeRpc(*connection, [&](ProxyForServerClient &client) { client.send_Login_Request(request); });
        logRpcOutcome(outcome, "sendLoginRequest", " connectionKey :" + connectionKey);
        sent = outcome.sent;
        if (sent)
            qInfo().noquote() << kPrefix << "register send ok!!! ";
    }
    if (!sent) {
        setError(PROXY_SEND_FAILED);
        disconnectFromServer(connectionKey, true);
    }
    return sent;
}

bool PemoServerMessageProxy::getRegisterResult(const std::string &connectionKey)
{
    const bool sent = sendRegisterRequest(connectionKey);
    std::unique_lock<std::mutex> lock(m_registedServerMutex);
    if (!sent) {
        m_registeringKeys.erase(connectionKey);
        return false;
    }
    const bool answered = m_registedServerCondition.wait_for(lock, std::chrono::milliseconds(kRegisterWaitMs), [&] {
        const auto it = m_registedServerMap.find(connectionKey);
        return (it != m_registedServerMap.end() && it->second) || m_refusedKeys.count(connectionKey) > 0;
    });
    m_registeringKeys.erase(connectionKey);
    const auto it = m_registedServerMap.find(connectionKey);
    if (answered && it != m_registedServerMap.end() && it->second) {
        qInfo().noquote() << kPrefix << " isCurrentConnServerRegister OK .";
        return true;
    }
    if (answered) {
        setError(PROXY_REGISTER_REFUSED);
        qCritical().noquote() << kPrefix << "the server refused the registration, connectionKey :" << q(connectionKey);
        return false;
    }
    setError(PROXY_REGISTER_TIMEOUT);
    qCritical().noquote() << kPrefix << "wait register response timeout[10000]ms ";
    return false;
}

// ---------------------------------------------------------------- connections

void PemoServerMessageProxy::getLocalAllIpAddr(std::set<std::string> &addresses)
{
    m_localIpAddrReader.getLocalIpSet(addresses);
}

bool PemoServerMessageProxy::isLocalSerConnection(const std::string &key) const
{
    return !key.empty() && key == localConnectionKey();
}

bool PemoServerMessageProxy::checkIsLocalServerIP(std::string &ip)
{
    std::set<std::string> local;
    getLocalAllIpAddr(local);
    if (ip == kLocalAddress || local.count(ip)) {
        ip = kLocalAddress;
        return true;
    }
    qCritical().noquote() << kPrefix << " serverIP is not in local m_clientIpSet.";
    return false;
}

bool PemoServerMessageProxy::isTrustedServerHost(const std::string &host) const
{
    return !host.empty() && ServerConnectionManager::instance().connectedHosts().count(host) > 0;
}

bool PemoServerMessageProxy::isConnectedServer() const
{
    return m_isConnectedServer && m_proxyClientHandler;
}

ServerConnectionPtr PemoServerMessageProxy::getConnectionKey(std::string &connectionKey, const QString &deviceKey)
{
    if (!m_isConnectedServer) {
        qCritical().noquote() << kPrefix << "local server not connect !!! ";
        setError(PROXY_SERVER_NOT_CONNECTED);
        return nullptr;
    }
    ServerConnectionPtr connection = getConnection(connectionKey, deviceKey.toStdString());
    if (!connection) {
        qCritical().noquote() << kPrefix << "get conenction error ,port:" << deviceKey;
        return nullptr;
    }
    if (isCurrentConnServerRegister(connectionKey))
        return connection;
    qInfo().noquote() << kPrefix << "current remote server isn't registered! try to register... Connectkey : "
                      << q(connectionKey);
    if (getRegisterResult(connectionKey))
        return connection;
    qCritical().noquote() << kPrefix << "not register or register failed.";
    return nullptr;
}

ServerConnectionPtr PemoServerMessageProxy::getConnection(std::string &connectionKey, const std::string &deviceKey)
{
    if (!m_proxyClientHandler) {
        qWarning().noquote() << kPrefix << " m_proxyClientHandler is nullptr.";
        return nullptr;
    }
    std::set<std::string> serverAddresses;
    m_proxyClientHandler->getServerNetcardList(deviceKey, serverAddresses);
    if (serverAddresses.empty()) {
        qWarning().noquote() << kPrefix << " destServer_NetcardList is empty.";
        setError(PROXY_SERVER_NETCARD_LIST_EMPTY);
        return nullptr;
    }
    std::set<std::string> local;
    getLocalAllIpAddr(local);
    const auto setClientIpSet = [this, &local] {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_clientConnectInfo.m_clientIpSet = local;
    };
    setClientIpSet();
    const std::uint16_t port = serverPort();
    ServerConnectionManager &manager = ServerConnectionManager::instance();
    // The local server first: a device announced under one of this machine's addresses
    // travels over the local connection.
    const auto localConnection = [&]() -> ServerConnectionPtr {
        bool isLocal = false;
        for (const std::string &address : serverAddresses)
            isLocal = isLocal || local.count(address) || address == kLocalAddress;
        if (!isLocal)
            return nullptr;
        const std::string key = localConnectionKey();
        ServerConnectionPtr connection = manager.isConnectionExist(key);
        if (!connection)
            connection = manager.tryConnectServerProxy(clientConnectInfo().m_strServerIp, port);
        if (connection) {
            connectionKey = key;
            m_proxyClientHandler->setServerNetcardListToLocalHost(deviceKey);
            qDebug().noquote() << kPrefix << "local connect was found !!! " << q(key);
        }
        return connection;
    };
    if (ServerConnectionPtr connection = localConnection())
        return connection;
    for (const std::string &address : serverAddresses) {
        const std::string key = TamsuProxyTools::createServerConnectionKey(address, port);
        if (ServerConnectionPtr connection = manager.isConnectionExist(key)) {
            connectionKey = key;
            qDebug().noquote() << kPrefix << "remote connect exist !!! strConnectionKey_out:" << q(key);
            return connection;
        }
    }
    // Before a new connection to a remote server, the machine's addresses are read again:
    // they may have changed since the last reading (a card that came up), and a server of
    // this machine taken for a remote one is logged in to a second time and refuses the
    // client's key.
    m_localIpAddrReader.refreshLocalIpSet(local);
    setClientIpSet();
    if (ServerConnectionPtr connection = localConnection())
        return connection;
    for (const std::string &address : serverAddresses) {
        if (ServerConnectionPtr connection = manager.tryConnectServerProxy(address, port)) {
            connectionKey = TamsuProxyTools::createServerConnectionKey(address, port);
            qDebug().noquote() << kPrefix << "remote connect was created !!! strConnectionKey_out:" << q(connectionKey);
            return connection;
        }
    }
    setError(PROXY_GET_CONNECTION_FAILED);
    qCritical().noquote() << kPrefix << "getConnection failed!!!";
    return nullptr;
}

void PemoServerMessageProxy::disconnectFromServer(const std::string &key, bool pendingHandled)
{
    qInfo().noquote() << kPrefix << "disconnectFromServer start ...  connectionKey : " << q(key);
    if (isLocalSerConnection(key)) {
        if (!pendingHandled && m_proxyClientHandler)
            m_proxyClientHandler->removeAllSendPackage();
        disconnectAllServerConnection();
    } else {
        if (!pendingHandled && m_proxyClientHandler)
            m_proxyClientHandler->removeSendPackage(key);
        disconnectServerConnection(key);
    }
}

void PemoServerMessageProxy::disconnectServerConnection(const std::string &key)
{
    ServerConnectionManager::instance().releaseConnectionMapByKey(key);
    releaseRegisterMapByKey(key);
    qInfo().noquote() << kPrefix << "disconnectServerConnection end ... connectionKey is : " << q(key);
}

void PemoServerMessageProxy::disconnectAllServerConnection()
{
    // Packages still waiting on any connection cannot be answered any more.
    if (m_proxyClientHandler)
        m_proxyClientHandler->removeAllSendPackage();
    clearEquipmentTable();
    CallBackCompleteConnectAllController(this, EventArgs(11));
    ServerConnectionManager::instance().releaseConnectionMap();
    if (m_proxyClientHandler)
        m_proxyClientHandler->clearConnKeyMap();
    releaseRegisterMap();
    setRegisted(false);
    m_isConnectedServer = false;
    CallBackServerConnectEvent(this, EventArgs(4));
    qInfo().noquote() << kPrefix << "disconnectAllServerConnection end ...";
}

void PemoServerMessageProxy::judgeServerConnectInfo(const std::string &serverIp)
{
    if (serverIp.empty()) {
        qCritical().noquote() << kPrefix << "clearServerConnectInfo : server ip is empty!!!";
        return;
    }
    std::set<std::string> local;
    getLocalAllIpAddr(local);
    if (!local.count(serverIp) && serverIp != kLocalAddress)
        return;
    // Give a server that is going down time to end, then look for its process.
    quint64 pid = 0;
    for (int pass = 0; pass < 300; ++pass) {
        if (!TamsuProxyTools::checkProcessRunning(serverPath(), pid))
            break;
        QThread::msleep(10);
    }
    if (TamsuProxyTools::checkProcessRunning(serverPath(), pid)) {
        qInfo().noquote() << kPrefix << "local server is still running! ";
        return;
    }
    const std::string key = TamsuProxyTools::createServerConnectionKey(kLocalAddress, serverPort());
    if (key.empty()) {
        qCritical().noquote() << kPrefix << "judgeServerConnectInfo : connectionKey is empty!!!";
        return;
    }
    if (m_isConnectedServer)
        disconnectFromServer(localConnectionKey(), false);
}

std::uint64_t PemoServerMessageProxy::makeHandShakeSerialNum()
{
    std::uint64_t current = m_handShakeSerialNum.load();
    std::uint64_t next;
    do {
        next = current + 1 > 10000000 ? 0 : current + 1;
    } while (!m_handShakeSerialNum.compare_exchange_weak(current, next));
    return next;
}

bool PemoServerMessageProxy::sendHandShake(const std::string &connectionKey)
{
    if (connectionKey.empty())
        return false;
    ST_HandShake_Request request;
    makeRequestHeader(static_cast<int>(makeHandShakeSerialNum()), clientKey(), 0, request.m_requstHeader);
    request.m_handshake = "handshake";
    qInfo().noquote() << "[Send]    ProxyLabelNo:" << request.m_requstHeader.m_label << " connectionkey : "
                      << q(connectionKey) << " ClientKey :" << q(clientKey()) << " sendHandShake";
    const ServerConnectionPtr connection = ServerConnectionManager::instance().findConnection(connectionKey);
    if (!connection) {
        qCritical().noquote() << kPrefix << "sendHandShake connection error!!!";
        return false;
    }
    const RpcOutcome outcome =
        invokeRpc(*connection, [&](ProxyForServerClient &client) { client.send_HandShake_Request(request); }, true);
    if (!outcome.className.empty()) {
        qCritical().noquote() << kPrefix << "sendHandShake error:" << q(outcome.what) << " connectionKey :" << q(connectionKey);
        return false;
    }
    return true;
}
