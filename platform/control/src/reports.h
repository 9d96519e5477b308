#pragma once

#include <control/controlstruct.h>

#include <QMetaObject>

namespace control {
namespace detail {

// A report stamped with the monotonic clock in milliseconds.
ControlStruct::ST_OperationRes makeReport(int operation, int result, int error);

// Posts the report to the adapter's signal_NotifyCompletedApply, so that it arrives on
// the adapter's thread after the call that caused it returned.
template <class Adapter>
void postReport(Adapter* adapter, int operation, int result, int error)
{
    const ControlStruct::ST_OperationRes res = makeReport(operation, result, error);
    QMetaObject::invokeMethod(
        adapter, [adapter, res] { emit adapter->signal_NotifyCompletedApply(res); }, Qt::QueuedConnection);
}

} // namespace detail
} // namespace control
