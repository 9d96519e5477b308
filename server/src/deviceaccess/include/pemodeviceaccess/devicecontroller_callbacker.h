#pragma once

#include "pemodeviceaccess_global.h"

#include <string>

// Told by a device link that it lost its device; implemented by the device finder,
// which posts a "removed" change for the port and returns at once. Runs on the link's
// receive thread. Links hold it only weakly.
class PEMODEVICEACCESS_EXPORT DeviceController_CallBacker
{
public:
    DeviceController_CallBacker() = default;
    DeviceController_CallBacker(const DeviceController_CallBacker&) = default;
    DeviceController_CallBacker& operator=(const DeviceController_CallBacker&) = default;
    virtual ~DeviceController_CallBacker() = default;

    virtual void deviceDisconnectCallBack(const std::string& linkPortDesc, int linkType) = 0;
};
