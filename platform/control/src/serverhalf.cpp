#include "serverhalf.h"

#include "deviceinfostore.h"
#include "reports.h"

#include <control/controlconfig.h>
#include <control/controlnotify.h>
#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>

#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>

Q_LOGGING_CATEGORY(lcControlServer, "korvo.control")

namespace control {
namespace detail {

namespace {

constexpr int kExitWaitMs = 5000;
const QString kClientName = QStringLiteral("Tiven");

ControlStruct::ST_DeviceBaseInfo baseInfo(const EquipmentInfo& entry, const EquipmentInfo& link)
{
    ControlStruct::ST_DeviceBaseInfo info;
    info.m_nModelId = entry.m_moduleID;
    info.m_strDeviceString = entry.m_strDeviceKey.isEmpty() ? link.m_strDeviceKey : entry.m_strDeviceKey;
    info.m_strSN = entry.m_strFirstSenderSN;
    const Model::s_DeviceConfig* config =
        Model::DeviceConfigManager::instance()->findDeviceConfigByID(static_cast<quint16>(entry.m_moduleID));
    info.m_strDeviceName = config && !config->modelName.isEmpty() ? config->modelName : info.m_strDeviceString;
    info.m_strLinkPortDesc = link.m_strLinkPortDesc;
    info.m_nLinkType = entry.m_nLinkType;
    QString ip = entry.m_lanAdditionalInfo.m_strCommIP;
    if (ip.isEmpty())
        ip = link.m_lanAdditionalInfo.m_strCommIP;
    info.m_strIPAddress = entry.m_nLinkType == 0 ? ip : link.m_strLinkPortDesc;
    info.m_strMAC = entry.m_strDeviceMAC;
    return info;
}

QString cacheFile(const QString& folder, const QString& ip)
{
    return QDir(folder).filePath(ip + QLatin1Char('/') + ip + QStringLiteral(".json"));
}

// The device's description from the online cache; a shell when there is none.
std::shared_ptr<Model::Device> deviceFromCache(const ControlStruct::ST_DeviceBaseInfo& record)
{
    auto device = std::make_shared<Model::Device>(static_cast<quint16>(record.m_nModelId));
    const QString folder = ControlConfig::instance()->onlineDeviceFolder();
    if (folder.isEmpty())
        return device;
    QFile file(cacheFile(folder, record.m_strIPAddress));
    if (!file.open(QIODevice::ReadOnly))
        return device;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject()) {
        qCWarning(lcControlServer) << "online cache of" << record.m_strIPAddress << "is not a device description";
        return device;
    }
    device->unserailize(doc.object());
    if (device->getModelID() != record.m_nModelId) {
        qCWarning(lcControlServer) << "online cache of" << record.m_strIPAddress << "names model"
                                   << device->getModelID() << "but the server reports" << record.m_nModelId;
    }
    return device;
}

void writeCache(const Model::Device& device)
{
    const QString folder = ControlConfig::instance()->onlineDeviceFolder();
    if (folder.isEmpty())
        return;
    const QString path = cacheFile(folder, device.getIPAddress());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(device.serailize()).toJson()) < 0 || !file.commit())
        qCWarning(lcControlServer) << "could not write the online cache" << path;
}

bool findRecord(const QString& ip, const QString& sn, ControlStruct::ST_DeviceBaseInfo& out)
{
    return DeviceInfoStore::instance().find(ip, sn, out);
}

OperationMiddleAdapter* middle()
{
    return OperationMiddleAdapter::instance();
}

} // namespace

DeviceInfoMap deviceMapFromEquipmentTable(const QMap<QString, EquipmentInfo>& table)
{
    DeviceInfoMap map;
    for (const EquipmentInfo& link : table) {
        if (link.m_strDeviceKey.isEmpty() || link.m_strLinkPortDesc.isEmpty())
            continue;
        QList<ControlStruct::ST_DeviceBaseInfo>& list = map[link.m_strLinkPortDesc];
        if (link.m_cascadeList.empty())
            list.append(baseInfo(link, link));
        for (const EquipmentInfo& entry : link.m_cascadeList)
            list.append(baseInfo(entry, link));
    }
    return map;
}

