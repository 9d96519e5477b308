#pragma once
// The devices the desktop knows, in list order. The list re-emits its devices'
// changes with the device as first argument.

#include <model/device.h>

#include <QList>
#include <QMutex>
#include <QObject>
#include <QRect>

#include <memory>

namespace Model {

class MODEL_EXPORT DeviceList : public QObject
{
    Q_OBJECT
public:
    static DeviceList* instance();

    QList<std::shared_ptr<Device>> getDevices() const;
    QList<std::shared_ptr<Device>> deviceList() const { return getDevices(); }
    int count() const;

    std::shared_ptr<Device> append(const std::shared_ptr<Device>& device);
    bool remove(const std::shared_ptr<Device>& device);
    void clear();

    // The first device with that IP address (case-sensitive), or null.
    std::shared_ptr<Device> findDevice(const QString& ip) const;
    std::shared_ptr<Device> getDeviceByIPAddr(const QString& ip) const { return findDevice(ip); }
    std::shared_ptr<Device> getDeviceByName(const QString& name) const;

    // Flags that the next re-synchronisation consumes.
    bool getIsAddInput() const { return m_addInput; }
    void setIsAddInput(bool add) { m_addInput = add; }
    bool getIsAddOutput() const { return m_addOutput; }
    void setIsAddOutput(bool add) { m_addOutput = add; }

signals:
    void signalDeviceAppended(std::weak_ptr<Model::Device> device);
    void signalDeviceAboutToRemove(std::weak_ptr<Model::Device> device);
    void signalDeviceCountChanged();
    void signalDeviceOnlineStatusChanged(std::weak_ptr<Model::Device> device);
    void signalDeviceLoadStatusChanged(std::weak_ptr<Model::Device> device);
    void signalDeviceInputAdded(std::weak_ptr<Model::Device> device, Model::weak_RInput input);
    void signalDeviceInputRemoved(std::weak_ptr<Model::Device> device, Model::Input* input);
    void signalDeviceOutputAdded(std::weak_ptr<Model::Device> device, Model::Output* output);
    void signalDeviceOutputRemoved(std::weak_ptr<Model::Device> device, Model::Output* output);
    void signalDeviceScreenAdded(std::weak_ptr<Model::Device> device, std::shared_ptr<Model::Screen> screen);
    void signalDeviceScreenRemoved(std::weak_ptr<Model::Device> device, std::shared_ptr<Model::Screen> screen);
    void signalDeviceAuxScreenRemoved(std::weak_ptr<Model::Device> device, std::shared_ptr<Model::AuxScreen> screen);
    // A device's own data changed (its signal_ModelChanged).
    void signalDeviceModelChanged(std::weak_ptr<Model::Device> device);

private:
    DeviceList() = default;
    void connectDevice(const std::shared_ptr<Device>& device);

    mutable QMutex m_mutex;
    QList<std::shared_ptr<Device>> m_devices;
    bool m_addInput = false;
    bool m_addOutput = false;

public:
    // The index-th input cell of the model's 1920x1080 echo picture: echoRows rows of
    // echoCols cells, row by row. An unknown model or an empty layout gives QRect().
    static QRect getEchoVideoRect(quint16 modelId, int index);
    static QRect echoVideoRect(const s_DeviceConfig& config, int index);

signals:
    // A slot of the device was taken out; its power state, genlock signal or genlock
    // status changed (emitted by whoever reads them from the device).
    void signalSlotRemoved(std::weak_ptr<Model::Device> device);
    void signal_devicePowerStatusChanged(std::weak_ptr<Model::Device> device);
    void signal_genlockSignalChanged(std::weak_ptr<Model::Device> device);
    void signal_genlockStatusChanged(std::weak_ptr<Model::Device> device);
};

} // namespace Model
