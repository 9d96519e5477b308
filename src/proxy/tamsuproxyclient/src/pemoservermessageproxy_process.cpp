// PemoServerMessageProxy: the server process: start, version check, exit and watch.
#include <tamsuproxyclient/pemoservermessageproxy.h>

#include <tamsuproxyclient/rpccall.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <korvoprocessutils/processutils.h>

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

using namespace Tamsu::Proxy::Comm::Interface;

namespace {

const char kPrefix[] = " [PemoServerMessageProxy] ";
constexpr int kStartWaitMs = 60000;
constexpr int kStartSettleMs = 2000;
// How long the server's port may stay with another program before the start gives up.
constexpr int kPortTakenGiveUpMs = 3000;

} // namespace

QString PemoServerMessageProxy::runningServerVersion() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_runningServerVersion;
}

QString PemoServerMessageProxy::serverPath() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_serverPath.isEmpty() ? TamsuProxyTools::getDefaultServerPath() : m_serverPath;
}

bool PemoServerMessageProxy::isServerProcessRunning()
{
    return m_isServerProcessRunning;
}

void PemoServerMessageProxy::setServerProcessRunningStatus(bool running)
{
    m_isServerProcessRunning = running;
}

void PemoServerMessageProxy::waitProcessingEvents(int passes, bool log)
{
    for (int pass = 0; pass < passes; ++pass) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (log)
            qInfo().noquote() << kPrefix << "QCoreApplication::processEvents(10) !!! ---> " << pass;
        QThread::msleep(10);
    }
}

bool PemoServerMessageProxy::startServer(const QString &serverPathArgument)
{
    if (m_isConnectedServer) {
        qInfo().noquote() << kPrefix << "server is already started .";
        return true;
    }
    // The waits below process events: a second call from a slot would start a second
    // server.
    if (m_inStartServer) {
        qWarning().noquote() << kPrefix << "startServer is already running";
        return false;
    }
    m_inStartServer = true;
    struct Reset
    {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_inStartServer};

    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_serverPath = serverPathArgument.isEmpty() ? TamsuProxyTools::getDefaultServerPath()
                                                    : QFileInfo(serverPathArgument).absoluteFilePath();
    }
    const QString path = serverPath();
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer portTaken;
    bool startAttempted = false;
    for (;;) {
        quint64 pid = 0;
        if (TamsuProxyTools::checkProcessRunning(path, pid)) {
            if (!checkServerVersion(pid))
                return false;
            // Only the server found here is spoken to, never whatever else answers on its
            // port (another user's server, another program).
            const ServerPort port = checkServerPort(path);
            if (port != ServerPort::Taken)
                portTaken.invalidate();
            else if (!portTaken.isValid())
                portTaken.start();
            else if (portTaken.elapsed() > kPortTakenGiveUpMs) {
                setError(PROXY_SERVER_PORT_TAKEN);
                return false;
            }
            if (port == ServerPort::Ours && initCommunication()) {
                m_isConnectedServer = true;
                setError(PROXY_SUCCESS);
                if (!m_processWatch) {
                    m_processWatch = new QTimer();
                    m_processWatch->setInterval(kProcessWatchMs);
                    connect(m_processWatch, &QTimer::timeout, this, &PemoServerMessageProxy::slot_checkServerRunning);
                }
                m_processWatch->start();
                slot_checkServerRunning();
                return true;
            }
        } else if (!startAttempted) {
            if (!execStartPemoServer(path)) {
                qInfo().noquote() << kPrefix << "server start timeout .";
                return false;
            }
            startAttempted = true;
        }
        if (clock.elapsed() > kStartWaitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(100);
    }
}

bool PemoServerMessageProxy::initCommunication()
{
    if (!createListen())
        return false;
    const ClientConnectInfo info = clientConnectInfo();
    if (!ServerConnectionManager::instance().tryConnectServerProxy(info.m_strServerIp, info.m_nServerPort)) {
        setError(PROXY_CONNECT_SERVER_FAILED);
        return false;
    }
    return true;
}

bool PemoServerMessageProxy::checkServerVersion(quint64 processId)
{
    const QString path = TamsuProxyTools::getProcessFullPath(processId);
    if (path.isEmpty()) {
        qCritical().noquote() << kPrefix << "server is not running , please start a server.";
        setError(PROXY_SERVER_NOT_RUNNING);
        return false;
    }
    const QString version = TamsuProxyTools::getFileVertion(path);
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_runningServerVersion = version;
    }
    if (!TamsuProxyTools::isVaildServerVersion(version)) {
        setError(PROXY_SERVER_VERSION_INVALID);
        CallBackServerVersionComparedEvent(version, TamsuProxyTools::minimumServerVersion());
        return false;
    }
    return true;
}

bool PemoServerMessageProxy::execStartPemoServer(const QString &path)
{
    if (startProcess(path)) {
        qInfo().noquote() << kPrefix << "server start method was called ok!";
        return true;
    }
    qCritical().noquote() << kPrefix << "execStartPemoServer error!  path : " << path;
    setError(PROXY_START_SERVER_FAILED);
    return false;
}

