// PemoServerMessageProxy: device requests, transfers, connection-level and
// server-level requests.
#include <tamsuproxyclient/pemoservermessageproxy.h>

#include <tamsuproxyclient/requestconversion.h>
#include <tamsuproxyclient/rpccall.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestreadimage.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/packagerequestwritefile.h>
#include <tamsuproxypackage/packagerequestwriteimage.h>
#include <tamsuproxypackage/packagerequestwriteip.h>
#include <tamsuproxypackage/specialpackagerequest.h>

#include <QDebug>
#include <QFile>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace Tamsu::Proxy::Client;

namespace {

const char kPrefix[] = " [PemoServerMessageProxy] ";

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

// The whole local file from offset; false when it cannot be read.
bool readLocalFileData(const QString &path, qint64 offset, QByteArray &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "open file failed , file path is " << path;
        return false;
    }
    if (offset < 0 || offset > file.size() || !file.seek(offset))
        return false;
    out = file.readAll();
    return true;
}

} // namespace

template <class Request, class Call>
bool PemoServerMessageProxy::sendPackage(PackageBase *package, const std::string &operation,
                                         const std::string &connectionKey, const ServerConnectionPtr &connection,
                                         const Request &request, Call call)
{
    package->setServerConnectionKey(q(connectionKey));
    qInfo().noquote() << kPrefix << "[Send]    ProxyLabelNo:" << package->getSerialNum() << " deviceKey : "
                      << package->getDeviceKey() << " connectionkey : " << q(connectionKey) << " ClientKey :"
                      << q(clientKey()) << " " << q(operation) << ":";
    // Pending before the call: the answer may arrive while the call is still running.
    m_proxyClientHandler->pushSendPackage(package);
    const RpcOutcome outcome = invokeRpc(*connection, [&](ProxyForServerClient &client) { call(client, request); });
    logRpcOutcome(outcome, operation, " connectionKey :" + connectionKey);
    if (outcome.sent)
        return true;
    setError(PROXY_SEND_FAILED);
    m_proxyClientHandler->removePackage(package);
    disconnectFromServer(connectionKey, true);
    return false;
}

bool PemoServerMessageProxy::SendRequestReadData(PackageRequestReadData *package)
{
    std::string key;
    const ServerConnectionPtr connection = getConnectionKey(key, package->getDeviceKey());
    if (!connection)
        return false;
    ST_ProtolData_Request request;
    makeProtoDataRequest(clientKey(), package, request);
    return sendPackage(package, "SendRequestReadData", key, connection, request,
                       [](ProxyForServerClient &c, const ST_ProtolData_Request &r) { c.send_ProtoData_Request(r); });
}

bool PemoServerMessageProxy::SendRequestWriteData(PackageRequestWriteData *package)
{
    if (!m_isConnectedServer) {
        qCritical().noquote() << kPrefix << "server not connect";
        return false;
    }
    if (package->getPackageDataLength() <= 0) {
        qCritical().noquote() << kPrefix << "SendRequestWriteData data len error";
        return false;
    }
    std::string key;
    const ServerConnectionPtr connection = getConnectionKey(key, package->getDeviceKey());
    if (!connection)
        return false;
    ST_ProtolData_Request request;
    makeProtoDataRequest(clientKey(), package, request);
    return sendPackage(package, "SendRequestWriteData", key, connection, request,
                       [](ProxyForServerClient &c, const ST_ProtolData_Request &r) { c.send_ProtoData_Request(r); });
}

bool PemoServerMessageProxy::SendRequestWriteIP(PackageRequestWriteIP *package)
{
    if (package->getPackageDataLength() <= 0) {
        qCritical().noquote() << kPrefix << "SendRequestWriteIP data len error";
        return false;
    }
    std::string key;
    const ServerConnectionPtr connection = getConnectionKey(key, package->getDeviceKey());
    if (!connection)
        return false;
    ST_ModifyDeviceIP_Request request;
    makeModifyDeviceIPRequest(clientKey(), package, request);
    return sendPackage(package, "SendRequestWriteIP", key, connection, request,
                       [](ProxyForServerClient &c, const ST_ModifyDeviceIP_Request &r) { c.send_ModifyDeviceIp_Request(r); });
}

