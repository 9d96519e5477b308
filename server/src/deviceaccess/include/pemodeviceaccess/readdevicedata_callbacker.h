#pragma once

#include "pemodeviceaccess_global.h"

// Told by a device link that bytes arrived; implemented by the port's transfer
// controller. Runs on the link's receive thread with no lock of the link held; it may
// call the link's read and accessors. Links hold it only weakly.
class PEMODEVICEACCESS_EXPORT ReadDeviceData_CallBacker
{
public:
    ReadDeviceData_CallBacker() = default;
    ReadDeviceData_CallBacker(const ReadDeviceData_CallBacker&) = default;
    ReadDeviceData_CallBacker& operator=(const ReadDeviceData_CallBacker&) = default;

    virtual int onReceiveDeviceData() = 0;

protected:
    ~ReadDeviceData_CallBacker() = default;
};
