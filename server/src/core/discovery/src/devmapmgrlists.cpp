// The device lists of DevMapMgr: the lists that leave the server and the records that
// other servers announce.

#include "pemoserverdiscovery/devmapmgr.h"

#include <pemodeviceaccess/devicebase.h>
#include <pemologger/pemospdlog.h>
#include <pemoservercfg/realtimepemoserverinfo.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/inter_st_json.h>

#include <algorithm>
#include <list>

using namespace INTER_ST;

namespace {

// An incomplete record is only logged and still returned, so callers carry on with whatever was
// filled in. The list methods pass an empty localIp when no particular network card is meant.
PemoServerInfo ownServerInfo(const std::string& localIp)
{
    PemoServerInfo info;
    RealTimePemoServerInfo::getServerInfo(info, localIp);
    if (!isServerInfoComplete(info))
        PEMO_LOG(2, "PemoServerInfo 's member value is missing...");
    return info;
}

// Looks only for new cascades in the old list; one that exists only in oldList goes unnoticed, so
// isHasDeviceChange compares the sizes first. Order plays no part: old {A, B} and new {B, A} count
// as the same.
bool sameCascades(const std::vector<CascadeData>& oldList, const std::vector<CascadeData>& newList)
{
    for (const CascadeData& cascade : newList)
        if (std::find(oldList.begin(), oldList.end(), cascade) == oldList.end())
            return false;
    return true;
}

} // namespace

// Adds to the map without clearing it. With onlyComplete set, a device that has no key or no
// cascades yet is left out.
void DevMapMgr::getLocalDeviceDataMap(DeviceDataMap& map, bool onlyComplete)
{
    if (isDeviceMapEmpty())
        return;
    // Fetched once, before the lock is taken, and copied into each record. The device map is
    // therefore not blocked during the lookup, and all records of one call carry the same server
    // data.
    const PemoServerInfo info = ownServerInfo(std::string());
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::string keys;
    for (const auto& entry : m_deviceMap) {
        if (!entry.second)
            continue;
        const std::shared_ptr<DeviceBase>& device = entry.second;
        const std::string key = device->getDeviceKey();
        std::list<CascadeData> cascades;
        device->getCascadeList(cascades);
        if (onlyComplete && (key.empty() || cascades.empty()))
            continue;
        DevicePortData record;
        record.devChangeType = 2;
        record.deviceKey = key;
        record.linkPortDesc = entry.first;
        record.linkType = device->getLinkType();
        record.serverInfo = info;
        record.serverKey = info.serverKey;
        record.cascadeDatas.assign(cascades.begin(), cascades.end());
        // Status 1 can only appear when onlyComplete is false, because otherwise a device without
        // cascades was skipped above. A device with two cascades gets 2.
        record.deviceLinkStatus = cascades.empty() ? 1 : 2;
        // An existing record under the same key is kept, and only keys really inserted reach the
        // log line. The key is a separate copy, so it stays usable after the record has been
        // moved.
        if (map.emplace(key, std::move(record)).second)
            keys += " " + key;
    }
    PEMO_LOG(1, "localDeviceDataMap size is:%d ,devicekeys : %s ", static_cast<int>(map.size()), keys.c_str());
}

void DevMapMgr::getAllDeviceDataMap(DeviceDataMap& map)
{
    // Local devices must go in first. The remote table inserts with emplace too, so for a key
    // known on both sides the local record stays.
    getLocalDeviceDataMap(map, true);
    m_remoteTable.getRemoteDeviceDataMap(map, ServerCfg::instance().getSupportLinkModeVector_HLHT());
}

// Unlike getLocalDeviceDataMap this clears the map first, so the caller gets an empty list when no
// device is connected. Only complete LAN devices are considered.
void DevMapMgr::getAllDeviceDataMapByLocalIp(DeviceDataMap& map, const std::string& localIp)
{
    map.clear();
    if (isDeviceMapEmpty())
        return;
    const PemoServerInfo info = ownServerInfo(localIp);
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const auto& entry : m_deviceMap) {
        const std::shared_ptr<DeviceBase>& device = entry.second;
        // USB and serial devices are never offered to other servers.
        if (!device || device->getLinkType() != LINK_TYPE_LAN)
            continue;
        const std::string key = device->getDeviceKey();
        std::list<CascadeData> cascades;
        device->getCascadeList(cascades);
        if (key.empty() || cascades.empty())
            continue;
        PEMO_LOG(0, "getAllDeviceDataMapByLocalIp ...DevicePortData... ");
        DevicePortData record;
        record.devChangeType = 2;
        record.deviceKey = key;
        record.linkPortDesc = entry.first;
        record.linkType = LINK_TYPE_LAN;
        record.serverInfo = info;
        record.serverKey = info.serverKey;
        // Keeps just the cascades reached through the given card. A device with three cascades,
        // two of them on this card, is listed with two; one with none on it is left out.
        for (const CascadeData& cascade : cascades)
            if (cascade.lanAdditional.localNetCardIp == localIp)
                record.cascadeDatas.push_back(cascade);
        if (!record.cascadeDatas.empty())
            map.emplace(key, std::move(record));
    }
}