bool PemoServerMessageProxy::SendRequestReadMemData(PackageRequestReadMemData *)
{
    return true;
}

bool PemoServerMessageProxy::SendRequestWriteMemData(PackageRequestWriteMemData)
{
    return true;
}

bool PemoServerMessageProxy::SendCombinationRequest(PackageRequestCombination combination)
{
    const std::list<PackageBase *> members = combination.packageList();
    if (members.empty()) {
        qInfo().noquote() << kPrefix << "combination packages size is 0";
        return false;
    }
    ST_CombinationPackage_Request request;
    makeCombinationPackageRequest(clientKey(), combination, request);
    if (request.m_list_requestData.empty())
        return false;
    const std::string key = localConnectionKey();
    qInfo().noquote() << kPrefix << "[Send]    ProxyLabelNo:" << combination.getSerialNum() << " deviceKey : "
                      << combination.getDeviceKey() << " connectionkey : " << q(key) << " ClientKey :" << q(clientKey())
                      << " SendCombinationRequest";
    // Only the members that travel wait for an answer.
    std::vector<PackageBase *> sentMembers;
    std::vector<quint64> serials;
    for (PackageBase *member : members) {
        if (member && member->getClientPackageType() == BexEnum::ClientPackageType::data) {
            member->setServerConnectionKey(q(key));
            m_proxyClientHandler->pushSendPackage(member);
            sentMembers.push_back(member);
            serials.push_back(member->getSerialNum());
        }
    }
    m_proxyClientHandler->registerCombination(request.m_requstHeader.m_label, serials, key);
    const ServerConnectionPtr connection = ServerConnectionManager::instance().findConnection(key);
    if (!connection) {
        qCritical().noquote() << kPrefix << "SendCombinationRequest connection error!!!";
        for (PackageBase *member : sentMembers)
            m_proxyClientHandler->removePackage(member);
        return false;
    }
    const RpcOutcome outcome = invokeRpc(
        *connection, [&](ProxyForServerClient &client) { client.send_CombinationPackage_Request(request); }, true);
    logRpcOutcome(outcome, "SendCombinationRequest", " connectionKey :" + key);
    if (outcome.sent)
        return true;
    for (PackageBase *member : sentMembers)
        m_proxyClientHandler->removePackage(member);
    disconnectFromServer(key, true);
    setError(PROXY_SEND_FAILED);
    return false;
}

bool PemoServerMessageProxy::sendSpecial(SpecialPackageRequest *package, int *sent, bool start)
{
    *sent = 0;
    const char *operation = start ? "SendStartRequestSpecialPacke" : "SendEndRequestSpecialPacke";
    std::string key;
    ServerConnectionPtr connection;
    if (package->getEnabledSpecialPackForAllPort()) {
        key = TamsuProxyTools::createServerConnectionKey("127.0.0.1", serverPort());
        connection = ServerConnectionManager::instance().isConnectionExist(key);
        if (!connection)
            connection = ServerConnectionManager::instance().tryConnectServerProxy("127.0.0.1", serverPort());
        if (!connection) {
            qCritical().noquote() << kPrefix << "ERROR!!!    " << operation << " BEXPEMOALLPORT get connection error!";
            return false;
        }
    } else {
        connection = getConnectionKey(key, package->getDeviceKey());
        if (!connection) {
            qCritical().noquote() << kPrefix << "ERROR!!!    " << operation << " get connection error!";
            return false;
        }
    }
    ST_ProtolDataStartOrEnd_Request request;
    if (start)
        makeSpecialStartRequest(clientKey(), package, request);
    else
        makeSpecialEndRequest(clientKey(), package, request);
    qInfo().noquote() << kPrefix << "[Send] Special " << (start ? "start" : "end") << " pack ProxyLabelNo:"
                      << package->getSerialNum() << " Special Id:" << package->id() << " Special timeout:"
                      << package->getTimeout() << " Special flag end timeout:" << package->specialFlagEndTimeOut();
    const bool ok = sendPackage(package, operation, key, connection, request,
                                [](ProxyForServerClient &c, const ST_ProtolDataStartOrEnd_Request &r) {
                                    c.send_SpecialProtoDataStarOrEnd_Request(r);
                                });
    *sent = ok ? 1 : 0;
    return ok;
}

