#pragma once

// DeviceControllerSub: the callback every link of a port gets; a link that lost its
// device posts a "removed" change for its port to the device finder.

#include "pemoserverdiscovery_global.h"

#include <pemodeviceaccess/devicecontroller_callbacker.h>

class PEMOSERVERDISCOVERY_EXPORT DeviceControllerSub : public DeviceController_CallBacker
{
public:
    void deviceDisconnectCallBack(const std::string& linkPortDesc, int linkType) override;
};
