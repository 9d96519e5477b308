#pragma once

// Link-specific details of a cascaded device (members in JSON order).

#include "pemoservermessage_global.h"

#include <cstdint>
#include <string>

namespace INTER_ST {

struct PEMOSERVERMESSAGE_EXPORT ST_LanAdditionalInfo
{
    std::string communicationIp;
    std::uint16_t communicationPort = 0;
    std::string subnetMask;
    std::string netGateway;
    std::string localNetCardIp; // this server's card through which the device is reached
    std::string deviceNetCardInterfaceName;

    bool operator==(const ST_LanAdditionalInfo& other) const;
    bool operator!=(const ST_LanAdditionalInfo& other) const { return !(*this == other); }
};

struct PEMOSERVERMESSAGE_EXPORT ST_UsbAdditionalInfo
{
    std::string usbCommunicationName;

    bool operator==(const ST_UsbAdditionalInfo& other) const;
    bool operator!=(const ST_UsbAdditionalInfo& other) const { return !(*this == other); }
};

struct PEMOSERVERMESSAGE_EXPORT ST_ComAdditionalInfo
{
    std::string comName;
    std::int32_t baudRate = 0;

    bool operator==(const ST_ComAdditionalInfo& other) const;
    bool operator!=(const ST_ComAdditionalInfo& other) const { return !(*this == other); }
};

struct PEMOSERVERMESSAGE_EXPORT ST_IPCAdditionalInfo
{
    std::string communicationIp;
    std::uint16_t communicationPort = 0;

    bool operator==(const ST_IPCAdditionalInfo& other) const;
    bool operator!=(const ST_IPCAdditionalInfo& other) const { return !(*this == other); }
};

} // namespace INTER_ST
