#include "pemoserverenumerators/usbportenumerator.h"

#include <pemodeviceaccess/usbcommandblock.h>
#include <pemologger/pemospdlog.h>

#include <libusb.h>

#include <mutex>

namespace {

const PolledPortEnumerator::Texts kUsbTexts = {"USBPortEnumerator", "USBPortEnumerator init ok!",
                                               "add a new usb devPort-strLinkPortDesc:%s!",
                                               "remove a old usb devPort ,linkPortDesc:%s!", "usbPort:%s"};

} // namespace

USBPortEnumerator& USBPortEnumerator::instance()
{
    static std::once_flag once;
    static USBPortEnumerator* enumerator = nullptr;
    std::call_once(once, [] { enumerator = new USBPortEnumerator; });
    return *enumerator;
}

USBPortEnumerator::USBPortEnumerator() : PolledPortEnumerator(INTER_ST::LINK_TYPE_USB, 5000, kUsbTexts) {}

bool USBPortEnumerator::startUp()
{
    if (libusb_init(nullptr) < 0) {
        PEMO_LOG(3, "libusb_init error!,USBPortEnumerator init faild!");
        return false;
    }
    m_bLibusbStarted = true;
    return true;
}

void USBPortEnumerator::shutDown()
{
    PEMO_LOG(1, "USBPortEnumerator thread is exit!");
    if (m_bLibusbStarted) {
        libusb_exit(nullptr);
        m_bLibusbStarted = false;
    }
}

void USBPortEnumerator::findAllUsbDevice(std::set<std::string>& ports)
{
    if (!m_bLibusbStarted)
        return;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(nullptr, &list);
    if (count < 0) {
        PEMO_LOG(3, "libusb_get_device_list error :%d ", static_cast<int>(count));
        return;
    }
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor{};
        const int result = libusb_get_device_descriptor(list[i], &descriptor);
        if (result < 0) {
            PEMO_LOG(3, "libusb_get_device_descriptor,errCode :%d ", result);
            continue;
        }
        if (descriptor.idVendor == UsbLink::kVendorId && descriptor.idProduct == UsbLink::kProductId)
            ports.insert(UsbLink::makePortText(libusb_get_port_number(list[i]), libusb_get_bus_number(list[i])));
    }
    libusb_free_device_list(list, 1);
}
