#pragma once

// DeviceFactroy: turns a port found by the enumerators into an open link object of the
// port's link type, probing a serial port for the baud rate at which a device answers,
// and fills the link-specific part of a cascade record.

#include "pemoserverdiscovery_global.h"

#include <pemoservercore/cascadedata.h>
#include <pemoservercore/inter_st_types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DeviceBase;

class PEMOSERVERDISCOVERY_EXPORT DeviceFactroy
{
public:
    static DeviceFactroy* instance();

    // A new link object, opened (its open state tells whether that worked); empty for
    // link type -1 and for an unknown link type.
    std::shared_ptr<DeviceBase> createDeviceObj(const std::string& linkPortDesc, INTER_ST::emLinkType linkType);
    // Opens the serial link at the first baud rate at which a device answers the probe.
    bool tryOpenComDevice(const std::shared_ptr<DeviceBase>& device);
    void updateCascadeAdditionalInfo(const std::shared_ptr<DeviceBase>& device, INTER_ST::CascadeData& cascade);
    void setLocalNetCardIp(const std::shared_ptr<DeviceBase>& device, const std::string& localIp);

    // The 20-byte probe frame: a read of the 2-byte register 2 at destination 0.
    static std::string comProbeFrame();
    static const std::vector<std::uint32_t>& comBaudRates();
    // The model id of a probe reply at the start of bytes: true only for a whole reply
    // frame with a fitting checksum and at least two data bytes.
    static bool modelIdOfProbeReply(const std::string& bytes, std::uint16_t& modelId);

    DeviceFactroy(const DeviceFactroy&) = delete;
    DeviceFactroy& operator=(const DeviceFactroy&) = delete;

private:
    DeviceFactroy() = default;
    void openDeviceObj(const std::shared_ptr<DeviceBase>& device, INTER_ST::emLinkType linkType);
};
