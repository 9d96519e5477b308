#pragma once
// The devices the device server reports, kept by the server half from the client's
// equipment table, and the device read last.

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
    void setDevices(const QMap<QString, QList<ControlStruct::ST_DeviceBaseInfo>>& devices);
    void setCurrent(const ControlStruct::ST_DeviceBaseInfo& info);
    void resetCurrent();

private:
    mutable QMutex m_mutex;
    QMap<QString, QList<ControlStruct::ST_DeviceBaseInfo>> m_devices;
    bool m_hasCurrent = false;
    ControlStruct::ST_DeviceBaseInfo m_current;
};

} // namespace detail
} // namespace control
