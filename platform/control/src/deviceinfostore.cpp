#include "deviceinfostore.h"

#include <QMutexLocker>

namespace control {
namespace detail {

DeviceInfoStore& DeviceInfoStore::instance()
{
    static DeviceInfoStore store;
    return store;
}

QMap<QString, QList<ControlStruct::ST_DeviceBaseInfo>> DeviceInfoStore::devices() const
{
    QMutexLocker lock(&m_mutex);
    return m_devices;
}

bool DeviceInfoStore::find(const QString& ip, const QString& sn, ControlStruct::ST_DeviceBaseInfo& out) const
{
    QMutexLocker lock(&m_mutex);
    for (const auto& list : m_devices)
        for (const auto& info : list)
            if (info.m_strIPAddress == ip && (sn.isEmpty() || info.m_strSN.isEmpty() || info.m_strSN == sn)) {
                out = info;
                return true;
            }
    return false;
}

bool DeviceInfoStore::current(ControlStruct::ST_DeviceBaseInfo& out) const
{
    QMutexLocker lock(&m_mutex);
    if (m_hasCurrent)
        out = m_current;
    return m_hasCurrent;
}

void DeviceInfoStore::setDevices(const QMap<QString, QList<ControlStruct::ST_DeviceBaseInfo>>& devices)
{
    QMutexLocker lock(&m_mutex);
    m_devices = devices;
}

void DeviceInfoStore::setCurrent(const ControlStruct::ST_DeviceBaseInfo& info)
{
    QMutexLocker lock(&m_mutex);
    m_current = info;
    m_hasCurrent = true;
}

void DeviceInfoStore::resetCurrent()
{
    QMutexLocker lock(&m_mutex);
    m_hasCurrent = false;
    m_current = ControlStruct::ST_DeviceBaseInfo();
}

} // namespace detail
} // namespace control
