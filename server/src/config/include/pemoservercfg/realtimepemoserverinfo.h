#pragma once

#include "pemoservercfg_global.h"

#include <string>

namespace INTER_ST {
class PemoServerInfo;
}

// Fills this server's own identity record from the local network cards and the
// settings; reads the cards afresh at every call and may be called from any thread.
class PEMOSERVERCFG_EXPORT RealTimePemoServerInfo
{
public:
    RealTimePemoServerInfo() = default;
    ~RealTimePemoServerInfo() = default;
    RealTimePemoServerInfo& operator=(const RealTimePemoServerInfo&) = default;

    // With an empty filter every card; otherwise only the first card whose address
    // equals the filter (no card at all when none does).
    static void getServerInfo(INTER_ST::PemoServerInfo& info, const std::string& filterIp);
};
