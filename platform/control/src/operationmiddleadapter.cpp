/*
 * Forwards server control and device list requests to the one server half and keeps no state of
 * its own in the code here, so each answer is the server half's at the moment of the call. The
 * server's list event comes back in through deviceListResponse, which can start a new list
 * request.
 */
#include <control/controlenum.h>
#include <control/operationmiddleadapter.h>

#include "reports.h"
#include "serverhalf.h"

#include <QMetaObject>

using control::detail::ServerHalf;

OperationMiddleAdapter* OperationMiddleAdapter::instance()
{
    static OperationMiddleAdapter adapter;
    return &adapter;
}

void OperationMiddleAdapter::report(int operation, int result, int error)
{
    control::detail::postReport(this, operation, result, error);
}

bool OperationMiddleAdapter::startServer(bool restart)
{
    return ServerHalf::instance().startServer(restart);
}

bool OperationMiddleAdapter::requestDeviceList()
{
    return ServerHalf::instance().requestDeviceList();
}

bool OperationMiddleAdapter::requestDevice(const QString& linkPortDesc)
{
    return ServerHalf::instance().requestDevice(linkPortDesc);
}

bool OperationMiddleAdapter::isConnectHW() const
{
    return ServerHalf::instance().isConnected();
}

QString OperationMiddleAdapter::getServerVersion() const
{
    return ServerHalf::instance().version();
}

QMap<QString, EquipmentInfo> OperationMiddleAdapter::getDeviceInfoList() const
{
    return ServerHalf::instance().equipmentTable();
}

// 11: the reconnect of all devices has finished; other codes are only noted.
void OperationMiddleAdapter::deviceListResponse(QObject*, int eventArg)
{
    // The list is requested anew because the reconnect may have changed which devices are there.
    // Other codes start nothing.
    if (eventArg == 11)
        ServerHalf::instance().requestDeviceList();
}
