#include "serverhalf.h"

#include "devicecontents.h"
#include "devicehalf.h"
#include "deviceinfostore.h"
#include "devicereader.h"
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
#include <QThread>

#include <cstdio>
#include <pthread.h>
#include <thread>

Q_LOGGING_CATEGORY(lcControlServer, "korvo.control")

namespace control {
namespace detail {

namespace {

constexpr int kExitWaitMs = 5000;
constexpr int kReadsWaitMs = 10000;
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

// The cache of a device lies in the folder under its address. A serial or USB link's
// address is its port ("/dev/ttyUSB0"): characters that would lead the path out of the
// folder are replaced, so every device's copy stays inside it; IP addresses keep their name.
QString cacheFile(const QString& folder, const QString& ip)
{
    QString name = ip;
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    if (name.count(QLatin1Char('.')) == name.size())
        name.prepend(QLatin1Char('_'));
    return QDir(folder).filePath(name + QLatin1Char('/') + name + QStringLiteral(".json"));
}

void writeCache(const Model::Device& device)
{
    const QString folder = ControlConfig::instance()->onlineDeviceFolder();
    if (folder.isEmpty())
        return;
    const QString path = cacheFile(folder, device.getIPAddress());
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written beside the cache and put in its place with one rename, so that no reader
    // meets half a file. It is not forced to the disk: that waits for whatever else the
    // system has to write and held up each device read; the next read writes it again.
    const QByteArray bytes = QJsonDocument(device.serailize()).toJson();
    QFile file(QStringLiteral("%1.%2.part").arg(path).arg(QCoreApplication::applicationPid()));
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    file.close();
    written = written && file.error() == QFileDevice::NoError
              && std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
    if (!written) {
        file.remove();
        qCWarning(lcControlServer) << "could not write the online cache" << path;
    }
}

bool findRecord(const QString& ip, const QString& sn, ControlStruct::ST_DeviceBaseInfo& out)
{
    return DeviceInfoStore::instance().find(ip, sn, out);
}

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs the job on the GUI thread and waits for it.
template<class Job>
void onGui(Job job)
{
    if (!QCoreApplication::instance() || onGuiThread())
        job();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), job, Qt::BlockingQueuedConnection);
}

// The loading mask shows a read as one task: [2] its percent, [3] and [4] the steps done
// and expected.
void showSteps(Model::Device& device, int done)
{
    Model::DeviceProcessDetail detail;
    detail[2] = done * 100 / kReadSteps;
    detail[3] = done;
    detail[4] = kReadSteps;
    device.setDeviceProcessDetail({detail});
    device.setDeivceTotalProgress(quint8(detail[2]));
    emit device.signal_updateDeviceLoadStatus();
}

// A read reached the model: the device is synchronised, and ready once its last step shows.
void readEnded(Model::Device& device)
{
    device.setSyncDataSuccess(true);
    if (device.getDeviceStatus() != 1) {
        showSteps(device, kReadSteps);
        device.setDeviceStatus(1);
    }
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
    // What still uses the client in use finishes with it first.
    DeviceHalf::instance().flushStores();
    waitForBackgroundReads();
    acceptReads();
    m_serverEnded = false;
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
    if (restart)
        endServer(client);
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
    if (ok) {
        m_serverEnded = false;
        client->ConnectController();
    }
    postReport(middle(), operation, ok ? ControlEnum::ORT_Success : ControlEnum::ORT_ServerUnconnected, error);
    return ok;
}

void ServerHalf::endServer(PemoServerMessageProxy* client)
{
    // The wait below runs the event loop: the server's last list could start reads.
    m_serverEnded = true;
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

bool ServerHalf::closeServer()
{
    PemoServerMessageProxy* client = proxy();
    if (!client || !client->isConnectedServer())
        return false;
    endServer(client);
    return true;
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
    // Where each device that comes online stood before its flag changed: the window may
    // read and change it as soon as it is online, before the read below begins.
    QList<QPair<QString, ReadMark>> cameOnline;
    for (const std::shared_ptr<Model::Device>& device : Model::DeviceList::instance()->getDevices()) {
        ReadMark since;
        if (followMap(*device, &since))
            cameOnline.append({device->getIPAddress(), since});
    }
    // A device of the model that comes online is read from the device.
    for (const auto& came : cameOnline) {
        const QString ip = came.first;
        const ReadMark since = came.second;
        if (onGuiThread())
            readInBackground(ip, &since);
        else
            QMetaObject::invokeMethod(middle(), [this, ip, since] { readInBackground(ip, &since); }, Qt::QueuedConnection);
    }
}

bool ServerHalf::followMap(Model::Device& device, ReadMark* since)
{
    ControlStruct::ST_DeviceBaseInfo record;
    const bool online = findRecord(device.getIPAddress(), QString(), record);
    const bool cameOnline = online && !device.getDeviceOnlineFlag();
    if (cameOnline && since)
        *since = markRead(device.getIPAddress());
    device.setDeviceOnlineFlag(online);
    return cameOnline;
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
    onGui([this, ip] { beginRead(ip); });
    // The device holds every change made before the read: what waits to be stored goes first.
    ReadMark mark;
    onGui([&] {
        DeviceHalf::instance().flushStores();
        mark = markRead(ip);
    });
    const DeviceRead read = readDevice(proxy(), record, [this, ip](int step) { onGui([this, ip, step] { stepRead(ip, step); }); });
    if (read.code != ControlEnum::EC_Success) {
        qCWarning(lcControlServer).noquote() << "[control] device" << ip << "could not be read:" << read.error;
        onGui([this, ip] { failRead(ip); });
        return read.code;
    }
    ControlEnum::enum_ErrorCode code = ControlEnum::EC_Success;
    onGui([&] { code = finishRead(record, read, &mark); });
    return code;
}

void ServerHalf::readInBackground(const QString& ip, const ReadMark* since)
{
    // At shutdown a read would outlive the adapters and the client it uses.
    if (m_closing || m_serverEnded)
        return;
    ControlStruct::ST_DeviceBaseInfo record;
    if (!findRecord(ip, QString(), record))
        return;
    {
        QMutexLocker lock(&m_mutex);
        if (m_reading.contains(ip))
            return;
        m_reading.insert(ip);
    }
    beginRead(ip);
    ReadMark mark = since ? *since : markRead(ip);
    mark.unasked = true;
    PemoServerMessageProxy* client = proxy();
    // The adapter may be gone (shutdown) when the result arrives.
    QPointer<OperationAdapter> adapter = OperationAdapter::instance();
    {
        std::lock_guard<std::mutex> lock(m_readsMutex);
        ++m_backgroundReads;
    }
    std::thread([this, client, record, adapter, mark] {
        pthread_setname_np(pthread_self(), "device-read");
        const QString ip = record.m_strIPAddress;
        const DeviceRead read = readDevice(client, record, [this, ip](int step) {
            QMetaObject::invokeMethod(middle(), [this, ip, step] { stepRead(ip, step); }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(middle(), [this, record, read, adapter, mark] {
            const QString ip = record.m_strIPAddress;
            ControlEnum::enum_ErrorCode code = read.code;
            if (code == ControlEnum::EC_Success) {
                code = finishRead(record, read, &mark);
            } else {
                qCWarning(lcControlServer).noquote() << "[control] device" << ip << "could not be read:" << read.error;
                failRead(ip);
            }
            if (adapter)
                postReport(adapter.data(), ControlEnum::OT_DeviceSync, ControlEnum::ORT_Success, code);
            QMutexLocker lock(&m_mutex);
            m_reading.remove(ip);
        }, Qt::QueuedConnection);
        {
            std::lock_guard<std::mutex> lock(m_readsMutex);
            --m_backgroundReads;
        }
        m_readsEnded.notify_all();
    }).detach();
}

bool ServerHalf::waitForBackgroundReads()
{
    std::unique_lock<std::mutex> lock(m_readsMutex);
    if (m_readsEnded.wait_for(lock, std::chrono::milliseconds(kReadsWaitMs), [this] { return m_backgroundReads == 0; }))
        return true;
    qCWarning(lcControlServer) << m_backgroundReads << "device reads did not end in time";
    return false;
}

void ServerHalf::finishBackgroundReads()
{
    m_closing = true;
    waitForBackgroundReads();
    // A finished read's result waits queued on the middle adapter.
    OperationMiddleAdapter* adapter = middle();
    if (adapter->thread() == QThread::currentThread())
        QCoreApplication::sendPostedEvents(adapter, QEvent::MetaCall);
}

// A device that is not ready shows the loading mask while it is read; a ready one keeps
// its status.
void ServerHalf::beginRead(const QString& ip)
{
    const auto device = Model::DeviceList::instance()->findDevice(ip);
    if (!device || device->getDeviceStatus() == 1)
        return;
    device->setDeviceStatus(0);
    showSteps(*device, 0);
}

void ServerHalf::stepRead(const QString& ip, int step)
{
    const auto device = Model::DeviceList::instance()->findDevice(ip);
    if (device && device->getDeviceStatus() != 1)
        showSteps(*device, step);
}

void ServerHalf::failRead(const QString& ip)
{
    if (const auto device = Model::DeviceList::instance()->findDevice(ip))
        device->setSyncDataSuccess(false);
}

ServerHalf::ReadMark ServerHalf::markRead(const QString& ip)
{
    ReadMark mark;
    const auto device = Model::DeviceList::instance()->findDevice(ip);
    mark.synced = device && device->isSyncDataSuccess();
    mark.changes = DeviceHalf::instance().changeCount(ip);
    QMutexLocker lock(&m_mutex);
    mark.merges = m_merges.value(ip);
    return mark;
}

ControlEnum::enum_ErrorCode ServerHalf::finishRead(const ControlStruct::ST_DeviceBaseInfo& record, const DeviceRead& read,
                                                   const ReadMark* mark)
{
    const QString ip = record.m_strIPAddress;
    auto* list = Model::DeviceList::instance();
    const auto known = list->findDevice(ip);
    // A read the model did not ask for is of a device the model held when it came online:
    // removed since, it stays removed.
    if (!known && mark && mark->unasked) {
        qCInfo(lcControlServer).noquote() << "[control] device" << ip << "left the model while it was read";
        return ControlEnum::EC_DeviceNotFound;
    }
    if (known && mark && mark->synced) {
        const ReadMark now = markRead(ip);
        const bool unstored = mark->unasked && DeviceHalf::instance().hasUnstoredChanges(ip);
        if (unstored || now.changes != mark->changes || now.merges != mark->merges) {
            // The device's document is older than the model's device: the model changed
            // the device (the device holds the changes) before its document was stored or
            // after the read began, or a newer read was merged. Merged, the read would take
            // back what the model already holds. The model's device stays, and its document
            // goes to the device (a store the device missed is made now).
            qCInfo(lcControlServer).noquote() << "[control] the read of" << ip
                                              << "is older than the model's device, which is kept";
            if (unstored)
                DeviceHalf::instance().documentChanged(ip);
            DeviceInfoStore::instance().setCurrent(record);
            // Online as the server lists it now: the device may have left while it was read.
            followMap(*known);
            writeCache(*known);
            readEnded(*known);
            return ControlEnum::EC_Success;
        }
    }
    std::shared_ptr<Model::Device> fresh = read.device;
    // A device that holds no document yet (it never met this desktop's device half) keeps
    // what the model holds of it when that names its cards, and is given it to keep.
    bool giveModelsCopy = false;
    if (!read.hasDocument && known) {
        QString note;
        const auto copy = deviceFromContents(quint16(record.m_nModelId), read.cards,
                                             QJsonDocument(known->serailize()).toJson(QJsonDocument::Compact), note);
        if (note.isEmpty()) {
            fresh = copy;
            giveModelsCopy = true;
        }
    }
    // The read goes into the model's own device: a change the check makes on the copy is
    // stored from that device, once merged.
    DeviceHalf::markReadCopy(*fresh);
    fresh->setIPAddress(ip);
    fresh->setSN(record.m_strSN);
    fresh->setMAC(record.m_strMAC);
    if (fresh->getName().isEmpty())
        fresh->setName(known && !known->getName().isEmpty() ? known->getName() : record.m_strDeviceName);
    // The merge carries the state of the model's own device: its status moves only
    // after the merge, so that nothing reacts to a half-merged device.
    fresh->setDeviceOnlineFlag(true);
    fresh->setDeviceStatus(known ? known->getDeviceStatus() : 0);
    fresh->setSyncDataSuccess(known && known->isSyncDataSuccess());
    if (known) {
        fresh->setDeviceProcessDetail(known->getDeviceProcessDetail());
        fresh->setDeivceTotalProgress(known->getDeivceTotalProgress());
    }
    DeviceInfoStore::instance().setCurrent(record);

    DeviceHalf::instance().deviceRead(ip);
    // No lock of the layer is held: the merge asks the layer whether the device is online.
    emit ControlNotify::instance()->signal_refreshDeviceInfo(fresh);
    {
        QMutexLocker lock(&m_mutex);
        ++m_merges[ip];
    }
    if (!list->findDevice(ip)) {
        list->append(fresh);
        fresh->setDeviceOnlineFlag(true);
    }
    writeCache(*fresh);
    const auto device = list->findDevice(ip);
    if (!device)
        return ControlEnum::EC_DeviceNotFound;
    if (giveModelsCopy)
        DeviceHalf::instance().documentChanged(ip);
    readEnded(*device);
    return ControlEnum::EC_Success;
}

ControlEnum::enum_ErrorCode ServerHalf::updateOnlineDeviceGeneral()
{
    if (!isConnected())
        return ControlEnum::EC_ServerNotConnected;
    listRebuilt(ControlEnum::OT_DeviceListRefresh);
    return ControlEnum::EC_Success;
}

// What a read brought, handed on as the read thread does.
ControlEnum::enum_ErrorCode finishReadOf(const std::shared_ptr<Model::Device>& contents)
{
    if (!contents)
        return ControlEnum::EC_DeviceNotFound;
    ControlStruct::ST_DeviceBaseInfo record;
    record.m_strIPAddress = contents->getIPAddress();
    record.m_strSN = contents->getSN();
    record.m_strMAC = contents->getMAC();
    record.m_strDeviceName = contents->getName();
    record.m_nModelId = contents->getModelID();
    DeviceRead read;
    read.device = std::make_shared<Model::Device>();
    *read.device = *contents;
    read.hasDocument = true;
    ServerHalf& half = ServerHalf::instance();
    half.beginRead(record.m_strIPAddress);
    return half.finishRead(record, read);
}

// What control_testing's hooks do with the server half: the steps of a read that has
// begun but not ended, a read that failed, and the model following a device list without
// a device.
struct TestingHooks
{
    static bool beginRead(const QString& ip, int stepsDone)
    {
        ServerHalf& half = ServerHalf::instance();
        const auto device = Model::DeviceList::instance()->findDevice(ip);
        ControlStruct::ST_DeviceBaseInfo record;
        if (!device || !findRecord(ip, QString(), record) || stepsDone < 0 || stepsDone >= kReadSteps)
            return false;
        // As on the list that names it: online first, then its read begins.
        half.followMap(*device);
        half.beginRead(ip);
        for (int step = 1; step <= stepsDone; ++step)
            half.stepRead(ip, step);
        return true;
    }

    static void failRead(const QString& ip)
    {
        ServerHalf& half = ServerHalf::instance();
        half.beginRead(ip);
        half.failRead(ip);
    }

    static void followMap(const QString& ip)
    {
        if (const auto device = Model::DeviceList::instance()->findDevice(ip))
            ServerHalf::instance().followMap(*device);
    }
};

} // namespace detail

namespace testing {

// Declared for tests in control_testing's deviceread.h.
CONTROL_EXPORT ControlEnum::enum_ErrorCode finishDeviceRead(const std::shared_ptr<Model::Device>& contents);

ControlEnum::enum_ErrorCode finishDeviceRead(const std::shared_ptr<Model::Device>& contents)
{
    return detail::finishReadOf(contents);
}

// Declared for tests in control_testing's deviceread.h: the device server's list gains or
// loses the one entry of a listed device.
CONTROL_EXPORT void setListedDevice(const QString& ip, const QString& sn, bool listed);

void setListedDevice(const QString& ip, const QString& sn, bool listed)
{
    auto& store = detail::DeviceInfoStore::instance();
    auto devices = store.devices();
    const QString link = QStringLiteral("Listed@%1").arg(ip);
    if (listed) {
        ControlStruct::ST_DeviceBaseInfo record;
        record.m_strIPAddress = ip;
        record.m_strSN = sn;
        record.m_strLinkPortDesc = link;
        devices.insert(link, {record});
    } else {
        devices.remove(link);
    }
    store.setDevices(devices);
}

// Declared for tests in control_testing's deviceread.h.
CONTROL_EXPORT bool beginDeviceRead(const QString& ip, int stepsDone);
CONTROL_EXPORT void dropListedDevice(const QString& ip);
CONTROL_EXPORT void failDeviceRead(const QString& ip);

bool beginDeviceRead(const QString& ip, int stepsDone)
{
    return detail::TestingHooks::beginRead(ip, stepsDone);
}

void dropListedDevice(const QString& ip)
{
    setListedDevice(ip, QString(), false);
    detail::TestingHooks::followMap(ip);
}

void failDeviceRead(const QString& ip)
{
    detail::TestingHooks::failRead(ip);
}

} // namespace testing
} // namespace control
