/*
 * Keeps the devices announced by other servers in one map, from device key to the record and the
 * text it came with. DevMapMgr filters incoming records before storing them here and merges the
 * stored ones into its own lists. Records leave by device key, by announcing server or by the
 * local card they were reached through. Each public method holds m_mutex for its whole run, so
 * none may call another: the mutex is not recursive. Results are handed out as copies, never as
 * references into the map.
 */
#include "pemoserverdiscovery/remotedevicetable.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <algorithm>

using namespace INTER_ST;

namespace {

// The address part of "<ip>:<port>[@...]": the text before the last ":".
bool addressOf(const std::string& text, std::string& address)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return false;
    address = text.substr(0, colon);
    return true;
}

} // namespace

// Replaces the whole entry, text included, without looking at the change type of the record.
void RemoteDeviceTable::appendRemoteDevice(const DevicePortData& record, const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapRemoteServerDevData[record.deviceKey] = Entry{record, text};
}

// Applies a batch of changes under one lock, so readers see the table before or after it but not
// halfway. Devices that the batch does not name stay as they are.
void RemoteDeviceTable::updateRemoteDeviceMap(const DeviceDataMap& records, const std::string& localIp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    PEMO_LOG(1, " RemoteDeviceManager.updateRemoteDeviceMap begin...devMap:size=%d", static_cast<int>(records.size()));
    for (const auto& entry : records) {
        const DevicePortData& record = entry.second;
        switch (record.devChangeType) {
        case 0:
        case 2: {
            // Creates the entry if the key is new. For a known key only the record is replaced and
            // the stored text stays.
            Entry& stored = m_mapRemoteServerDevData[record.deviceKey];
            stored.record = record;
            // Has to follow the assignment above, which would otherwise overwrite it.
            // getLocalIpByDeviceKey returns this value.
            stored.record.serverInfo.strLocalIp = localIp;
            break;
        }
        case 1:
            m_mapRemoteServerDevData.erase(record.deviceKey);
            break;
        default:
            PEMO_LOG(3, "unknown portData.devChangeType:%d", static_cast<int>(record.devChangeType));
            break;
        }
    }
    PEMO_LOG(1, " RemoteDeviceManager.updateRemoteDeviceMap end...m_mapRemoteServerDevData:size=%d",
             static_cast<int>(m_mapRemoteServerDevData.size()));
}

// Checks the keys a living server reports against the table and returns true if any of them does
// not fit. Say K1 belongs to S1 and K2 to S2: a call with {K1, K2, K3} for S1 keeps K1, drops K2,
// finds K3 unknown and returns true. Stored devices that the server does not list are not removed
// here.
bool RemoteDeviceTable::updateRemoteDeviceMapByServerSurvive(const std::vector<std::string>& deviceKeys,
                                                             const std::string& serverKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool changed = false;
    for (const std::string& key : deviceKeys) {
        const auto found = m_mapRemoteServerDevData.find(key);
        if (found == m_mapRemoteServerDevData.end()) {
            PEMO_LOG(2, "remote device [%s] of a living server is not known yet!", key.c_str());
            // Only the key is known at this point, so no record can be added; the result tells the
            // caller that one is missing.
            changed = true;
        } else if (found->second.record.serverKey != serverKey) {
            m_mapRemoteServerDevData.erase(found);
            PEMO_LOG(2, "remote device [%s] is now announced by server [%s], the old record is dropped!", key.c_str(),
                     serverKey.c_str());
            changed = true;
        }
    }
    return changed;
}

// Removes the device whichever server announced it. An unknown key changes nothing but is logged
// all the same.
void RemoteDeviceTable::removeRemoteDeviceMapByDeviceKey(const std::string& deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapRemoteServerDevData.erase(deviceKey);
    PEMO_LOG(1, " RemoteDeviceManager.removeRemoteDeviceMapByDeviceKey !!! DeviceKey is : [%s] ", deviceKey.c_str());
}

bool RemoteDeviceTable::removeRemoteDeviceOfServer(const std::string& deviceKey, const std::string& serverKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapRemoteServerDevData.find(deviceKey);
    if (found == m_mapRemoteServerDevData.end())
        return false;
    // A device may have moved to another server in the meantime. If S2 now owns it, a late removal
    // from S1 must not delete the record of S2.
    if (found->second.record.serverKey != serverKey) {
        PEMO_LOG(3, "server [%s] names the device [%s] of server [%s] as gone, ignored!", serverKey.c_str(),
                 deviceKey.c_str(), found->second.record.serverKey.c_str());
        return false;
    }
    m_mapRemoteServerDevData.erase(found);
    PEMO_LOG(1, " RemoteDeviceManager.removeRemoteDeviceMapByDeviceKey !!! DeviceKey is : [%s] ", deviceKey.c_str());
    return true;
}

// Matches the key inside serverInfo, not the serverKey of the record that the ownership checks
// above use.
void RemoteDeviceTable::removeRemoteServerDevMapByServerKey(const std::string& serverKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The iterator advances by itself only when nothing was erased; after an erase the returned
    // iterator already points to the next entry.
    for (auto it = m_mapRemoteServerDevData.begin(); it != m_mapRemoteServerDevData.end();) {
        if (it->second.record.serverInfo.serverKey == serverKey)
            it = m_mapRemoteServerDevData.erase(it);
        else
            ++it;
    }
}

