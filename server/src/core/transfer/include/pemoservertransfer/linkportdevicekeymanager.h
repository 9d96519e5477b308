#pragma once

// LinkPortDeviceKeyManager: the locked registry between the two names of a local
// device link, the device key that clients use and the link-port descriptor of its
// port. Every operation holds the registry's mutex for its whole run.

#include "pemoservertransfer_global.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

class PEMOSERVERTRANSFER_EXPORT LinkPortDeviceKeyManager
{
public:
    // Inserts or overwrites the entry of the device key.
    void updateDeviceLinkKeyMap(const std::string& deviceKey, const std::string& linkPortDesc);
    // Erases the entry only when it maps the key to exactly this descriptor.
    void removeDeviceLinkKeyMap(const std::string& deviceKey, const std::string& linkPortDesc);
    // The descriptor of the key; empty (and logged) for an unknown key.
    std::string getLinkPortDesc(const std::string& deviceKey);
    // The first key in key order whose descriptor equals the text; empty when none.
    std::string getDeviceKey(const std::string& linkPortDesc);
    void clear();
    std::size_t size();

private:
    std::map<std::string, std::string> m_devKeyPortNameMap;
    std::mutex m_mutex;
};
