#include "pemoservertransfer/remotedevicemanager.h"

void RemoteDeviceManager::appendRemoteDeviceData(const INTER_ST::DevicePortData& record, const std::string& localIp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    INTER_ST::DevicePortData& stored = m_mapRemoteServerDevData[record.deviceKey];
    stored = record;
    stored.serverInfo.strLocalIp = localIp;
}

std::size_t RemoteDeviceManager::getRemoteDeviceCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapRemoteServerDevData.size();
}

void RemoteDeviceManager::clearRemoteDeviceMap()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapRemoteServerDevData.clear();
}

std::string RemoteDeviceManager::getDeviceKeyByLinkPortDesc(const std::string& linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_mapRemoteServerDevData) {
        if (entry.second.linkPortDesc == linkPortDesc)
            return entry.second.deviceKey;
    }
    return std::string();
}

std::string RemoteDeviceManager::getLinkPortDescByDeviceKey(const std::string& deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_mapRemoteServerDevData) {
        if (entry.second.deviceKey == deviceKey)
            return entry.second.linkPortDesc;
    }
    return std::string();
}

bool RemoteDeviceManager::getRemoteDeviceData(const std::string& deviceKey, INTER_ST::DevicePortData& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapRemoteServerDevData.find(deviceKey);
    if (found == m_mapRemoteServerDevData.end())
        return false;
    record = found->second;
    return true;
}
