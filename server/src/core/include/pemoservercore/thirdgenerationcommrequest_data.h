#pragma once

#include "pemoservermessage_global.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace INTER_ST {

// The fields of one device request frame before it is encoded.
class PEMOSERVERMESSAGE_EXPORT ThirdGenerationCommRequest_Data
{
public:
    ThirdGenerationCommRequest_Data() = default;
    ThirdGenerationCommRequest_Data(const ThirdGenerationCommRequest_Data&) = default;
    ThirdGenerationCommRequest_Data& operator=(const ThirdGenerationCommRequest_Data&) = default;
    virtual ~ThirdGenerationCommRequest_Data();

    std::uint8_t sourceAddress = 0;
    std::uint8_t destinationAddress = 0;
    std::uint8_t deviceType = 0;
    std::vector<std::uint8_t> boardAddress;        // two bytes, low byte first
    std::uint8_t portAddress = 0;
    std::uint8_t code = 0;                         // 0 read, 1 write
    std::vector<std::uint8_t> registerUnitAddress; // four bytes, low byte first
    std::uint64_t validDataLength = 0;             // bytes wanted (read) or carried (write)
    std::vector<std::uint8_t> data;                // data to write
    std::uint8_t reserved = 0;
};

// Up to the first count bytes of a vector read as one little-endian number (the log
// form of board and register addresses).
PEMOSERVERMESSAGE_EXPORT std::uint64_t littleEndianValue(const std::vector<std::uint8_t>& bytes, std::size_t count);

} // namespace INTER_ST
