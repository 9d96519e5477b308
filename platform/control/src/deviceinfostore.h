#pragma once
// The devices the device server reports, filled by the server half once the
// device-server client is linked; empty until then.

#include <control/controlstruct.h>

#include <QList>
#include <QMap>
#include <QMutex>

namespace control {
namespace detail {

class DeviceInfoStore
{
public:
    static DeviceInfoStore& instance();

    QMap<QString, QList<ControlStruct::ST_DeviceBaseInfo>> devices() const;
    bool find(const QString& ip, const QString& sn, ControlStruct::ST_DeviceBaseInfo& out) const;
    bool current(ControlStruct::ST_DeviceBaseInfo& out) const;
    void resetCurrent();

private:
    mutable QMutex m_mutex;
    QMap<QString, QList<ControlStruct::ST_DeviceBaseInfo>> m_devices;
    bool m_hasCurrent = false;
    ControlStruct::ST_DeviceBaseInfo m_current;
};

} // namespace detail
} // namespace control
