#include "pemoserverdiscovery/devicecontrollersub.h"

#include "pemoserverdiscovery/devicefindcore.h"

void DeviceControllerSub::deviceDisconnectCallBack(const std::string& linkPortDesc, int linkType)
{
    DeviceFindCore::instance()->onDealDeviceChange(makeDeviceChange(
        linkPortDesc, linkType, DEV_PORT_CHANGE_REMOVE));
}
