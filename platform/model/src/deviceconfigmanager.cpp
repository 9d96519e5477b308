/*
 * Keeps a process-wide table of device configurations keyed by model id, with one mutex taken for
 * look-up, registration, clearing and listing.
 */
#include <model/deviceconfigmanager.h>

#include <QMutexLocker>

namespace Model {

DeviceConfigManager* DeviceConfigManager::instance()
{
    static DeviceConfigManager manager;
    return &manager;
}

const s_DeviceConfig* DeviceConfigManager::findDeviceConfigByID(quint16 modelId) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_configs.constFind(modelId);
    // QMap nodes are stable until their key is removed, so the pointer stays valid.
    return it == m_configs.constEnd() ? nullptr : &it.value();
}

void DeviceConfigManager::registerDeviceConfig(const s_DeviceConfig& config)
{
    QMutexLocker lock(&m_mutex);
    s_DeviceConfig stored = config;
    // The stored copy is marked valid whatever the caller passed in; registering a known model id
    // again overwrites its entry.
    stored.valid = true;
    m_configs[config.modelId] = stored;
}

void DeviceConfigManager::clear()
{
    QMutexLocker lock(&m_mutex);
    // Pointers returned by findDeviceConfigByID must not be used after this.
    m_configs.clear();
}

QString DeviceConfigManager::defaultModelName()
{
    return QStringLiteral("Unknown");
}

QList<s_DeviceConfig> DeviceConfigManager::deviceModels() const
{
    QMutexLocker lock(&m_mutex);
    return m_configs.values();
}

} // namespace Model
