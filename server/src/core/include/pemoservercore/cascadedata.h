#pragma once

#include "additionalinfo.h"
#include "inter_st_types.h"

#include <cstdint>
#include <string>

namespace INTER_ST {

// One device cascaded behind a port. The members up to ipcAdditional are the JSON
// members, in this order; cascadeValid and cascadeIndex are copied but neither
// compared nor serialised.
class PEMOSERVERMESSAGE_EXPORT CascadeData
{
public:
    CascadeData() = default;
    CascadeData(const CascadeData&) = default;
    CascadeData& operator=(const CascadeData&) = default;
    virtual ~CascadeData();

    // Every JSON member but communicationProtocol.
    bool operator==(const CascadeData& other) const;
    bool operator!=(const CascadeData& other) const { return !(*this == other); }

    // The record as one compact JSON object (the three detail records nested).
    std::string toJsonText() const;

    std::string linkPortDesc;
    std::string cascadeDeviceKey;
    std::uint16_t moduleId = 0xFFFF;
    std::string firstSenderSN;
    std::uint16_t maxHugePacketLen = 512;
    std::string deviceProductName;
    double communicationProtocol = 0;
    std::string deviceMacAddr;
    std::int32_t linkType = LINK_TYPE_NONE;
    ST_LanAdditionalInfo lanAdditional;
    ST_UsbAdditionalInfo usbAdditional;
    ST_ComAdditionalInfo comAdditional;
    ST_IPCAdditionalInfo ipcAdditional;

    // Cleared by the link before a new find; entries still clear afterwards are dropped.
    bool cascadeValid = false;
    std::uint64_t cascadeIndex = 0;
};

} // namespace INTER_ST
