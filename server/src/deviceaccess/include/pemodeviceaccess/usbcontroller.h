#pragma once

// USBController: the link to a device attached by USB (link type 1; vendor 0x0483,
// product 0x5720), found by the bus and port numbers of its descriptor
// "USB.Port.<port>.Hub.<bus>@<server description>". It claims the device's bulk
// interface (class 0xFF or 0x08, subclass 0x06, protocol 0x50) with libusb-1.0;
// every write is a 31-byte command block, the data and, for a length that is a
// multiple of 64, a zero-length transfer. A read thread passes whatever arrives on the
// IN endpoint on as received bytes.
//
// Result codes of write: 0 sent, 202 link not open, 206 transfer failed.

#include "devicebase.h"

#include <memory>

class PEMODEVICEACCESS_EXPORT USBController : public DeviceBase
{
public:
    explicit USBController(const std::string& linkPortDesc);
    ~USBController() override;

    int onAnalyze_recvDeviceData(const std::string& bytes) override;
    void open() override;
    void close() override;
    std::uint64_t read(std::string& out, std::uint64_t offset, std::uint64_t length) override;
    int write(const std::string& data, std::uint64_t offset, std::uint64_t length) override;

private:
    struct Private;
    void findFixedDevice(void* deviceList, long count);
    void readPreUSBData();
    bool startReadDataThread();
    void readDataThreadFunc();
    int sendCmd(std::uint32_t dataLength);
    void releaseUsbInterface();

    std::unique_ptr<Private> d;
};
