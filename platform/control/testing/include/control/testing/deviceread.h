#pragma once

// A device read that comes back with given contents, for tests whose window needs a
// ready device: the device server and the device are left out, and everything that
// follows the read is the layer's own (the merge into the model, the read's progress,
// the ready status and the sync flag), as when a real device answered.

#include <control/control_global.h>
#include <control/controlenum.h>

#include <model/devicelist.h>

#include <memory>

namespace Model {
class Device;
}

namespace control {
namespace testing {

// The device at contents' address has been read and holds contents (its name, model,
// serial number and objects). A device of the model's list at that address is merged;
// otherwise the read device is added. EC_Success once it stands in the list, ready.
CONTROL_EXPORT ControlEnum::enum_ErrorCode finishDeviceRead(const std::shared_ptr<Model::Device>& contents);

CONTROL_EXPORT void setListedDevice(const QString& ip, const QString& sn, bool listed);

// The device of the model at ip, which the device server lists, came online and its read
// has begun: it stands online, loading (unless it was ready), with the progress of the
// first stepsDone steps the read reports (0 to 3). The read does not end; finishDeviceRead
// ends it. False (and nothing changes) when the model holds no device there, the server
// does not list it, or stepsDone is out of range.
CONTROL_EXPORT bool beginDeviceRead(const QString& ip, int stepsDone);

// The device server's list no longer holds the device at ip (it left the network): the
// model's device there follows the list, offline, as on the server's next list.
CONTROL_EXPORT void dropListedDevice(const QString& ip);

// A read of the model's device at ip began and failed (the device did not answer): the
// device is no longer synchronised with the model; it keeps its status and online flag.
CONTROL_EXPORT void failDeviceRead(const QString& ip);

// The device at ip comes back on the network: the server lists it again, and the model's
// device there is online with its read begun (a ready device stays ready while it is read).
inline bool relistDevice(const QString& ip, const QString& sn)
{
    setListedDevice(ip, sn, true);
    return beginDeviceRead(ip, 0);
}

// While it lives, the device server lists a device at that address (and serial number), as
// it lists every device it lets the desktop read: a read's merge into the model then finds
// the device online, as the core's merge asks the server.
class ListedDevice
{
public:
    ListedDevice(const QString& ip, const QString& sn) : m_ip(ip) { setListedDevice(ip, sn, true); }
    ~ListedDevice() { setListedDevice(m_ip, QString(), false); }
    ListedDevice(const ListedDevice&) = delete;
    ListedDevice& operator=(const ListedDevice&) = delete;

private:
    QString m_ip;
};

// finishDeviceRead, then the device of the list at contents' address (null when the read
// did not end with one there).
inline std::shared_ptr<Model::Device> readIntoList(const std::shared_ptr<Model::Device>& contents)
{
    if (finishDeviceRead(contents) != ControlEnum::EC_Success)
        return nullptr;
    return Model::DeviceList::instance()->findDevice(contents->getIPAddress());
}

} // namespace testing
} // namespace control
