#include "pemoserverenumerators/deviceportenumerator.h"

#include "pemoserverenumerators/comdeviceenumerator.h"
#include "pemoserverenumerators/lanportenumerator.h"
#include "pemoserverenumerators/usbportenumerator.h"

#include <pemologger/pemospdlog.h>

void DevicePortEnumerator::init(const std::vector<std::uint64_t>& linkModes)
{
    for (const std::uint64_t mode : linkModes) {
        switch (mode) {
        case INTER_ST::LINK_TYPE_LAN:
            LanPortEnumerator::instance().init();
            break;
        case INTER_ST::LINK_TYPE_USB:
            USBPortEnumerator::instance().init();
            break;
        case INTER_ST::LINK_TYPE_COM:
            ComDeviceEnumerator::instance().init();
            break;
        default:
            PEMO_LOG(3, "not support LinkMode:%d\n", static_cast<int>(mode));
            break;
        }
    }
    PEMO_LOG(1, "DevicePortEnumerator init ok!\n");
}

void DevicePortEnumerator::unInit(const std::vector<std::uint64_t>& linkModes)
{
    for (const std::uint64_t mode : linkModes) {
        switch (mode) {
        case INTER_ST::LINK_TYPE_COM:
            ComDeviceEnumerator::instance().unInit();
            break;
        case INTER_ST::LINK_TYPE_USB:
            USBPortEnumerator::instance().unInit();
            break;
        case INTER_ST::LINK_TYPE_LAN:
            LanPortEnumerator::instance().unInit();
            break;
        default:
            PEMO_LOG(3, " DevicePortEnumerator::unInit ,not support LinkMode:%d\n", static_cast<int>(mode));
            break;
        }
    }
    PEMO_LOG(1, "DevicePortEnumerator unInit ok!\n");
}

void DevicePortEnumerator::removeDevPortFromEnumerator(const std::string& portText, INTER_ST::emLinkType linkType)
{
    switch (linkType) {
    case INTER_ST::LINK_TYPE_LAN:
        LanPortEnumerator::instance().removeDevPortFromEnumerator(portText);
        break;
    case INTER_ST::LINK_TYPE_USB:
        USBPortEnumerator::instance().removeDevPortFromEnumerator(portText);
        break;
    case INTER_ST::LINK_TYPE_COM:
        ComDeviceEnumerator::instance().removeDevPortFromEnumerator(portText);
        break;
    default:
        PEMO_LOG(3, "removeDevPortFromEnumerator,error LinkType:%d", static_cast<int>(linkType));
        break;
    }
}

void DevicePortEnumerator::clearNetCard_HLHT()
{
    LanPortEnumerator::instance().clearNetCard_HLHT();
}
