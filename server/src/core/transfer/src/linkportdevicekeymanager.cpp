#include "pemoservertransfer/linkportdevicekeymanager.h"

#include <pemologger/pemospdlog.h>

void LinkPortDeviceKeyManager::updateDeviceLinkKeyMap(const std::string& deviceKey, const std::string& linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devKeyPortNameMap[deviceKey] = linkPortDesc;
    PEMO_LOG(0, " deviceKey:%s linkportDesc: %s has been joined to m_devKeyPortNameMap!!! m_devKeyPortNameMap size is: %d ",
             deviceKey.c_str(), linkPortDesc.c_str(), static_cast<int>(m_devKeyPortNameMap.size()));
}

void LinkPortDeviceKeyManager::removeDeviceLinkKeyMap(const std::string& deviceKey, const std::string& linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_devKeyPortNameMap.find(deviceKey);
    if (found == m_devKeyPortNameMap.end() || found->second != linkPortDesc)
        return;
    m_devKeyPortNameMap.erase(found);
    PEMO_LOG(0, " deviceKey:%s has been removed from m_devKeyPortNameMap!!! after erase size is: %d ", deviceKey.c_str(),
             static_cast<int>(m_devKeyPortNameMap.size()));
}

std::string LinkPortDeviceKeyManager::getLinkPortDesc(const std::string& deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_devKeyPortNameMap.find(deviceKey);
    if (found == m_devKeyPortNameMap.end()) {
        PEMO_LOG(3, "unknown deviceKey:%s", deviceKey.c_str());
        return std::string();
    }
    return found->second;
}

std::string LinkPortDeviceKeyManager::getDeviceKey(const std::string& linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_devKeyPortNameMap) {
        if (entry.second == linkPortDesc)
            return entry.first;
    }
    return std::string();
}

void LinkPortDeviceKeyManager::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devKeyPortNameMap.clear();
}

std::size_t LinkPortDeviceKeyManager::size()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devKeyPortNameMap.size();
}
