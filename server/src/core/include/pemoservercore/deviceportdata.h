#pragma once

#include "cascadedata.h"
#include "pemoserverinfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace INTER_ST {

// One device link (port) with the devices cascaded behind it. The JSON object has
// exactly the members deviceKey, linkPortDesc, linkType, serverKey, cascadeDatas and
// deviceLinkStatus, in this order.
class PEMOSERVERMESSAGE_EXPORT DevicePortData
{
public:
    DevicePortData() = default;
    DevicePortData(const DevicePortData&) = default;
    DevicePortData& operator=(const DevicePortData&) = default;
    virtual ~DevicePortData();

    // Complete server record, a change kind, device key and port set, link kind
    // LAN, USB or COM, and at least one cascaded device.
    bool isValid() const;

    // Port, keys, server record, change kind and link kind equal, and the same
    // cascaded devices in any order; strLocalNetCardIp and deviceLinkStatus are not
    // compared.
    bool operator==(const DevicePortData& other) const;
    bool operator!=(const DevicePortData& other) const { return !(*this == other); }

    std::string toJsonText() const;

    PemoServerInfo serverInfo;
    std::int32_t devChangeType = -1; // 0 added, 1 removed, 2 present or changed
    std::string serverKey;
    std::string deviceKey;
    std::string linkPortDesc;
    std::int32_t linkType = LINK_TYPE_NONE;
    std::vector<CascadeData> cascadeDatas;
    // For a device of another server: this server's card through which that server
    // is reached (set by the server interconnection).
    std::string strLocalNetCardIp;
    std::int32_t deviceLinkStatus = 0; // 2 complete, anything else connecting
};

} // namespace INTER_ST
