#pragma once
// The device server: starting it and asking for its device list. The device-server
// client is not linked yet, so the server counts as not connected: starts and
// requests fail and report "server unconnected".

#include <control/controlstruct.h>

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
    void deviceListResponse(QObject* sender, int eventArg);

signals:
    void signal_NotifyCompletedApply(ControlStruct::ST_OperationRes result);
    void signal_ServerVersionDisable(const QString& current, const QString& minimum);
    void signal_completeConnectAllController();

private:
    OperationMiddleAdapter() = default;
    void report(int operation, int result, int error);
};
