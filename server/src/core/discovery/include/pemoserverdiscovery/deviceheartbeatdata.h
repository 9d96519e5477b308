#pragma once

// The heartbeat bookkeeping of one link as the heartbeat checker reads it, and one
// port of the device map as the checker walks it.

#include "pemoserverdiscovery_global.h"

#include <pemoservercore/inter_st_types.h>

#include <cstdint>
#include <string>

struct PEMOSERVERDISCOVERY_EXPORT DeviceHeartbeatData
{
    std::string linkPortDesc;
    INTER_ST::emLinkType linkType = INTER_ST::LINK_TYPE_NONE;
    std::uint64_t curTimeOut = 0;    // the link's own time-out, milliseconds
    std::uint64_t lastReplyTime = 0; // milliseconds of the tools clock
    bool isCheckDeviceConnetion = false;
    std::uint64_t nAlreadyTryCheckDeviceTimes = 0;

    // ", linkPortDesc: p, linkType: 0, curTimeOut: 3000, lastReplyTime: 1, ..."
    std::string toText() const;
};

struct PEMOSERVERDISCOVERY_EXPORT PortHeartbeatItem
{
    std::string linkPortDesc;
    INTER_ST::emLinkType linkType = INTER_ST::LINK_TYPE_NONE;
};