bool PemoServerMessageProxy::SendStartRequestSpecialPacke(SpecialPackageRequest *package, int *sent)
{
    return sendSpecial(package, sent, true);
}

bool PemoServerMessageProxy::SendEndRequestSpecialPacke(SpecialPackageRequest *package, int *sent)
{
    return sendSpecial(package, sent, false);
}

bool PemoServerMessageProxy::CancelServerSend(const QString &deviceKey)
{
    std::string key;
    const ServerConnectionPtr connection = getConnectionKey(key, deviceKey);
    if (!connection)
        return false;
    ST_CancelOnePortMsg_Request request;
    makeCancelOnePortMsgRequest(clientKey(), deviceKey.toStdString(), request);
    qInfo().noquote() << kPrefix << "[Send]    ProxyLabelNo:" << request.m_requstHeader.m_label << " deviceKey : "
                      << deviceKey << " connectionkey : " << q(key) << " ClientKey :" << q(clientKey())
                      << " CancelServerSend:";
    const RpcOutcome outcome =
        invokeRpc(*connection, [&](ProxyForServerClient &client) { client.send_CancelOnePortMsgRequst_Request(request); });
    logRpcOutcome(outcome, "CancelServerSend", " connectionKey :" + key + " deviceKey : " + deviceKey.toStdString());
    if (outcome.sent)
        return true;
    // The local server's connection goes, whichever server the device sits on: that ends
    // every connection and cancels every pending package.
    disconnectFromServer(localConnectionKey(), true);
    setError(PROXY_SEND_FAILED);
    return false;
}

bool PemoServerMessageProxy::CancelServerAllSend()
{
    ST_CancelAllPortMsg_Request request;
    makeCancelAllPortMsgRequest(clientKey(), request);
    qInfo().noquote() << kPrefix << "CancelServerAllSend ";
    const auto connections = ServerConnectionManager::instance().getConnectionMap();
    if (connections.empty()) {
        setError(PROXY_SEND_FAILED);
        return false;
    }
    bool allSent = true;
    std::vector<std::string> failed;
    for (const auto &entry : connections) {
        qInfo().noquote() << kPrefix << "cancel quest for port : " << q(entry.first);
        const RpcOutcome outcome =
            invokeRpc(*entry.second, [&](ProxyForServerClient &client) { client.send_CancelAllPortMsg_Request(request); });
        logRpcOutcome(outcome, "CancelServerAllSend", " ClientKey :" + clientKey());
        if (!outcome.sent) {
            allSent = false;
            failed.push_back(entry.first);
        }
    }
    if (allSent)
        return true;
    setError(PROXY_SEND_FAILED);
    for (const std::string &key : failed)
        disconnectFromServer(key, false);
    return false;
}

// ---------------------------------------------------------------- transfers

