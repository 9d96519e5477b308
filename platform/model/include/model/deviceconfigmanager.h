#pragma once
// The catalogue of device model descriptions, by model id.

#include <model/deviceconfig.h>
#include <model/model_global.h>

#include <QMap>
#include <QMutex>

namespace Model {

class MODEL_EXPORT DeviceConfigManager
{
public:
    static DeviceConfigManager* instance();

    // Null when the model has no description.
    const s_DeviceConfig* findDeviceConfigByID(quint16 modelId) const;
    void registerDeviceConfig(const s_DeviceConfig& config);
    void clear();
    static QString defaultModelName();

private:
    DeviceConfigManager() = default;
    mutable QMutex m_mutex;
    QMap<quint16, s_DeviceConfig> m_configs;
public:
    // Reads every "*.xml" description of the folder. False, with one line per refused
    // file (or "No device description in <folder>"), when any file could not be taken;
    // the others are still registered.
    bool readConfig(const QString& dir, QString& err);
    // Every registered device model, by ascending model id.
    QList<s_DeviceConfig> deviceModels() const;
};

} // namespace Model
