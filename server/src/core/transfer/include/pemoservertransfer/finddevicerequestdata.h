#pragma once

// One queued (re)find request of the device finder. Two requests are equal when
// client key and kind are equal (the port is not compared) and order by client key,
// then kind, so a set holds at most one request per client key and kind.

#include "pemoservertransfer_global.h"

#include <pemoservercore/inter_st_types.h>

#include <cstdint>
#include <string>

struct PEMOSERVERTRANSFER_EXPORT FindDeviceRequestData
{
    std::string strClientKey = INTER_ST::AUTO_CONNECT_DEVICE_CLIENT_KEY;
    std::int32_t nRequestType = -1;
    std::string strLinkPortDesc; // empty for all ports

    bool operator==(const FindDeviceRequestData& other) const;
    bool operator!=(const FindDeviceRequestData& other) const { return !(*this == other); }
    bool operator<(const FindDeviceRequestData& other) const;
};