ControlEnum::enum_ErrorCode startFailureCode(int proxyErrorCode)
{
    switch (proxyErrorCode) {
    case PROXY_SERVER_NOT_RUNNING:
    case PROXY_START_SERVER_FAILED:
    case PROXY_SERVER_PATH_NOT_EXIST:
        return ControlEnum::EC_ServerPathMissing;
    case PROXY_SERVER_VERSION_INVALID:
        return ControlEnum::EC_ServerVersionInvalid;
    default:
        return ControlEnum::EC_ServerNotConnected;
    }
}

ServerHalf& ServerHalf::instance()
{
    static ServerHalf half;
    return half;
}

void ServerHalf::setProxy(PemoServerMessageProxy* proxy)
{
    PemoServerMessageProxy* old = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        old = m_proxy.data();
        m_proxy = proxy;
        m_useInstance = proxy == nullptr;
        m_version.clear();
    }
    if (old && old != proxy)
        QObject::disconnect(old, nullptr, middle(), nullptr);
    if (proxy && proxy != old)
        connectProxy(proxy);
}

PemoServerMessageProxy* ServerHalf::proxy()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_proxy || !m_useInstance)
            return m_proxy.data();
    }
    PemoServerMessageProxy* instance = InstanceServer::getInstance();
    {
        QMutexLocker lock(&m_mutex);
        if (m_proxy || !m_useInstance)
            return m_proxy.data();
        m_proxy = instance;
    }
    connectProxy(instance);
    return instance;
}

// The client raises its events on its callback threads; the reactions run queued on
// the adapter's (GUI) thread.
void ServerHalf::connectProxy(PemoServerMessageProxy* proxy)
{
    OperationMiddleAdapter* adapter = middle();
    QObject::connect(proxy, &IPemoServerBaseProxy::ServerConnectEvent, adapter, [adapter](void*, EventArgs e) {
        if (e.eventCode() == 4 || e.eventCode() == 10)
            postReport(adapter, ControlEnum::OT_ConnectServer, ControlEnum::ORT_ServerUnconnected,
                       ControlEnum::EC_ServerNotConnected);
    }, Qt::QueuedConnection);
    QObject::connect(proxy, &IPemoServerBaseProxy::CompleteConnectAllController, adapter,
                     [this](void*, EventArgs) { listRebuilt(ControlEnum::OT_DeviceListRefresh); }, Qt::QueuedConnection);
    QObject::connect(proxy, &IPemoServerBaseProxy::signal_autoReportAllEquipment, adapter,
                     [this](void*, EventArgs) { listRebuilt(ControlEnum::OT_DeviceAutoReport); }, Qt::QueuedConnection);
    QObject::connect(proxy, &IPemoServerBaseProxy::signal_serverVersionCompareResult, adapter,
                     [adapter](QString current, QString minimum) { emit adapter->signal_ServerVersionDisable(current, minimum); },
                     Qt::QueuedConnection);
    QObject::connect(proxy, &IPemoServerBaseProxy::NotifyRegisterEvent, adapter, [this, proxy](void*, NotifyRegisterEventArgs) {
        const QString version = proxy->ServerVer();
        QMutexLocker lock(&m_mutex);
        if (!version.isEmpty())
            m_version = version;
    }, Qt::QueuedConnection);
    // What a device reports on its own is device protocol; only noted here.
    QObject::connect(proxy, &IPemoServerBaseProxy::signal_deviceAutoReport, adapter, [](void*, PackageRequestReadData pack) {
        qCDebug(lcControlServer) << "device auto-report from" << pack.getDeviceKey();
    }, Qt::DirectConnection);
}