bool PemoServerMessageProxy::sendFileLike(PackageBase *package, bool image, bool write)
{
    const char *operation = write ? (image ? "SendRequestWriteImage" : "SendRequestWriteFile")
                                  : (image ? "SendRequestReadImage" : "SendRequestReadFile");
    // A file read leaves the connection check to the connection choice below.
    if ((image || write) && !m_isConnectedServer) {
        qCritical().noquote() << kPrefix << "server not connect";
        return false;
    }
    const bool lengthOk = write ? package->getPackageDataLength() > 0
                                : static_cast<PackageRequestRead *>(package)->getReplyDataLength() >= 1;
    if (!lengthOk) {
        qCritical().noquote() << kPrefix << operation << " data len error";
        return false;
    }
    std::string key;
    const ServerConnectionPtr connection = getConnectionKey(key, package->getDeviceKey());
    if (!connection)
        return false;
    // Transfers always carry their bytes, to the local server too: the server touches
    // no file of the desktop.
    if (write) {
        QByteArray bytes;
        if (image) {
            auto *writeImage = static_cast<PackageRequestWriteImage *>(package);
            bytes = TamsuProxyTools::getImageDataByte(writeImage->getFileNameWithPath().toStdString(),
                                                      static_cast<int>(writeImage->getImageFormat()));
            if (bytes.isEmpty()) {
                qCritical().noquote() << kPrefix << "SendRequestWriteImage image cannot be loaded";
                return false;
            }
        } else {
            auto *writeFile = static_cast<PackageRequestWriteFile *>(package);
            if (!readLocalFileData(writeFile->fileNameWithPath(), writeFile->Offset(), bytes))
                return false;
        }
        package->setData(bytes);
        package->setPackageDataLength(bytes.size());
    }
    if (image) {
        ST_ProtolDataImage_Request request;
        if (write)
            makeProtoDataImageRequest(clientKey(), static_cast<PackageRequestWriteImage *>(package), request);
        else
            makeProtoDataImageRequest(clientKey(), static_cast<PackageRequestReadImage *>(package), request);
        if (write)
            request.m_tgcrd.m_validDataLength = package->getPackageDataLength();
        request.__set_m_bIsRequestLocalDevice(false);
        return sendPackage(package, operation, key, connection, request,
                           [](ProxyForServerClient &c, const ST_ProtolDataImage_Request &r) { c.send_protoDataImage_Request(r); });
    }
    ST_ProtolDataFile_Request request;
    if (write)
        makeProtoDataFileRequest(clientKey(), static_cast<PackageRequestWriteFile *>(package), request);
    else
        makeProtoDataFileRequest(clientKey(), static_cast<PackageRequestReadFile *>(package), request);
    if (write)
        request.m_tgcrd.m_validDataLength = package->getPackageDataLength();
    request.__set_m_bIsRequestLocalDevice(false);
    return sendPackage(package, operation, key, connection, request,
                       [](ProxyForServerClient &c, const ST_ProtolDataFile_Request &r) { c.send_ProtoDataFile_Request(r); });
}

bool PemoServerMessageProxy::SendRequestReadFile(PackageRequestReadFile *package)
{
    return sendFileLike(package, false, false);
}

bool PemoServerMessageProxy::SendRequestReadImage(PackageRequestReadImage *package)
{
    return sendFileLike(package, true, false);
}

bool PemoServerMessageProxy::SendRequestWriteFile(PackageRequestWriteFile *package)
{
    return sendFileLike(package, false, true);
}

bool PemoServerMessageProxy::SendRequestWriteImage(PackageRequestWriteImage *package)
{
    return sendFileLike(package, true, true);
}

// ---------------------------------------------------------------- connection level

bool PemoServerMessageProxy::ConnectController(const QString &linkPortDesc)
{
    const QString deviceKey = getEquipmentDeviceKeyByLinkPortDesc(linkPortDesc);
    std::string key;
    const ServerConnectionPtr connection = getConnectionKey(key, deviceKey);
    if (!connection)
        return false;
    ST_ReConnectSingle_Request request;
    makeReConnectSingleRequest(clientKey(), linkPortDesc.toStdString(), request);
    qInfo().noquote() << kPrefix << "ConnectController , port:" << linkPortDesc
                      << " ProxyLabelNo:" << request.m_requstHeader.m_label << " ClientKey :" << q(clientKey());
    const RpcOutcome outcome = invokeRpc(
        *connection, [&](ProxyForServerClient &client) { client.send_Reconnect_SingleDevice_Request(request); });
    logRpcOutcome(outcome, "ConnectController single", " connectionKey :" + key);
    if (outcome.sent)
        return true;
    setError(PROXY_SEND_FAILED);
    disconnectFromServer(key, true);
    return false;
}

