#pragma once

#include <tamsuproxyinterface/beginpackagerequesteventargs.h>
#include <tamsuproxyinterface/completepackagerequesteventargs.h>
#include <tamsuproxyinterface/connectequipmenteventargs.h>
#include <tamsuproxyinterface/equipmentinfo.h>
#include <tamsuproxyinterface/eventargs.h>
#include <tamsuproxyinterface/notifyregistererroreventargs.h>
#include <tamsuproxyinterface/notifyregistereventargs.h>
#include <tamsuproxyinterface/proxyerrorcode.h>
#include <tamsuproxyinterface/tamsuproxyinterface_global.h>

#include <tamsuproxypackage/packagerequestcombination.h>
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestwritememdata.h>

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>

class PackageRequestReadFile;
class PackageRequestReadImage;
class PackageRequestReadMemData;
class PackageRequestWriteData;
class PackageRequestWriteFile;
class PackageRequestWriteImage;
class SpecialPackageRequest;

// Abstract face of the device-server client: starting and reaching the server,
// sending request packages, the events the client reports, and the equipment table
// (the client's picture of the device links the server knows, keyed by device key).
//
// Threads: the signals are emitted on the client's callback threads and on the
// threads that call its operations; receivers elsewhere get them queued. Every
// equipment-table operation takes the (recursive) table mutex, so any thread may call
// them, also from code that already holds the mutex.
class TAMSUPROXYINTERFACE_EXPORT IPemoServerBaseProxy : public QObject
{
    Q_OBJECT
public:
    explicit IPemoServerBaseProxy(QObject *parent = nullptr);
    ~IPemoServerBaseProxy() override;

    virtual void Initalize() = 0;
    virtual void Terminate() = 0;
    virtual bool ConnectController(const QString &linkPortDesc) = 0;
    virtual bool ConnectController() = 0;
    virtual bool SendRequestReadData(PackageRequestReadData *package) = 0;
    virtual bool SendRequestReadFile(PackageRequestReadFile *package) = 0;
    virtual bool SendRequestReadImage(PackageRequestReadImage *package) = 0;
    virtual bool SendRequestReadMemData(PackageRequestReadMemData *package) = 0;
    virtual bool SendRequestWriteData(PackageRequestWriteData *package) = 0;
    virtual bool SendRequestWriteFile(PackageRequestWriteFile *package) = 0;
    virtual bool SendRequestWriteImage(PackageRequestWriteImage *package) = 0;
    virtual bool SendRequestWriteMemData(PackageRequestWriteMemData package) = 0;
    virtual bool SendCombinationRequest(PackageRequestCombination combination) = 0;
    virtual bool CancelServerAllSend() = 0;
    virtual bool CancelServerSend(const QString &deviceKey) = 0;
    virtual bool SendStartRequestSpecialPacke(SpecialPackageRequest *package, int *sent) = 0;
    virtual bool SendEndRequestSpecialPacke(SpecialPackageRequest *package, int *sent) = 0;
    virtual bool Register(const QString &ignored, QString *serverVersion,
                          const QString &clientName) = 0;
    virtual bool UnRegister() = 0;
    virtual bool startServer(const QString &serverPath) = 0;
    virtual bool exitPemoServer() = 0;
    virtual void sendPacketData(const QByteArray &bytes, int length) = 0;
    virtual bool makeDeviceExclusive(const QString &deviceKey, const int &timeout,
                                     bool &exclusive) = 0;
    virtual bool changebaudRate(const QString &deviceKey, const quint64 &baudRate) = 0;
    virtual bool isServerProcessRunning() = 0;
    virtual enum_ProxyErrorCode getErrorCode() = 0;

    bool isRegisted() const;
    void setRegisted(bool registed);
    QString ServerVer() const;
    void setServerVer(const QString &version);

    // Equipment table.
    void setEquipmentTable(const QMap<QString, EquipmentInfo> &table);
    // Stores the record under its device key, or removes that key when the record's
    // device count is 0.
    void updateEquipmentTableValue(const EquipmentInfo &info);
    void clearEquipmentTable();
    QMap<QString, EquipmentInfo> equipmentTable() const;
    bool equipmentTableValue(const QString &deviceKey, EquipmentInfo &info) const;
    quint64 getEquipmentCount() const;
    // Key of the first entry (ascending key order) with that link port description;
    // empty when none has it.
    QString getEquipmentDeviceKeyByLinkPortDesc(const QString &linkPortDesc) const;
    // Null when the key is absent.
    QString getEquipmentLinkPortDesc(const QString &deviceKey) const;

    // Re-emitters, so that the client's handlers can raise the signals.
    void CallBackBeginConnectAllController(void *sender, EventArgs e);
    void CallBackCompleteConnectAllController(void *sender, EventArgs e);
    void CallBackBeginConnectEquipment(void *sender, ConnectEquipmentEventArgs e);
    void CallBackCompleteConnectEquipment(void *sender, ConnectEquipmentEventArgs e);
    void CallBackBroadcastBeginRequestEvent(void *sender, BeginPackageRequestEventArgs e);
    void CallBackBroadcastRecvedReplyEvent(void *sender, CompletePackageRequestEventArgs e);
    void CallBackEquipmentChangeEvent(void *sender, EventArgs e);
    void CallBackNotifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs e);
    void CallBackNotifyRegisterEvent(void *sender, NotifyRegisterEventArgs e);
    void CallBackNotifyUnRegisterEvent(void *sender, NotifyRegisterEventArgs e);
    void CallBackSubcribeHardwareChangeEvent(void *sender, EventArgs e);
    void autoReportAllEquipmentEvent(void *sender, EventArgs e);
    void deviceAutoReportEvent(void *sender, PackageRequestReadData pack);
    void enableLocalServerHLHTEvent(void *sender, bool result);
    void makeDeviceExclusiveEvent(void *sender, bool result);

signals:
    void signal_autoSyncDataPacketFromDev(QByteArray datagram);
    void BroadcastBeginRequestEvent(void *sender, BeginPackageRequestEventArgs e);
    void BroadcastRecvedReplyEvent(void *sender, CompletePackageRequestEventArgs e);
    void NotifyRegisterEvent(void *sender, NotifyRegisterEventArgs e);
    void NotifyRegisterErrEvent(void *, NotifyRegisterErrorEventArgs e);
    void NotifyUnRegisterEvent(void *sender, NotifyRegisterEventArgs e);
    void BeginConnectEquipment(void *sender, ConnectEquipmentEventArgs e);
    void CompleteConnectEquipment(void *sender, ConnectEquipmentEventArgs e);
    void BeginConnectAllController(void *sender, EventArgs e);
    void CompleteConnectAllController(void *sender, EventArgs e);
    void EquipmentChangeEvent(void *sender, EventArgs e);
    void subcribeHardwareChangeEvent(void *sender, EventArgs e);
    void signal_autoReportAllEquipment(void *sender, EventArgs e);
    void signal_makeDeviceExclusive(void *sender, bool result);
    void signal_enableLocalServerHLHT(void *sender, bool result);
    void signal_deviceAutoReport(void *sender, PackageRequestReadData pack);
    void signal_APIDataPacketFromDev(QByteArray datagram);
    void ServerConnectEvent(void *sender, EventArgs e);
    void signal_serverVersionCompareResult(QString currentVersion, QString minimumVersion);

private:
    // Written by the client's callback thread, read anywhere.
    std::atomic<bool> m_bRegisted{false};
    QString m_strServerVer;
    mutable QRecursiveMutex m_equipmentMutex;
    QMap<QString, EquipmentInfo> m_equipmentTable;
};
