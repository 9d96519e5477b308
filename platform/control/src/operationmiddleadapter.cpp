#include <control/controlenum.h>
#include <control/operationmiddleadapter.h>

#include "reports.h"

#include <QMetaObject>

OperationMiddleAdapter* OperationMiddleAdapter::instance()
{
    static OperationMiddleAdapter adapter;
    return &adapter;
}

void OperationMiddleAdapter::report(int operation, int result, int error)
{
    const ControlStruct::ST_OperationRes res = control::detail::makeReport(operation, result, error);
    QMetaObject::invokeMethod(
        this, [this, res] { emit signal_NotifyCompletedApply(res); }, Qt::QueuedConnection);
}

bool OperationMiddleAdapter::startServer(bool restart)
{
    report(restart ? ControlEnum::OT_ReconnectServer : ControlEnum::OT_ConnectServer,
           ControlEnum::ORT_ServerUnconnected, ControlEnum::EC_ServerNotConnected);
    return false;
}

bool OperationMiddleAdapter::requestDeviceList()
{
    return false;
}

bool OperationMiddleAdapter::requestDevice(const QString&)
{
    return false;
}

bool OperationMiddleAdapter::isConnectHW() const
{
    return false;
}

QString OperationMiddleAdapter::getServerVersion() const
{
    return QString();
}

void OperationMiddleAdapter::deviceListResponse(QObject*, int)
{
}