bool PemoServerMessageProxy::ConnectController()
{
    ST_ReConnectAll_Request request;
    makeReConnectAllRequest(clientKey(), request);
    qInfo().noquote() << kPrefix << "ConnectController, ProxyLabelNo:" << request.m_requstHeader.m_label;
    const std::string key = localConnectionKey();
    const ServerConnectionPtr connection = ServerConnectionManager::instance().findConnection(key);
    RpcOutcome outcome;
    if (!connection) {
        qCritical().noquote() << kPrefix << "ConnectController connection error!!!";
        outcome.sent = false;
    } else {
        outcome = invokeRpc(*connection,
                            [&](ProxyForServerClient &client) { client.send_Reconnect_AllDevices_Request(request); });
        logRpcOutcome(outcome, "ConnectController", " connectionKey :" + key);
    }
    if (outcome.sent)
        return true;
    setError(PROXY_SEND_FAILED);
    disconnectFromServer(key, true);
    return false;
}

bool PemoServerMessageProxy::Register(const QString &, QString *serverVersion, const QString &clientName)
{
    *serverVersion = runningServerVersion();
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_clientConnectInfo.m_strClientName = clientName.toStdString();
    }
    qInfo().noquote() << " Current clientKey : " << q(clientKey()) << "  Register client name is " << clientName;
    if (!m_isConnectedServer) {
        qWarning().noquote() << kPrefix << "server is not connected . register failed.";
        setError(PROXY_SERVER_NOT_CONNECTED);
        return false;
    }
    const ClientConnectInfo info = clientConnectInfo();
    const std::string key = TamsuProxyTools::createServerConnectionKey(info.m_strServerIp, info.m_nServerPort);
    if (isCurrentConnServerRegister(key)) {
        qInfo().noquote() << kPrefix << "server is already registed";
        CallBackNotifyRegisterEvent(this, NotifyRegisterEventArgs());
        return true;
    }
    const bool ok = getRegisterResult(key);
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_runningServerVersion = ServerVer();
    }
    *serverVersion = runningServerVersion();
    return ok;
}

bool PemoServerMessageProxy::UnRegister()
{
    ST_UnRegister_Request request;
    makeUnRegisterRequest(clientKey(), request);
    for (const auto &entry : ServerConnectionManager::instance().getConnectionMap()) {
        const RpcOutcome outcome =
            invokeRpc(*entry.second, [&](ProxyForServerClient &client) { client.send_Logout_Request(request); });
        logRpcOutcome(outcome, "UnRegister", " connectionKey :" + clientKey());
        if (outcome.className.empty())
            continue;
        if (outcome.sent)
            return true;
        setError(PROXY_SEND_FAILED);
        disconnectFromServer(localConnectionKey(), true);
        return false;
    }
    return true;
}

bool PemoServerMessageProxy::sendPingCmd(const std::string &connectionKey)
{
    if (connectionKey.empty())
        return false;
    const ServerConnectionPtr connection = ServerConnectionManager::instance().findConnection(connectionKey);
    if (!connection) {
        qCritical().noquote() << kPrefix << "sendPingCmd connection error!!!";
        return false;
    }
    const RpcOutcome outcome = invokeRpc(*connection, [](ProxyForServerClient &client) { client.ping(); });
    logRpcOutcome(outcome, "sendPingCmd", " connectionKey :" + connectionKey);
    if (outcome.sent)
        return true;
    setError(PROXY_SEND_FAILED);
    qInfo().noquote() << kPrefix << "clientKey is already disconnected !!!" << q(connectionKey);
    disconnectFromServer(connectionKey, true);
    return false;
}

// ---------------------------------------------------------------- server level

