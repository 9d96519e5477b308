/*
 * Passes the application's device requests to the server half and the device store, and reports
 * the outcome of a single device's update. The codes come back directly, and a callback runs on
 * the calling thread before the function returns, whether the update succeeded or not.
 */
#include "deviceinfostore.h"

#include "instanceholder.h"

#include <control/operationadapter.h>

#include "reports.h"
#include "serverhalf.h"

#include <model/devicelist.h>

#include <QMetaObject>

namespace {
// A function-local static, so the holder exists before its first use, whatever the order of static
// initialisation.
control::detail::InstanceHolder<OperationAdapter>& holder()
{
    static control::detail::InstanceHolder<OperationAdapter> object;
    return object;
}
} // namespace

OperationAdapter* OperationAdapter::instance()
{
    return holder().get([] { return new OperationAdapter; });
}

void OperationAdapter::deleteInstance()
{
    // Pointers taken earlier dangle after this; the next instance() makes a new object.
    holder().reset();
}

void OperationAdapter::report(int operation, int result, int error)
{
    control::detail::postReport(this, operation, result, error);
}

ControlEnum::enum_ErrorCode OperationAdapter::updateOnlineDevice(std::function<void()> callback)
{
    const auto devices = control::detail::DeviceInfoStore::instance().devices();
    // An empty list is an error just when the server is not connected; connected with no devices
    // is a success.
    ControlEnum::enum_ErrorCode first = devices.isEmpty() && !control::detail::ServerHalf::instance().isConnected()
                                            ? ControlEnum::EC_ServerNotConnected
                                            : ControlEnum::EC_Success;
    // The devices the server lists but the model does not hold are listed, not read.
    for (const auto& list : devices)
        for (const auto& info : list) {
            if (!Model::DeviceList::instance()->findDevice(info.m_strIPAddress))
                continue;
            // The inner call gets no callback, so the caller's runs once, after the last device.
            const auto code = updateOnlineDevice(info.m_strIPAddress, info.m_strSN, {});
            // The first failure is kept and the loop goes on: codes success, A, B return A, with
            // all three devices tried.
            if (first == ControlEnum::EC_Success)
                first = code;
        }
    if (callback)
        callback();
    return first;
}

ControlEnum::enum_ErrorCode OperationAdapter::updateOnlineDevice(const QString& ip, const QString& idString,
                                                                 std::function<void()> callback)
{
    const auto code = control::detail::ServerHalf::instance().updateOnlineDevice(ip, idString);
    // Reported before the callback, so the report is already posted when the callback runs.
    report(ControlEnum::OT_DeviceSync, ControlEnum::ORT_Success, code);
    if (callback)
        callback();
    return code;
}

ControlEnum::enum_ErrorCode OperationAdapter::updateOnlineDeviceGeneral(std::function<void()> callback)
{
    const auto code = control::detail::ServerHalf::instance().updateOnlineDeviceGeneral();
    if (callback)
        callback();
    return code;
}

void OperationAdapter::resetCurrentDevice()
{
    control::detail::DeviceInfoStore::instance().resetCurrent();
}

bool OperationAdapter::isDeviceOnline(const QString& ip, const QString& serialNumber)
{
    ControlStruct::ST_DeviceBaseInfo info;
    // Online means listed in the store under this address and serial number; the device itself is
    // not asked, and the information found is dropped.
    return control::detail::DeviceInfoStore::instance().find(ip, serialNumber, info);
}
