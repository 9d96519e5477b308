#pragma once

#include "pemoservermessage_global.h"

#include <cstdint>
#include <vector>

namespace INTER_ST {

// One parsed device reply frame. Only the fields from sourceAddress on (without
// extraData) are carried to clients.
class PEMOSERVERMESSAGE_EXPORT ThirdGenerationCommResponse_Data
{
public:
    ThirdGenerationCommResponse_Data() = default;
    ThirdGenerationCommResponse_Data(const ThirdGenerationCommResponse_Data&) = default;
    ThirdGenerationCommResponse_Data& operator=(const ThirdGenerationCommResponse_Data&) = default;
    virtual ~ThirdGenerationCommResponse_Data();

    std::uint8_t headByte1 = 0;                    // 0xAA once parsed
    std::uint8_t headByte2 = 0;                    // 0x55 once parsed
    std::uint8_t ack = 2;                          // frame byte 2
    std::uint8_t label = 0;                        // frame byte 3
    std::uint8_t sourceAddress = 0;                // frame byte 4
    std::uint8_t destinationAddress = 0;           // frame byte 5
    std::uint8_t deviceType = 0;                   // frame byte 6
    std::vector<std::uint8_t> boardAddress;        // frame bytes 8 and 9
    std::uint8_t portAddress = 0;                  // frame byte 7
    std::uint8_t code = 0;                         // frame byte 10
    std::vector<std::uint8_t> registerUnitAddress; // frame bytes 12 to 15, low byte first
    std::uint64_t validDataLength = 0;             // frame bytes 16 and 17
    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> extraData;           // never carried to clients
    std::uint8_t reserved = 0;                     // frame byte 11
};

} // namespace INTER_ST