// Tries the local device map first and asks the remote table only when no local device is found
// and includeRemote is set. Cascades are appended, so pass a record whose cascade list is empty.
// When the result is false, the record has not been touched.
bool DevMapMgr::getOneDeviceData(const std::string& deviceKey, DevicePortData& record, bool includeRemote)
{
    const std::string port = getPortNameByDeviceKey(deviceKey);
    {
        // The port was resolved before this lock, so the device may have gone since; that is why
        // the entry is searched again and tested for null. The block releases the lock before the
        // remote table takes its own mutex.
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const auto found = port.empty() ? m_deviceMap.end() : m_deviceMap.find(port);
        if (found != m_deviceMap.end() && found->second) {
            const PemoServerInfo info = ownServerInfo(std::string());
            record.linkPortDesc = port;
            record.deviceKey = deviceKey;
            record.serverInfo = info;
            record.serverKey = info.serverKey;
            std::list<CascadeData> cascades;
            found->second->getCascadeList(cascades);
            for (const CascadeData& cascade : cascades) {
                PEMO_LOG(1, "single port connected, module id = %d, port name = %s , strDeviceKey =%s, nMaxHugePacketLen = %u ",
                         static_cast<int>(cascade.moduleId), port.c_str(), cascade.cascadeDeviceKey.c_str(),
                         static_cast<unsigned>(cascade.maxHugePacketLen));
                record.cascadeDatas.push_back(cascade);
            }
            return true;
        }
    }
    return includeRemote && m_remoteTable.getOneRemoteDeviceData(deviceKey, record);
}

void DevMapMgr::getLocalDetectDeviceMap(DeviceDataMap& map)
{
    PEMO_LOG(1, "DetectDeviceMap size is %d. DeviceDataMap size is:%d ", 0, static_cast<int>(map.size()));
}

// Compares the key sets, the server info and the cascades. The change type and link status of a
// record are not compared, so a difference there alone is not reported.
bool DevMapMgr::isHasDeviceChange(const DeviceDataMap& oldMap, const DeviceDataMap& newMap)
{
    if (oldMap.empty() && newMap.empty())
        return false;
    PEMO_LOG(1, "oldDeivceMapSize:%d,newDeivceMapSize:%d", static_cast<int>(oldMap.size()), static_cast<int>(newMap.size()));
    if (oldMap.size() != newMap.size())
        return true;
    // The sizes are equal here, so finding each new key in the old map proves that the key sets
    // match. With old {A, B} and new {A, C} the search for C fails and reports the change.
    for (const auto& entry : newMap) {
        const auto old = oldMap.find(entry.first);
        if (old == oldMap.end())
            return true;
        const DevicePortData& now = entry.second;
        const DevicePortData& before = old->second;
        if (now.serverInfo != before.serverInfo) {
            PEMO_LOG(2, "device server info is defferent. new server info: %s . old server info : %s ",
                     now.serverInfo.serverKey.c_str(), before.serverInfo.serverKey.c_str());
            return true;
        }
        PEMO_LOG(1, "devicekey:%s,linkPort:%s,oldCaslst.size:%d, newCaslst.size:%d", entry.first.c_str(),
                 now.linkPortDesc.c_str(), static_cast<int>(before.cascadeDatas.size()),
                 static_cast<int>(now.cascadeDatas.size()));
        if (now.cascadeDatas.size() != before.cascadeDatas.size()) {
            PEMO_LOG(0, "newCaslst.size() != oldCaslst.size()");
            return true;
        }
        if (!sameCascades(before.cascadeDatas, now.cascadeDatas))
            return true;
    }
    return false;
}

