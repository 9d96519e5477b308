#include "pemodeviceaccess/usbcontroller.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <pthread.h>

#include "pemodeviceaccess/usbcommandblock.h"

#include <pemologger/pemospdlog.h>

#include <libusb.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kTransferTimeoutMs = 500;
constexpr unsigned kReadTimeoutMs = 1500;
constexpr unsigned kDrainTimeoutMs = 200;
constexpr int kDrainAttempts = 10;
constexpr int kReadBlockSize = 65536;
constexpr int kDrainBlockSize = 16384;

bool isOurInterface(const libusb_interface_descriptor& setting)
{
    return (setting.bInterfaceClass == 0xFF || setting.bInterfaceClass == 0x08) && setting.bInterfaceSubClass == 0x06
        && setting.bInterfaceProtocol == 0x50;
}

} // namespace

struct USBController::Private
{
    libusb_device_handle* handle = nullptr;
    int interfaceId = 0;
    bool libusbStarted = false;
    std::atomic<bool> preOperationError{false};
    std::atomic<bool> stop{false};
    std::atomic<bool> threadRunning{false};
    std::thread readThread;
    // Held by every write (its command block, data and zero-length packet belong
    // together) and by open and close around the handle: the handle is never freed or
    // replaced under a write. The read thread is joined before close frees it.
    std::recursive_mutex handleMutex;
    std::uint8_t inEndPoint = 0;
    std::uint8_t outEndPoint = 0;
};

USBController::USBController(const std::string& linkPortDesc)
    : DeviceBase(linkPortDesc)
    , d(std::make_unique<Private>())
{
    setDeviceType(INTER_ST::LINK_TYPE_USB);
}

USBController::~USBController()
{
    PEMO_LOG(1, "USBController::~USBController()  port:%s !\n", getLinkPortDesc().c_str());
    close();
}

void USBController::open()
{
    std::lock_guard<std::recursive_mutex> lock(d->handleMutex);
    const std::string desc = getLinkPortDesc();
    if (isOpen()) {
        PEMO_LOG(0, "%s,is opened already!", desc.c_str());
        return;
    }
    setOpenState(false);
    if (!d->libusbStarted) {
        if (libusb_init(nullptr) < 0) {
            PEMO_LOG(3, "libusb_init error!,USBPortEnumerator init faild!");
            return;
        }
        d->libusbStarted = true;
    }
    try {
        libusb_device** list = nullptr;
        const ssize_t count = libusb_get_device_list(nullptr, &list);
        if (count < 0) {
            PEMO_LOG(3, "linkPortDesc:%s,libusb_get_device_list failed!,cnt:%d,is opened already!", desc.c_str(),
                     static_cast<int>(count));
            setOpenState(false);
            return;
        }
        findFixedDevice(list, static_cast<long>(count));
        if (!isOpen()) {
            releaseUsbInterface();
            PEMO_LOG(3, "open libusb_device port error.");
            return;
        }
        PEMO_LOG(1, "open port:%s,will readPreUSBData", desc.c_str());
        readPreUSBData();
    } catch (const std::exception& e) {
        setOpenState(false);
        PEMO_LOG(3, "open libusb error, errMsg =%s ", e.what());
        return;
    }
    startReadDataThread();
}

