#pragma once

// DevicePortEnumerator: the front through which the device finder starts, stops and
// instructs the enumerators by link mode (0 LAN, 1 USB, 2 serial).

#include <pemoservercore/inter_st_types.h>

#include <cstdint>
#include <string>
#include <vector>

class DevicePortEnumerator
{
public:
    void init(const std::vector<std::uint64_t>& linkModes);
    void unInit(const std::vector<std::uint64_t>& linkModes);
    void removeDevPortFromEnumerator(const std::string& portText, INTER_ST::emLinkType linkType);
    void clearNetCard_HLHT();
};