// Returns true if at least one device was removed.
bool RemoteDeviceTable::removeRemoteServerDevMapByLocalIp(const std::string& localIp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Every device reached through the card goes; leaving the others would keep stale
    // devices in the lists.
    bool removed = false;
    for (auto it = m_mapRemoteServerDevData.begin(); it != m_mapRemoteServerDevData.end();) {
        const DevicePortData& record = it->second.record;
        // Compares the card address stamped on the record by updateDeviceMap_HLHTCallBack, not
        // serverInfo.strLocalIp.
        if (record.linkType == LINK_TYPE_LAN && record.strLocalNetCardIp == localIp) {
            it = m_mapRemoteServerDevData.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed;
}

// Adds the remote devices that may be shown to the map and leaves its other entries in place.
void RemoteDeviceTable::getRemoteDeviceDataMap(DeviceDataMap& map, const std::vector<std::uint64_t>& linkModes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string keys;
    for (const auto& entry : m_mapRemoteServerDevData) {
        DevicePortData copy = entry.second.record;
        // Set on the copy only; the stored record keeps its own status.
        copy.deviceLinkStatus = 2;
        const bool listedMode = std::find(linkModes.begin(), linkModes.end(),
                                          static_cast<std::uint64_t>(static_cast<std::int64_t>(copy.linkType)))
                             != linkModes.end();
        // The negative test is needed besides the mode list: cast to unsigned, a link type of -1
        // becomes 18446744073709551615 and could match an entry of that value.
        if (!copy.serverInfo.isConnectDeviceOfRemotePemoServer || copy.deviceKey.empty() || copy.linkType < 0 || !listedMode)
            continue;
        keys += " " + copy.deviceKey;
        const std::string key = copy.deviceKey;
        // Does not replace a record already in the map, which lets a local device win over a
        // remote one with the same key.
        auto inserted = map.emplace(key, std::move(copy));
        inserted.first->second.devChangeType = 2;
    }
    PEMO_LOG(1, "remoteDeviceDataMap size is:%d ,deviceKeys is: %s ", static_cast<int>(m_mapRemoteServerDevData.size()),
             keys.c_str());
}

// Tells whether a port found locally has the address of a device another server already announced.
// An empty table, a missing ":" or an invalid address all give false.
bool RemoteDeviceTable::isDeviceOfRemoteServer(const std::string& linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_mapRemoteServerDevData.empty()) {
        PEMO_LOG(2, "m_mapRemoteServerDevData is empty!  may be a local device !,linkPortDesc:%s!", linkPortDesc.c_str());
        return false;
    }
    const std::string port = PEMO_TOOLS::getFirstValueOfSplitString(linkPortDesc, "@");
    std::string address;
    if (!addressOf(port, address)) {
        PEMO_LOG(3, "linkPortDesc is error without [:] ,linkPortDesc:%s!", linkPortDesc.c_str());
        return false;
    }
    if (!PEMO_TOOLS::isVaildIpAddr(address.c_str())) {
        PEMO_LOG(3, "is not VaildIpAddr ,strLinkPortDesc:%s!", linkPortDesc.c_str());
        return false;
    }
    for (const auto& entry : m_mapRemoteServerDevData) {
        const DevicePortData& record = entry.second.record;
        if (record.linkType != LINK_TYPE_LAN) {
            PEMO_LOG(2, "found other linktype 's remote server device ,linkPortDesc:%s,linkType:%d!",
                     record.linkPortDesc.c_str(), static_cast<int>(record.linkType));
            continue;
        }
        std::string remoteAddress;
        if (!addressOf(PEMO_TOOLS::getFirstValueOfSplitString(record.linkPortDesc, "@"), remoteAddress)) {
            PEMO_LOG(3, "linkPortDesc is error without [:] ,linkPortDesc:%s!", record.linkPortDesc.c_str());
            continue;
        }
        // The port number is ignored: "H:1" matches a remote device at "H:2".
        if (remoteAddress == address) {
            PEMO_LOG(1, "newFindDevIp [%s] is a remote server's deivce!", record.linkPortDesc.c_str());
            return true;
        }
    }
    return false;
}

bool RemoteDeviceTable::getOneRemoteDeviceData(const std::string& deviceKey, DevicePortData& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapRemoteServerDevData.find(deviceKey);
    if (found == m_mapRemoteServerDevData.end())
        return false;
    record = found->second.record;
    return true;
}

// The map is ordered by device key, so a port has to be searched entry by entry. The whole
// description must match, including what follows the "@"; an unknown port gives an empty string.
std::string RemoteDeviceTable::getDeviceKeyByPortName(const std::string& linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_mapRemoteServerDevData)
        if (entry.second.record.linkPortDesc == linkPortDesc)
            return entry.second.record.deviceKey;
    return std::string();
}

std::string RemoteDeviceTable::getLocalIpByDeviceKey(const std::string& deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_mapRemoteServerDevData)
        if (entry.second.record.deviceKey == deviceKey)
            return entry.second.record.serverInfo.strLocalIp;
    return std::string();
}

// Returns 0 for an unknown device, which cannot be told apart from a stored version of 0.
std::int32_t RemoteDeviceTable::getInterVersionByDeviceKey(const std::string& deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_mapRemoteServerDevData)
        if (entry.second.record.deviceKey == deviceKey)
            return entry.second.record.serverInfo.interVersion;
    return 0;
}

std::uint64_t RemoteDeviceTable::getRemoteDeviceCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapRemoteServerDevData.size();
}

void RemoteDeviceTable::clearRemoteDeviceMap()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapRemoteServerDevData.clear();
}
