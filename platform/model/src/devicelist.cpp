/*
 * Holds the shared list of devices and passes device signals on as list signals that name the
 * device by weak pointer. append stores and connects a device, remove disconnects it and takes it
 * out, and clear removes the devices one by one. The mutex covers just the list: signals go out
 * after it is released, so a slot may call back into the list. Look-ups walk a copy of the list.
 */
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QMutexLocker>

namespace Model {

DeviceList* DeviceList::instance()
{
    static DeviceList list;
    return &list;
}

QList<std::shared_ptr<Device>> DeviceList::getDevices() const
{
    QMutexLocker lock(&m_mutex);
    return m_devices;
}

int DeviceList::count() const
{
    QMutexLocker lock(&m_mutex);
    return m_devices.size();
}

void DeviceList::connectDevice(const std::shared_ptr<Device>& device)
{
    // The lambdas capture a weak pointer: a shared one would be stored in the device's own
    // connections and keep the device alive as long as they last.
    const std::weak_ptr<Device> weak = device;
    Device* d = device.get();
    connect(d, &Device::signal_onlineChanged, this, [this, weak] { emit signalDeviceOnlineStatusChanged(weak); });
    connect(d, &Device::signal_updateDeviceLoadStatus, this, [this, weak] { emit signalDeviceLoadStatusChanged(weak); });
    connect(d, &Device::signal_InputAdded, this,
            [this, weak](const weak_RInput& in) { emit signalDeviceInputAdded(weak, in); });
    connect(d, &Device::signal_InputRemoved, this, [this, weak](Input* in) { emit signalDeviceInputRemoved(weak, in); });
    connect(d, &Device::signal_OutputAdded, this, [this, weak](Output* out) { emit signalDeviceOutputAdded(weak, out); });
    connect(d, &Device::signal_OutputRemoved, this,
            [this, weak](Output* out) { emit signalDeviceOutputRemoved(weak, out); });
    connect(d, &Device::signal_ScreenAdded, this,
            [this, weak](const std::shared_ptr<Screen>& s) { emit signalDeviceScreenAdded(weak, s); });
    connect(d, &Device::signal_ScreenRemoved, this,
            [this, weak](const std::shared_ptr<Screen>& s) { emit signalDeviceScreenRemoved(weak, s); });
    connect(d, &Device::signal_AuxScreenRemoved, this,
            [this, weak](const std::shared_ptr<AuxScreen>& s) { emit signalDeviceAuxScreenRemoved(weak, s); });
    // This one goes straight to the hub, so remove has to disconnect the hub as a receiver too.
    connect(d, &Device::signal_SlotOnlineStateChanged, object_brige::instance(),
            &object_brige::signal_SlotOnlineStateChanged);
    connect(d, &Device::signal_ModelChanged, this, [this, weak] { emit signalDeviceModelChanged(weak); });
}

std::shared_ptr<Device> DeviceList::append(const std::shared_ptr<Device>& device)
{
    if (!device)
        return device;
    {
        QMutexLocker lock(&m_mutex);
        // A device already listed returns before connectDevice; connecting it twice would deliver
        // each signal twice.
        if (m_devices.contains(device))
            return device;
        m_devices.append(device);
    }
    connectDevice(device);
    emit signalDeviceAppended(device);
    emit signalDeviceCountChanged();
    return device;
}

bool DeviceList::remove(const std::shared_ptr<Device>& device)
{
    if (!device || !getDevices().contains(device))
        return false;
    // Sent while the device is still listed and connected, so slots can still look it up.
    emit signalDeviceAboutToRemove(device);
    {
        QMutexLocker lock(&m_mutex);
        m_devices.removeOne(device);
    }
    disconnect(device.get(), nullptr, this, nullptr);
    object_brige* hub = object_brige::instance();
    disconnect(device.get(), nullptr, hub, nullptr);
    // The hub must not go on naming a removed device as the active one.
    if (hub->activeDevice() == device)
        hub->setActiveDevice(std::weak_ptr<Device>());
    emit signalDeviceCountChanged();
    return true;
}

void DeviceList::clear()
{
    // getDevices returns a copy, so remove can shrink m_devices during the loop.
    for (const auto& d : getDevices())
        remove(d);
    m_addInput = false;
    m_addOutput = false;
    object_brige::instance()->setActiveDevice(std::weak_ptr<Device>());
}

std::shared_ptr<Device> DeviceList::findDevice(const QString& ip) const
{
    for (const auto& d : getDevices())
        if (d->getIPAddress() == ip)
            return d;
    return {};
}

std::shared_ptr<Device> DeviceList::getDeviceByName(const QString& name) const
{
    for (const auto& d : getDevices())
        if (d->getName() == name)
            return d;
    return {};
}

} // namespace Model