bool PemoServerMessageProxy::changebaudRate(const QString &deviceKey, const quint64 &baudRate)
{
    if (!m_isConnectedServer) {
        qCritical().noquote() << kPrefix << "server not connect";
        return false;
    }
    std::string key;
    const ServerConnectionPtr connection = getConnectionKey(key, deviceKey);
    if (!connection)
        return false;
    ST_ModifyComBaudRate_Request request;
    makeModifyComBaudRateRequest(clientKey(), deviceKey.toStdString(), baudRate, request);
    qInfo().noquote() << kPrefix << "[Send]    ProxyLabelNo:" << request.m_requstHeader.m_label << " deviceKey : "
                      << deviceKey << " connectionkey : " << q(key) << " nBaudRate  " << baudRate;
    const RpcOutcome outcome =
        invokeRpc(*connection, [&](ProxyForServerClient &client) { client.send_ModifyComBaudRate_Request(request); });
    logRpcOutcome(outcome, "changebaudRate", " connectionKey :" + key);
    if (outcome.sent)
        return true;
    setError(PROXY_SEND_FAILED);
    disconnectFromServer(key, true);
    return false;
}

bool PemoServerMessageProxy::makeDeviceExclusive(const QString &deviceKey, const int &timeout, bool &exclusive)
{
    if (!m_isConnectedServer) {
        qCritical().noquote() << kPrefix << "server not connect";
        return false;
    }
    std::string key;
    const ServerConnectionPtr connection = getConnectionKey(key, deviceKey);
    if (!connection)
        return false;
    ST_MakeDeviceExclusive_Request request;
    makeDeviceExclusiveRequest(clientKey(), deviceKey.toStdString(), timeout, exclusive, request);
    qInfo().noquote() << kPrefix << "[Send]    ProxyLabelNo:" << request.m_requstHeader.m_label << " deviceKey : "
                      << deviceKey << " connectionkey : " << q(key) << " MakeDeviceExclusive  " << exclusive;
    const RpcOutcome outcome =
        invokeRpc(*connection, [&](ProxyForServerClient &client) { client.send_MakeDeviceExclusive_Request(request); });
    logRpcOutcome(outcome, "makeDeviceExclusive", " connectionKey :" + key);
    if (outcome.sent)
        return true;
    setError(PROXY_SEND_FAILED);
    disconnectFromServer(key, true);
    return false;
}

bool PemoServerMessageProxy::enable_LocalServerHLHT(int timeout, bool enable)
{
    if (!m_isConnectedServer) {
        qCritical().noquote() << kPrefix << "server not connect";
        return false;
    }
    ST_EnabledLocalServerHLHT request;
    makeEnabledLocalServerHLHTRequest(clientKey(), timeout, enable, request);
    qInfo().noquote() << kPrefix << "[Send]    ProxyLabelNo:" << request.m_requstHeader.m_label << " ClientKey :"
                      << q(clientKey()) << " enable_LocalServerHLHT  " << enable;
    const std::string key = localConnectionKey();
    const ServerConnectionPtr connection = ServerConnectionManager::instance().findConnection(key);
    if (!connection) {
        qCritical().noquote() << kPrefix << "enable_LocalServerHLHT connection error!!!";
        return false;
    }
    const RpcOutcome outcome =
        invokeRpc(*connection, [&](ProxyForServerClient &client) { client.send_EnabledLocalServerHLHT_Request(request); });
    logRpcOutcome(outcome, "enable_LocalServerHLHT", " connectionKey :" + key);
    if (outcome.sent)
        return true;
    setError(PROXY_SEND_FAILED);
    disconnectFromServer(key, true);
    return false;
}

void PemoServerMessageProxy::removeOfflineDevice(const QString &deviceKey)
{
    QMap<QString, EquipmentInfo> table = equipmentTable();
    if (table.remove(deviceKey) > 0)
        setEquipmentTable(table);
    m_eventArgs.setEventCode(13);
    autoReportAllEquipmentEvent(this, m_eventArgs);
}
