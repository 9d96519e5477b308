/*
 * Runs a group of EmulatedDevice objects as one. start() copies a base configuration for each
 * device, gives the copy its own identities and its own address or TCP port, and starts it. The
 * first failure stops the devices already running and keeps the failing device's error text.
 * halt() stops the devices but keeps the objects, while stop() also destroys them.
 */
#include "deviceemu/deviceemulator.h"

namespace DeviceEmu {

DeviceEmulator::~DeviceEmulator()
{
    stop();
}

// Index and position go into both serial and MAC to keep them distinct. Index 2, position 1 gives
// a name ending in " 3-2".
CascadeIdentity DeviceEmulator::numberedIdentity(std::size_t index, std::size_t position, const CascadeIdentity& base)
{
    CascadeIdentity identity = base;
    identity.serial = {0xE0, 0x55, 0x00, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(index >> 8),
                       static_cast<std::uint8_t>(index)};
    identity.serial[5] = static_cast<std::uint8_t>(position);
    identity.mac = {0x02, 0xE0, static_cast<std::uint8_t>(index >> 8), static_cast<std::uint8_t>(index),
                    static_cast<std::uint8_t>(position), 0x01};
    identity.name = base.name + " " + std::to_string(index + 1) + "-" + std::to_string(position + 1);
    return identity;
}

bool DeviceEmulator::start(std::size_t count, const DeviceConfig& base, Layout layout, int firstHost)
{
    stop();
    std::uint16_t discovery = base.discoveryPort;
    for (std::size_t i = 0; i < count; ++i) {
        DeviceConfig config = base;
        for (std::size_t p = 0; p < config.cascade.size(); ++p)
            config.cascade[p] = numberedIdentity(i, p, base.cascade[p]);
        // Distinct addresses keep the TCP port. Otherwise ports count up from the base, and a base
        // of 0 lets the kernel choose each one.
        if (layout == Layout::DistinctAddresses)
            config.address = "127.0.0." + std::to_string(firstHost + static_cast<int>(i));
        else if (base.tcpPort != 0)
            config.tcpPort = static_cast<std::uint16_t>(base.tcpPort + i);
        config.discoveryPort = discovery;
        auto device = std::make_unique<EmulatedDevice>(config);
        if (!device->start()) {
            m_error = device->error();
            stop();
            return false;
        }
        // The first device picks the shared discovery port when none was given.
        if (config.discovery)
            discovery = device->discoveryPort();
        m_devices.push_back(std::move(device));
    }
    return true;
}

void DeviceEmulator::halt()
{
    for (auto& device : m_devices)
        device->stop();
}

void DeviceEmulator::stop()
{
    halt();
    m_devices.clear();
}

std::uint16_t DeviceEmulator::discoveryPort() const
{
    return m_devices.empty() ? 0 : m_devices.front()->discoveryPort();
}

} // namespace DeviceEmu
