#pragma once
// The device server: starting and restarting it through the device-server client, its
// version and its device list. Reports are queued and arrive on this object's thread.

#include <control/controlstruct.h>

#include <tamsuproxyinterface/equipmentinfo.h>

#include <QMap>
#include <QObject>
#include <QString>

class CONTROL_EXPORT OperationMiddleAdapter : public QObject
{
    Q_OBJECT
public:
    static OperationMiddleAdapter* instance();

    bool startServer(bool restart);
    bool restartServer() { return startServer(true); }
    bool requestDeviceList();
    bool requestDevice(const QString& linkPortDesc);
    bool isConnectHW() const;
    QString getServerVersion() const;
    // Device key -> the client's equipment record.
    QMap<QString, EquipmentInfo> getDeviceInfoList() const;
    void deviceListResponse(QObject* sender, int eventArg);

signals:
    void signal_NotifyCompletedApply(ControlStruct::ST_OperationRes result);
    void signal_ServerVersionDisable(const QString& current, const QString& minimum);
    void signal_completeConnectAllController();

private:
    OperationMiddleAdapter() = default;
    void report(int operation, int result, int error);
};
