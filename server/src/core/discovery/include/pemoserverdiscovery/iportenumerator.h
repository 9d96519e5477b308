#pragma once

// What the device finder needs of the port enumerators: start and stop the
// enumerators of the configured link modes, forget one port so that it is reported
// again, and forget every known LAN port. The server's implementation drives the
// enumerators of the LAN, USB and serial ports.

#include "pemoserverdiscovery_global.h"

#include <pemoservercore/inter_st_types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PEMOSERVERDISCOVERY_EXPORT IPortEnumerator
{
public:
    virtual ~IPortEnumerator();
    virtual void init(const std::vector<std::uint64_t>& linkModes) = 0;
    virtual void unInit(const std::vector<std::uint64_t>& linkModes) = 0;
    virtual void removeDevPortFromEnumerator(const std::string& portText, INTER_ST::emLinkType linkType) = 0;
    virtual void clearNetCard_HLHT() = 0;
};

// The enumerators built into the server.
PEMOSERVERDISCOVERY_EXPORT std::shared_ptr<IPortEnumerator> createDevicePortEnumerator();
