#pragma once

// What the request transfer asks of the server's device map and device finder: the
// look-ups between device keys and ports, the link object of a port, the port's
// connection-check switch, and the hand-over of a port that must be dropped. The
// device map of the discovery side implements it; DeviceLinkTable is a small
// implementation of its own for a fixed set of links.

#include "pemoservertransfer_global.h"

#include <memory>
#include <string>

class DeviceBase;

class PEMOSERVERTRANSFER_EXPORT ITransferDeviceMap
{
public:
    virtual ~ITransferDeviceMap();

    // The descriptor of the local link with that device key; empty for a device this
    // server does not link itself.
    virtual std::string getPortNameByDeviceKey(const std::string& deviceKey) = 0;
    // The device key of the port's local link (or of a remote record); empty when none.
    virtual std::string getDeviceKeyByPortName(const std::string& linkPortDesc) = 0;
    virtual std::shared_ptr<DeviceBase> findDeviceObj(const std::string& linkPortDesc) = 0;
    // 0 when the port's link was found and switched, 1 when the port has no link.
    virtual int setIsCheckDeviceConnection(const std::string& linkPortDesc, bool check) = 0;
    // Asks the device finder to drop the port (change kind 2). Must return at once and
    // never call back into the caller on the caller's thread.
    virtual void requestPortRemoval(const std::string& linkPortDesc, int linkType) = 0;
};
