#pragma once
// Online devices by address: creating one from the address strings of a found device,
// refusing an address the device list already holds, default subnet masks and gateways,
// and whether an address or a name is taken. A plain class without state.

#include <tarvik/tarvik_global.h>

#include <model/device.h>
#include <publicfiles/parameter.h>

#include <QString>

#include <map>

namespace Tarvik {

class TARVIK_EXPORT DeviceListControler
{
public:
    enum ParameterType { IPAddress = 0, Address = 1, IdentityString = 2 };

    DeviceListControler() = default;
    DeviceListControler(const DeviceListControler&) = default;
    DeviceListControler& operator=(const DeviceListControler&) { return *this; }
    DeviceListControler& operator=(DeviceListControler&&) noexcept { return *this; }

    // Null with the reason in `error` on any failure; the device belongs to the list.
    Model::Device* createOnlineDevice(const std::map<ParameterType, any>& map, QString& error);
    // The class mask of an address; a null string for a malformed address, an empty one
    // when no class applies.
    QString getSubMask(QString ip);
    // (address AND mask) + 1 in the last octet; a null string unless both have four
    // octets of 0 to 255 and the result is an address.
    QString getGateWay(QString ip, QString mask);
    bool isDeviceIPExist(const QString& ip);
    bool isDeviceNameExist(const QString& name);
};

} // namespace Tarvik