bool ServerHalf::startServer(bool restart)
{
    const int operation = restart ? ControlEnum::OT_ReconnectServer : ControlEnum::OT_ConnectServer;
    PemoServerMessageProxy* client = proxy();
    if (!client) {
        postReport(middle(), operation, ControlEnum::ORT_ServerUnconnected, ControlEnum::EC_ServerNotConnected);
        return false;
    }
    if (restart) {
        client->exitPemoServer();
        // The client clears its flag once the server's connections are gone.
        QDeadlineTimer deadline(kExitWaitMs);
        while (client->isConnectedServer() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
        if (client->isConnectedServer()) {
            QString ended;
            client->terminateProcess(TamsuProxyTools::serverExecutableName(), ended);
        }
        QMutexLocker lock(&m_mutex);
        m_version.clear();
    }
    const QString path = ControlConfig::instance()->serverPath();
    bool ok = client->startServer(path.isNull() ? QString(QLatin1String("")) : path);
    int error = ControlEnum::EC_Success;
    if (ok) {
        QString version;
        ok = client->Register(QString(), &version, kClientName);
        if (ok) {
            QMutexLocker lock(&m_mutex);
            m_version = version;
        } else {
            qCWarning(lcControlServer) << "the device server did not accept the registration, code"
                                       << client->getErrorCode();
            error = ControlEnum::EC_ServerNotConnected;
        }
    } else {
        error = startFailureCode(client->getErrorCode());
        qCWarning(lcControlServer) << "the device server did not start, code" << client->getErrorCode();
    }
    if (ok)
        client->ConnectController();
    postReport(middle(), operation, ok ? ControlEnum::ORT_Success : ControlEnum::ORT_ServerUnconnected, error);
    return ok;
}

bool ServerHalf::isConnected()
{
    PemoServerMessageProxy* client = proxy();
    return client && client->isConnectedServer();
}

QString ServerHalf::version()
{
    PemoServerMessageProxy* client = proxy();
    {
        QMutexLocker lock(&m_mutex);
        if (!m_version.isEmpty())
            return m_version;
    }
    return client ? client->ServerVer() : QString();
}

QMap<QString, EquipmentInfo> ServerHalf::equipmentTable()
{
    PemoServerMessageProxy* client = proxy();
    return client ? client->equipmentTable() : QMap<QString, EquipmentInfo>();
}

bool ServerHalf::requestDevice(const QString& linkPortDesc)
{
    PemoServerMessageProxy* client = proxy();
    return client && client->ConnectController(linkPortDesc);
}

bool ServerHalf::requestDeviceList()
{
    if (!isConnected())
        return false;
    listRebuilt(ControlEnum::OT_DeviceListRefresh);
    return true;
}

void ServerHalf::rebuild()
{
    DeviceInfoStore::instance().setDevices(deviceMapFromEquipmentTable(equipmentTable()));
    for (const std::shared_ptr<Model::Device>& device : Model::DeviceList::instance()->getDevices()) {
        ControlStruct::ST_DeviceBaseInfo record;
        device->setDeviceOnlineFlag(findRecord(device->getIPAddress(), QString(), record));
    }
}

void ServerHalf::listRebuilt(int operation)
{
    rebuild();
    OperationMiddleAdapter* adapter = middle();
    postReport(adapter, operation, ControlEnum::ORT_Success, ControlEnum::EC_Success);
    QMetaObject::invokeMethod(adapter, [adapter] { emit adapter->signal_completeConnectAllController(); },
                              Qt::QueuedConnection);
}

ControlEnum::enum_ErrorCode ServerHalf::updateOnlineDevice(const QString& ip, const QString& idString)
{
    if (!isConnected())
        return ControlEnum::EC_ServerNotConnected;
    ControlStruct::ST_DeviceBaseInfo record;
    if (!findRecord(ip, idString, record)) {
        rebuild();
        if (!findRecord(ip, idString, record))
            return ControlEnum::EC_DeviceNotFound;
    }
    std::shared_ptr<Model::Device> device = deviceFromCache(record);
    device->setModelID(static_cast<quint16>(record.m_nModelId));
    device->setIPAddress(record.m_strIPAddress);
    device->setSN(record.m_strSN);
    if (!record.m_strDeviceName.isEmpty())
        device->setName(record.m_strDeviceName);
    device->setMAC(record.m_strMAC);
    device->setDeviceOnlineFlag(true);
    device->setDeviceStatus(1);
    device->setDeivceTotalProgress(100);
    DeviceInfoStore::instance().setCurrent(record);

    // No lock of the layer is held: the merge asks the layer whether the device is online.
    emit ControlNotify::instance()->signal_refreshDeviceInfo(device);
    if (!Model::DeviceList::instance()->findDevice(ip)) {
        Model::DeviceList::instance()->append(device);
        device->setDeviceOnlineFlag(true);
    }
    writeCache(*device);
    return ControlEnum::EC_Success;
}

ControlEnum::enum_ErrorCode ServerHalf::updateOnlineDeviceGeneral()
{
    if (!isConnected())
        return ControlEnum::EC_ServerNotConnected;
    listRebuilt(ControlEnum::OT_DeviceListRefresh);
    return ControlEnum::EC_Success;
}

} // namespace detail
} // namespace control