void USBController::findFixedDevice(void* deviceList, long count)
{
    auto** list = static_cast<libusb_device**>(deviceList);
    int wantedPort = -1;
    int wantedBus = -1;
    if (!UsbLink::parsePortText(getLinkPortDesc(), wantedPort, wantedBus)) {
        libusb_free_device_list(list, 1);
        return;
    }
    int foundInterface = -1;
    for (long i = 0; i < count; ++i) {
        libusb_device* device = list[i];
        const int bus = libusb_get_bus_number(device);
        const int port = libusb_get_port_number(device);
        libusb_device_descriptor descriptor{};
        const int result = libusb_get_device_descriptor(device, &descriptor);
        if (result < 0) {
            PEMO_LOG(3, "libusb_get_device_descriptor error!,nRet:%d", result);
            continue;
        }
        if (bus != wantedBus || port != wantedPort || descriptor.idVendor != UsbLink::kVendorId
            || descriptor.idProduct != UsbLink::kProductId)
            continue;
        PEMO_LOG(0, "bus:%d,port:%d", bus, port);
        const int opened = libusb_open(device, &d->handle);
        if (opened < 0 || !d->handle) {
            if (opened < 0)
                PEMO_LOG(3, "libusb_open bus:%d-port:%d failed!-flag:%d", bus, port, opened);
            d->handle = nullptr;
            setOpenState(false);
            break;
        }
        libusb_config_descriptor* config = nullptr;
        if (libusb_get_config_descriptor(device, 0, &config) != 0 || !config) {
            PEMO_LOG(3, "libusb_get_config_descriptor has error! flag=%d", -1);
            // The handle of a device that is not used is closed before going on.
            libusb_close(d->handle);
            d->handle = nullptr;
            continue;
        }
        for (int n = 0; n < config->bNumInterfaces && foundInterface < 0; ++n) {
            const libusb_interface& candidate = config->interface[n];
            for (int a = 0; a < candidate.num_altsetting; ++a) {
                const libusb_interface_descriptor& setting = candidate.altsetting[a];
                if (!isOurInterface(setting))
                    continue;
                for (int e = 0; e < setting.bNumEndpoints; ++e) {
                    const std::uint8_t address = setting.endpoint[e].bEndpointAddress;
                    if (address & 0x80)
                        d->inEndPoint = address;
                    else
                        d->outEndPoint = address;
                }
                foundInterface = n;
                break;
            }
        }
        const int configValue = config->bConfigurationValue;
        libusb_free_config_descriptor(config);
        if (foundInterface < 0) {
            PEMO_LOG(3, "find_our_intf_num error iface=%d", -1);
            libusb_close(d->handle);
            d->handle = nullptr;
            continue;
        }
        const int configured = libusb_set_configuration(d->handle, configValue);
        if (configured != 0) {
            PEMO_LOG(3, "libusb_set_configuration error flag=%d", configured);
            libusb_close(d->handle);
            d->handle = nullptr;
            foundInterface = -1;
            continue;
        }
        break;
    }
    libusb_free_device_list(list, 1);
    if (!d->handle || foundInterface < 0)
        return;
    libusb_set_auto_detach_kernel_driver(d->handle, 1);
    PEMO_LOG(0, "libusb_set_auto_detach_kernel_driver,m_nInterfaceId:%d,iface=%d", d->interfaceId, foundInterface);
    const int claimed = libusb_claim_interface(d->handle, foundInterface);
    if (claimed < 0) {
        setOpenState(false);
        PEMO_LOG(3, "libusb_claim_interface error!,ret:=%d", claimed);
        return;
    }
    d->interfaceId = foundInterface;
    setOpenState(true);
    PEMO_LOG(0, "libusb_claim_interface ok!,ret:=%d,m_nInterfaceId=%d,m_nIn_EndPoint=%d,m_nOut_EndPoint=%d", claimed,
             d->interfaceId, d->inEndPoint, d->outEndPoint);
}

void USBController::readPreUSBData()
{
    std::vector<unsigned char> block(kDrainBlockSize);
    for (int attempt = 0; attempt < kDrainAttempts; ++attempt) {
        int transferred = 0;
        const int result = libusb_bulk_transfer(d->handle, d->inEndPoint, block.data(), kDrainBlockSize, &transferred,
                                                kDrainTimeoutMs);
        if (result == LIBUSB_ERROR_TIMEOUT) {
            PEMO_LOG(0, "read pre usb data timeout-flag:%d,i:%d.....", result, attempt);
            break;
        }
        if (result == LIBUSB_ERROR_PIPE)
            libusb_clear_halt(d->handle, d->inEndPoint);
        if (transferred > 0 && block[0] != 0)
            PEMO_LOG_HEX(2, reinterpret_cast<const char*>(block.data()), transferred);
    }
}

bool USBController::startReadDataThread()
{
    if (d->threadRunning) {
        PEMO_LOG(3, "USBController::ReadDataThread is Running already!");
        return true;
    }
    if (d->readThread.joinable())
        d->readThread.join();
    d->stop = false;
    d->threadRunning = true;
    d->readThread = std::thread([this] {
        ZelkBreakpad::installThreadCrashStack();
        pthread_setname_np(pthread_self(), "usb-read");
        readDataThreadFunc();
    });
    return true;
}

void USBController::readDataThreadFunc()
{
    std::vector<unsigned char> block(kReadBlockSize);
    try {
        while (!d->stop) {
            if (!d->handle) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                PEMO_LOG(3, "m_libusb_handle is nullptr!");
                continue;
            }
            int transferred = 0;
            const int result = libusb_bulk_transfer(d->handle, d->inEndPoint, block.data(), kReadBlockSize,
                                                    &transferred, kReadTimeoutMs);
            if (d->stop)
                break;
            if (result == LIBUSB_ERROR_TIMEOUT || result == LIBUSB_ERROR_IO)
                continue;
            if (result < 0) {
                PEMO_LOG(3, "read data from usb,libusb_bulk_transfer nErrCode: %d,transferred: %d", result, transferred);
                d->preOperationError = true;
                setOpenState(false);
                if (!d->stop)
                    notifyDisconnect();
                break;
            }
            if (transferred <= 0)
                continue;
            PEMO_LOG_HEX(0, reinterpret_cast<const char*>(block.data()), transferred);
            const int analyzed =
                onAnalyze_recvDeviceData(std::string(reinterpret_cast<const char*>(block.data()),
                                                     static_cast<std::size_t>(transferred)));
            if (analyzed != 0)
                PEMO_LOG(3, "read data from usb,libusb_bulk_transfer nAnalyzeRet: %d", analyzed);
            d->preOperationError = analyzed != 0;
        }
    } catch (const std::exception& e) {
        PEMO_LOG(3, "USBController's readDataThreadFunc exception ,errMsg:%s!\n", e.what());
    }
    d->threadRunning = false;
    PEMO_LOG(1, "USBController's readDataThreadFunc exit !\n");
}

