#pragma once

// One row of the tray window's device table and the table itself, keyed by the
// link-port description of the port. Built by the server core on its own threads
// and handed to the tray window as a copy.

#include <map>
#include <string>
#include <vector>

struct ST_UIDeviceInfo
{
    // Product name of the port's last cascaded device; empty without devices.
    std::string m_strEquipType;
    // 2 complete (connected), 1 warning, 0 error; the tray shows 2 as "Complete".
    int m_nStatus = 0;
    // One entry per cascaded device: a one-character text holding the low byte of
    // the device's module id. The tray shows the number of entries.
    std::vector<std::string> m_cascadeList;

    bool operator==(const ST_UIDeviceInfo& other) const
    {
        return m_strEquipType == other.m_strEquipType && m_nStatus == other.m_nStatus
            && m_cascadeList == other.m_cascadeList;
    }
    bool operator!=(const ST_UIDeviceInfo& other) const { return !(*this == other); }
};

using Map_UIDeviceInfo = std::map<std::string, ST_UIDeviceInfo>;
