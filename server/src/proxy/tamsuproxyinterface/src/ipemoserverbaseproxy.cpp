#include <tamsuproxyinterface/ipemoserverbaseproxy.h>

#include <QDebug>
#include <QMutexLocker>

IPemoServerBaseProxy::IPemoServerBaseProxy(QObject *parent) : QObject(parent)
{
    // The signals are emitted on the client's callback threads; register their value
    // types up front so that queued connections of any form can carry them.
    qRegisterMetaType<EventArgs>("EventArgs");
    qRegisterMetaType<ConnectEquipmentEventArgs>("ConnectEquipmentEventArgs");
    qRegisterMetaType<NotifyRegisterEventArgs>("NotifyRegisterEventArgs");
    qRegisterMetaType<NotifyRegisterErrorEventArgs>("NotifyRegisterErrorEventArgs");
    qRegisterMetaType<BeginPackageRequestEventArgs>("BeginPackageRequestEventArgs");
    qRegisterMetaType<CompletePackageRequestEventArgs>("CompletePackageRequestEventArgs");
    qRegisterMetaType<PackageRequestReadData>("PackageRequestReadData");
}

IPemoServerBaseProxy::~IPemoServerBaseProxy() = default;

bool IPemoServerBaseProxy::isRegisted() const { return m_bRegisted.load(); }
void IPemoServerBaseProxy::setRegisted(bool registed) { m_bRegisted.store(registed); }

QString IPemoServerBaseProxy::ServerVer() const
{
    QMutexLocker locker(&m_equipmentMutex);
    return m_strServerVer;
}

void IPemoServerBaseProxy::setServerVer(const QString &version)
{
    QMutexLocker locker(&m_equipmentMutex);
    m_strServerVer = version;
}

void IPemoServerBaseProxy::setEquipmentTable(const QMap<QString, EquipmentInfo> &table)
{
    QMutexLocker locker(&m_equipmentMutex);
    m_equipmentTable = table;
}

void IPemoServerBaseProxy::updateEquipmentTableValue(const EquipmentInfo &info)
{
    QMutexLocker locker(&m_equipmentMutex);
    if (info.m_nDeviceCount != 0)
        m_equipmentTable.insert(info.m_strDeviceKey, info);
    else
        m_equipmentTable.remove(info.m_strDeviceKey);
}

void IPemoServerBaseProxy::clearEquipmentTable()
{
    {
        QMutexLocker locker(&m_equipmentMutex);
        m_equipmentTable.clear();
    }
    qInfo() << " [IPemoServerBaseProxy] clearEquipmentTable ok!!!";
}

QMap<QString, EquipmentInfo> IPemoServerBaseProxy::equipmentTable() const
{
    QMutexLocker locker(&m_equipmentMutex);
    return m_equipmentTable;
}

bool IPemoServerBaseProxy::equipmentTableValue(const QString &deviceKey,
                                               EquipmentInfo &info) const
{
    QMutexLocker locker(&m_equipmentMutex);
    const auto it = m_equipmentTable.constFind(deviceKey);
    if (it == m_equipmentTable.constEnd())
        return false;
    info = it.value();
    return true;
}

quint64 IPemoServerBaseProxy::getEquipmentCount() const
{
    QMutexLocker locker(&m_equipmentMutex);
    return quint64(m_equipmentTable.size());
}

QString IPemoServerBaseProxy::getEquipmentDeviceKeyByLinkPortDesc(
    const QString &linkPortDesc) const
{
    QMutexLocker locker(&m_equipmentMutex);
    for (auto it = m_equipmentTable.constBegin(); it != m_equipmentTable.constEnd(); ++it) {
        if (it.value().m_strLinkPortDesc == linkPortDesc)
            return it.key();
    }
    return QStringLiteral("");
}

QString IPemoServerBaseProxy::getEquipmentLinkPortDesc(const QString &deviceKey) const
{
    QMutexLocker locker(&m_equipmentMutex);
    const auto it = m_equipmentTable.constFind(deviceKey);
    return it == m_equipmentTable.constEnd() ? QString() : it.value().m_strLinkPortDesc;
}

void IPemoServerBaseProxy::CallBackBeginConnectAllController(void *sender, EventArgs e)
{
    emit BeginConnectAllController(sender, e);
}

void IPemoServerBaseProxy::CallBackCompleteConnectAllController(void *sender, EventArgs e)
{
    emit CompleteConnectAllController(sender, e);
}

void IPemoServerBaseProxy::CallBackBeginConnectEquipment(void *sender,
                                                         ConnectEquipmentEventArgs e)
{
    emit BeginConnectEquipment(sender, e);
}

void IPemoServerBaseProxy::CallBackCompleteConnectEquipment(void *sender,
                                                            ConnectEquipmentEventArgs e)
{
    emit CompleteConnectEquipment(sender, e);
}

void IPemoServerBaseProxy::CallBackBroadcastBeginRequestEvent(void *sender,
                                                              BeginPackageRequestEventArgs e)
{
    emit BroadcastBeginRequestEvent(sender, e);
}

void IPemoServerBaseProxy::CallBackBroadcastRecvedReplyEvent(void *sender,
                                                             CompletePackageRequestEventArgs e)
{
    emit BroadcastRecvedReplyEvent(sender, e);
}

void IPemoServerBaseProxy::CallBackEquipmentChangeEvent(void *sender, EventArgs e)
{
    emit EquipmentChangeEvent(sender, e);
}

void IPemoServerBaseProxy::CallBackNotifyRegisterErrEvent(void *sender,
                                                          NotifyRegisterErrorEventArgs e)
{
    emit NotifyRegisterErrEvent(sender, e);
}

void IPemoServerBaseProxy::CallBackNotifyRegisterEvent(void *sender, NotifyRegisterEventArgs e)
{
    emit NotifyRegisterEvent(sender, e);
}

void IPemoServerBaseProxy::CallBackNotifyUnRegisterEvent(void *sender, NotifyRegisterEventArgs e)
{
    emit NotifyUnRegisterEvent(sender, e);
}

void IPemoServerBaseProxy::CallBackSubcribeHardwareChangeEvent(void *sender, EventArgs e)
{
    emit subcribeHardwareChangeEvent(sender, e);
}

void IPemoServerBaseProxy::autoReportAllEquipmentEvent(void *sender, EventArgs e)
{
    emit signal_autoReportAllEquipment(sender, e);
}

void IPemoServerBaseProxy::deviceAutoReportEvent(void *sender, PackageRequestReadData pack)
{
    emit signal_deviceAutoReport(sender, pack);
}

void IPemoServerBaseProxy::enableLocalServerHLHTEvent(void *sender, bool result)
{
    emit signal_enableLocalServerHLHT(sender, result);
}

void IPemoServerBaseProxy::makeDeviceExclusiveEvent(void *sender, bool result)
{
    emit signal_makeDeviceExclusive(sender, result);
}
