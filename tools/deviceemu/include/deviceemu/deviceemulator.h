#pragma once

// DeviceEmulator: a set of emulated devices on loopback. Either every device has an
// address of its own (127.0.0.2, 127.0.0.3, ...: the layout LAN discovery needs,
// since every device answers on the same TCP port there) or all share one address
// with TCP ports of their own. All share one discovery port.
//
// Each device gets a cascade of the configured size whose serial numbers and MAC
// addresses hold the device and cascade index, so every device key is distinct.

#include "emulateddevice.h"

#include <memory>
#include <string>
#include <vector>

namespace DeviceEmu {

class DeviceEmulator
{
public:
    enum class Layout {
        DistinctAddresses, // 127.0.0.<firstHost + i>, each on the configured TCP port
        DistinctPorts      // the configured address, TCP port + i (free ports when 0)
    };

    DeviceEmulator() = default;
    ~DeviceEmulator();
    DeviceEmulator(const DeviceEmulator&) = delete;
    DeviceEmulator& operator=(const DeviceEmulator&) = delete;

    // Starts count devices built from base (its cascade size is kept, identities are
    // numbered). False when a device cannot start; error() says why.
    bool start(std::size_t count, const DeviceConfig& base, Layout layout, int firstHost = 2);
    void stop();
    // Stops every device's thread and sockets but keeps the devices to look at.
    void halt();

    std::size_t size() const { return m_devices.size(); }
    EmulatedDevice& device(std::size_t index) { return *m_devices.at(index); }
    std::uint16_t discoveryPort() const;
    std::string error() const { return m_error; }

    // The identity of cascade position `position` of device `index`.
    static CascadeIdentity numberedIdentity(std::size_t index, std::size_t position, const CascadeIdentity& base);

private:
    std::vector<std::unique_ptr<EmulatedDevice>> m_devices;
    std::string m_error;
};

} // namespace DeviceEmu
