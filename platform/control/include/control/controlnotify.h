#pragma once
// Announces freshly read devices, possibly from a thread of the library.

#include <control/control_global.h>

#include <QObject>

#include <memory>

namespace Model {
class Device;
}

class CONTROL_EXPORT ControlNotify : public QObject
{
    Q_OBJECT
public:
    static ControlNotify* instance();

signals:
    void signal_refreshDeviceInfo(std::shared_ptr<Model::Device> device);

private:
    ControlNotify() = default;
};