int USBController::onAnalyze_recvDeviceData(const std::string& bytes)
{
    appendReceived(bytes);
    return notifyAccesser(1);
}

std::uint64_t USBController::read(std::string& out, std::uint64_t offset, std::uint64_t length)
{
    const std::uint64_t count = takeReceived(out, offset, length);
    if (count == 0)
        PEMO_LOG(2, "no data from usb control,realCount =0.");
    return count;
}

int USBController::sendCmd(std::uint32_t dataLength)
{
    auto block = UsbLink::buildCommandBlock(UsbLink::nextCommandTag(), dataLength);
    int transferred = 0;
    const int result = libusb_bulk_transfer(d->handle, d->outEndPoint, block.data(), static_cast<int>(block.size()),
                                            &transferred, kTransferTimeoutMs);
    if (result != 0) {
        PEMO_LOG(3, "sendCmd error,transferred= %d,res = %d", transferred, result);
        if (result == LIBUSB_ERROR_PIPE)
            libusb_clear_halt(d->handle, d->outEndPoint);
        setOpenState(false);
    }
    return result;
}

int USBController::write(const std::string& data, std::uint64_t offset, std::uint64_t length)
{
    std::lock_guard<std::recursive_mutex> lock(d->handleMutex);
    if (!isOpen() || !d->handle) {
        PEMO_LOG(3, "USB Write error, usb is not open!");
        return 202;
    }
    try {
        if (d->preOperationError) {
            // The read thread owns the IN endpoint; what it took in since the error is
            // stale and is dropped here instead of reading the endpoint beside it.
            PEMO_LOG(2, "preOperation Has Error,linkPortDesc:%s", getLinkPortDesc().c_str());
            clearReceived();
            d->preOperationError = false;
        }
        const std::size_t start = static_cast<std::size_t>(std::min<std::uint64_t>(offset, data.size()));
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(length, data.size() - start));
        if (sendCmd(static_cast<std::uint32_t>(count)) < 0) {
            d->preOperationError = true;
            PEMO_LOG(3, "sendCmd error, usb is not open!");
            return 206;
        }
        std::string bytes = data.substr(start, count);
        int transferred = 0;
        int result = libusb_bulk_transfer(d->handle, d->outEndPoint, reinterpret_cast<unsigned char*>(&bytes[0]),
                                          static_cast<int>(count), &transferred, kTransferTimeoutMs);
        if (result < 0) {
            if (result == LIBUSB_ERROR_PIPE)
                libusb_clear_halt(d->handle, d->outEndPoint);
            libusb_reset_device(d->handle);
            d->preOperationError = true;
            PEMO_LOG(3, "USB libusb_bulk_transfer send data error :%d!", result);
            setOpenState(false);
            return 206;
        }
        if (!UsbLink::needsZeroLengthPacket(count))
            return 0;
        PEMO_LOG(0, "send dataLen is an integer multiple of 64,will send one byte data!");
        unsigned char none = 0;
        result = libusb_bulk_transfer(d->handle, d->outEndPoint, &none, 0, &transferred, kTransferTimeoutMs);
        if (result < 0) {
            if (result == LIBUSB_ERROR_PIPE)
                libusb_clear_halt(d->handle, d->outEndPoint);
            d->preOperationError = true;
            PEMO_LOG(3, "send dataLen is an integer multiple of 64, but libusb_bulk_transfer flag =%d!", result);
            setOpenState(false);
            return 206;
        }
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "USBController::write error :msg:%s", e.what());
        return 206;
    }
}

void USBController::close()
{
    setOpenState(false);
    d->stop = true;
    if (d->readThread.joinable()) {
        PEMO_LOG(0, "USBController Thread -runningStatus:%d !", d->threadRunning ? 1 : 0);
        if (d->readThread.get_id() == std::this_thread::get_id())
            d->readThread.detach();
        else
            d->readThread.join();
    }
    std::lock_guard<std::recursive_mutex> lock(d->handleMutex);
    releaseUsbInterface();
    if (d->libusbStarted) {
        libusb_exit(nullptr);
        d->libusbStarted = false;
    }
    PEMO_LOG(1, "USBController::close port:%s ok!", getLinkPortDesc().c_str());
}

void USBController::releaseUsbInterface()
{
    if (d->handle) {
        libusb_reset_device(d->handle);
        libusb_clear_halt(d->handle, d->outEndPoint);
        libusb_release_interface(d->handle, d->interfaceId);
        libusb_close(d->handle);
        d->handle = nullptr;
    }
    PEMO_LOG(0, "releaseUsbInterface!,linkPort:%s", getLinkPortDesc().c_str());
}
