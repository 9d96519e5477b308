#include "deviceinfostore.h"

#include "instanceholder.h"

#include <control/operationadapter.h>

#include "reports.h"

#include <QMetaObject>

namespace {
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
    holder().reset();
}

void OperationAdapter::report(int operation, int result, int error)
{
    const ControlStruct::ST_OperationRes res = control::detail::makeReport(operation, result, error);
    QMetaObject::invokeMethod(
        this, [this, res] { emit signal_NotifyCompletedApply(res); }, Qt::QueuedConnection);
}

ControlEnum::enum_ErrorCode OperationAdapter::updateOnlineDevice(std::function<void()> callback)
{
    const auto devices = control::detail::DeviceInfoStore::instance().devices();
    ControlEnum::enum_ErrorCode first = devices.isEmpty() ? ControlEnum::EC_ServerNotConnected : ControlEnum::EC_Success;
    for (const auto& list : devices)
        for (const auto& info : list) {
            const auto code = updateOnlineDevice(info.m_strIPAddress, info.m_strSN, {});
            if (first == ControlEnum::EC_Success)
                first = code;
        }
    if (callback)
        callback();
    return first;
}

// No device server is connected yet, so no device can be read.
ControlEnum::enum_ErrorCode OperationAdapter::updateOnlineDevice(const QString&, const QString&,
                                                                 std::function<void()> callback)
{
    report(ControlEnum::OT_DeviceSync, ControlEnum::ORT_Success, ControlEnum::EC_ServerNotConnected);
    if (callback)
        callback();
    return ControlEnum::EC_ServerNotConnected;
}

ControlEnum::enum_ErrorCode OperationAdapter::updateOnlineDeviceGeneral(std::function<void()> callback)
{
    if (callback)
        callback();
    return ControlEnum::EC_ServerNotConnected;
}

void OperationAdapter::resetCurrentDevice()
{
    control::detail::DeviceInfoStore::instance().resetCurrent();
}

bool OperationAdapter::isDeviceOnline(const QString& ip, const QString& serialNumber)
{
    ControlStruct::ST_DeviceBaseInfo info;
    return control::detail::DeviceInfoStore::instance().find(ip, serialNumber, info);
}
