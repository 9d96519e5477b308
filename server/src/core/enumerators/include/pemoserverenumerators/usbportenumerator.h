#pragma once

// USBPortEnumerator: the polled enumerator of the family's USB devices (vendor
// 0x0483, product 0x5720; link type 1), named "USB.Port.<port>.Hub.<bus>" after the
// socket they are plugged into. It uses libusb-1.0 on the default context; without
// such a device it lists nothing.

#include "polledportenumerator.h"

class USBPortEnumerator : public PolledPortEnumerator
{
public:
    static USBPortEnumerator& instance();
    USBPortEnumerator();

    void findAllUsbDevice(std::set<std::string>& ports);
    void findChangeUSBPortList() { findChangePortList(); }

protected:
    void listPorts(std::set<std::string>& ports) override { findAllUsbDevice(ports); }
    std::uint64_t intervalOf(const EnumeratorSettings& settings) const override { return settings.usbPollIntervalMs; }
    bool startUp() override;
    void shutDown() override;

private:
    bool m_bLibusbStarted = false;
};