// Sorts the differences by change type: 0 for a new device, 2 for a changed one, 1 for one that is
// gone. Old {A, B} and new {B changed, C} give A with 1, B with 2 and C with 0. The changeMap is
// not cleared first.
void DevMapMgr::findChangeDevMapOfLocalServer(const DeviceDataMap& oldMap, const DeviceDataMap& newMap,
                                              DeviceDataMap& changeMap)
{
    const std::string ownKey = ServerCfg::instance().getPemoServerKey();
    for (const auto& entry : newMap) {
        const DevicePortData& record = entry.second;
        if (record.serverInfo.serverKey != ownKey) {
            PEMO_LOG(2, "ignore localServerInfo serverKey:%s 's linkPort:%s 's change!", ownKey.c_str(),
                     record.linkPortDesc.c_str());
            continue;
        }
        const auto old = oldMap.find(entry.first);
        if (old == oldMap.end()) {
            auto inserted = changeMap.emplace(entry.first, record);
            inserted.first->second.devChangeType = 0;
        } else if (!(old->second == record)) {
            // The type is set on a copy because the new map is read-only here and its record
            // carries a change type of its own.
            DevicePortData changed = record;
            changed.devChangeType = 2;
            changeMap[entry.first] = changed;
        }
    }
    for (const auto& entry : oldMap) {
        if (newMap.count(entry.first) > 0)
            continue;
        // The new map has nothing for a vanished device, so its last known record is sent along
        // with the removal.
        auto inserted = changeMap.emplace(entry.first, entry.second);
        if (inserted.second)
            inserted.first->second.devChangeType = 1;
    }
}

// Filters a single announced record before it reaches the remote table; the first failed check
// drops it. Records of this server are refused so that its own devices do not come back as remote
// ones.
void DevMapMgr::appendRemoteDevice(const DevicePortData& record, const std::string& text)
{
    PEMO_LOG(1, "Remote Device:%s", record.toJsonText().c_str());
    if (record.serverInfo.serverKey == ServerCfg::instance().getPemoServerKey()) {
        PEMO_LOG(3, "Receive local PemoServer's Device");
        return;
    }
    if (!record.isValid()) {
        PEMO_LOG(3, "Receive remote PemoServer's device is valid!");
        return;
    }
    // The table later compares serverKey to decide which server owns a device, so a record without
    // one could not be matched to its owner.
    if (record.serverKey.empty()) {
        PEMO_LOG(3, "Receive remote PemoServer's device's deviceKey is empty!");
        return;
    }
    if (!record.serverInfo.isConnectDeviceOfRemotePemoServer) {
        PEMO_LOG(3, "Receive remote PemoServer's device,but connect is forbidden!");
        return;
    }
    m_remoteTable.appendRemoteDevice(record, text);
}

// Applies similar checks to a whole batch. A refused record is skipped and the others still go
// through.
void DevMapMgr::updateDeviceMap_HLHTCallBack(const DeviceDataMap& devMap, const std::string& localIp,
                                             const std::string& /*text*/)
{
    PEMO_LOG(1, "updateDeviceMap_HLHTCallBack,devMap.size:%d,strLocalIp:%s", static_cast<int>(devMap.size()),
             localIp.c_str());
    const std::string ownKey = ServerCfg::instance().getPemoServerKey();
    DeviceDataMap accepted;
    for (const auto& entry : devMap) {
        DevicePortData record = entry.second;
        const std::string json = record.toJsonText();
        PEMO_LOG(1, "portData:%s", json.c_str());
        if (record.serverInfo.serverKey == ownKey) {
            PEMO_LOG(2, "hlht dll recv a localServer's Device ,devData,%s", json.c_str());
            continue;
        }
        if (!record.isValid()) {
            PEMO_LOG(3, "errror devicePortData!");
            continue;
        }
        if (!record.serverInfo.isConnectDeviceOfRemotePemoServer) {
            PEMO_LOG(3, " this device is not from RemotePemoServer !portData.linkPortDesc: %s, portData.serverKey:%s ",
                     record.linkPortDesc.c_str(), record.serverKey.c_str());
            continue;
        }
        // Copied out first because the record itself is moved into the map by the next call.
        const std::string key = record.deviceKey;
        auto inserted = accepted.emplace(key, std::move(record));
        // removeRemoteServerDevMapByLocalIp finds its records by this address, so without it they
        // would survive the loss of the card. Of two records with the same device key, the first
        // is kept.
        if (inserted.second)
            inserted.first->second.strLocalNetCardIp = localIp;
    }
    // Also called when nothing was accepted; the table is then left unchanged.
    m_remoteTable.updateRemoteDeviceMap(accepted, localIp);
}