PemoServerMessageProxy::ServerPort PemoServerMessageProxy::checkServerPort(const QString &path)
{
    const ProcessUtils utils;
    const ProcessUtils::TcpListener listener = utils.findLoopbackListener(serverPort());
    if (!listener.found)
        return ServerPort::Free;
    const QList<qint64> servers = utils.findOwnProcessesByPath(path);
    for (qint64 holder : listener.pids) {
        if (servers.contains(holder)) {
            m_serverPid = holder;
            return ServerPort::Ours;
        }
    }
    const qint64 holder = listener.pids.isEmpty() ? 0 : listener.pids.first();
    const bool samePid = m_portHolderPid.exchange(holder) == holder;
    const bool sameUser = m_portHolderUid.exchange(listener.uid) == listener.uid;
    // Logged once per holder: the start looks again every 100 ms.
    if (!samePid || !sameUser)
        qCritical().noquote() << kPrefix << "the server's port" << serverPort() << "is taken by another program: process"
                              << holder << utils.getProcessPath(holder) << "of user" << listener.uid
                              << "; it is not spoken to.";
    return ServerPort::Taken;
}

qint64 PemoServerMessageProxy::serverPortHolderPid() const
{
    return m_portHolderPid;
}

qint64 PemoServerMessageProxy::serverPortHolderUid() const
{
    return m_portHolderUid;
}

qint64 PemoServerMessageProxy::startedServerProcess() const
{
    const qint64 pid = m_startedServerPid;
    if (pid <= 0)
        return 0;
    return ProcessUtils().findOwnProcessesByPath(serverPath()).contains(pid) ? pid : 0;
}

qint64 PemoServerMessageProxy::serverProcess() const
{
    return m_serverPid;
}

bool PemoServerMessageProxy::terminateStartedServer()
{
    const qint64 pid = startedServerProcess();
    if (pid == 0)
        return false;
    qInfo().noquote() << kPrefix << "ending the server process this client started:" << pid;
    return ProcessUtils().terminateProcess(pid);
}

bool PemoServerMessageProxy::startProcess(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        qCritical().noquote() << kPrefix << "path not exist!";
        setError(PROXY_SERVER_PATH_NOT_EXIST);
        return false;
    }
    qint64 startedPid = 0;
    const bool started = TamsuProxyTools::startProcess(path, &startedPid);
    if (started)
        m_startedServerPid = startedPid;
    // Let the new process come up before the next look; events keep flowing.
    QElapsedTimer settle;
    settle.start();
    while (started && settle.elapsed() < kStartSettleMs) {
        quint64 pid = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (TamsuProxyTools::checkProcessRunning(path, pid))
            break;
        QThread::msleep(20);
    }
    return started;
}

bool PemoServerMessageProxy::exitPemoServer()
{
    ST_ExitPemoServer request;
    request.m_clientKey = clientKey();
    const std::string key = localConnectionKey();
    qInfo().noquote() << kPrefix << "exitPemoServer connectionkey : " << QString::fromStdString(key)
                      << " ClientKey :" << QString::fromStdString(request.m_clientKey) << " exitPemoServer";
    const ServerConnectionPtr connection = ServerConnectionManager::instance().findConnection(key);
    if (!connection) {
        qCritical().noquote() << kPrefix << "exitPemoServer connection error!!!";
        return false;
    }
    const RpcOutcome outcome =
        invokeRpc(*connection, [&](ProxyForServerClient &client) { client.send_ExitPemoServer_Request(request); });
    logRpcOutcome(outcome, "exitPemoServer", " connectionKey :" + key);
    if (!outcome.sent) {
        setError(PROXY_SEND_FAILED);
        qInfo().noquote() << kPrefix << "send exitPemoServer failed . disconnected !!!" << QString::fromStdString(key);
        disconnectFromServer(key, true);
    }
    // Up to about 3 s for the server to end, events flowing; done as soon as it is gone.
    const QString path = serverPath();
    for (int pass = 0; pass < 300; ++pass) {
        quint64 pid = 0;
        if (!TamsuProxyTools::checkProcessRunning(path, pid))
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return outcome.sent;
}

bool PemoServerMessageProxy::terminateProcess(const QString &executablePath, QString &path)
{
    qInfo().noquote() << kPrefix << "terminateProcess :" << executablePath << " has been called.";
    const QString target = executablePath.contains(QLatin1Char('/')) ? executablePath : serverPath();
    ProcessUtils utils;
    bool ended = false;
    // Only the processes of this user that run the server executable at its path.
    for (qint64 pid : utils.findOwnProcessesByPath(target)) {
        const QString processPath = utils.getProcessPath(pid);
        if (utils.terminateProcess(pid)) {
            path = processPath;
            ended = true;
        }
    }
    disconnectAllServerConnection();
    waitProcessingEvents(ended ? 0 : 1, false);
    return ended;
}

void PemoServerMessageProxy::slot_checkServerRunning()
{
    quint64 pid = 0;
    const bool running = TamsuProxyTools::checkProcessRunning(serverPath(), pid);
    if (running == m_isServerProcessRunning)
        return;
    setServerProcessRunningStatus(running);
    CallBackServerConnectEvent(this, EventArgs(running ? 9 : 10));
}
