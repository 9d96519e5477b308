/*
 * Turns the device records of DevMapMgr into the table shown in the server UI and pushes it to the
 * stub. Each push says whether the table equals the last one. The mutex guards both tables and the
 * stub pointer, which is weak, so a stub that has gone is simply skipped.
 */
#include "pemoserverdiscovery/updateserverui.h"

#include "pemoserverdiscovery/devmapmgr.h"

#include <pemologger/pemospdlog.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/pemoserverstub.h>

void updateServerUI::setPemoServerStub(const std::shared_ptr<PemoServerStub>& stub)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pPemoServerStub = stub;
}

Map_UIDeviceInfo updateServerUI::lastTable()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastTable;
}

void updateServerUI::updateUIDeviceData()
{
    DevMapMgr* map = DevMapMgr::instance();
    const std::uint64_t localCount = map->getLocalDeviceCount();
    const std::uint64_t remoteCount = map->getRemoteDeviceCount();

    std::lock_guard<std::mutex> lock(m_mutex);
    // With no devices and no leftover table, an empty table is pushed at once and the reference
    // for the next comparison is emptied.
    if (localCount == 0 && remoteCount == 0 && m_curTable.empty()) {
        m_lastTable.clear();
        if (const std::shared_ptr<PemoServerStub> stub = m_pPemoServerStub.lock())
            stub->updateDeviceInfoOfServerUI(m_curTable, false);
        return;
    }
    m_curTable.clear();
    DevMapMgr::DeviceDataMap records;
    // Devices of other servers appear only when the configuration allows connecting to them.
    if (ServerCfg::instance().isConnectDeviceOfRemotePemoServer())
        map->getAllDeviceDataMap(records);
    else
        map->getLocalDeviceDataMap(records, true);
    map->getLocalDetectDeviceMap(records);

    for (const auto& entry : records) {
        const INTER_ST::DevicePortData& record = entry.second;
        if (record.deviceKey.empty()) {
            PEMO_LOG(3, "deviceKey is empty!");
            continue;
        }
        if (record.linkPortDesc.empty()) {
            PEMO_LOG(3, "linkPortDesc is empty!");
            continue;
        }
        ST_UIDeviceInfo row;
        for (const INTER_ST::CascadeData& cascade : record.cascadeDatas) {
            // Only the low byte of the module id is kept, as a one-character string: 0x141 becomes
            // 0x41, "A".
            row.m_cascadeList.emplace_back(1, static_cast<char>(cascade.moduleId & 0xFF));
            row.m_strEquipType = cascade.deviceProductName;
        }
        row.m_nStatus = record.deviceLinkStatus == 2 ? 2 : (record.deviceLinkStatus == 1 ? 1 : 0);
        // Rows are keyed by port, so a later record with the same port replaces the earlier one.
        m_curTable[record.linkPortDesc] = row;
    }

    const bool same = m_curTable == m_lastTable;
    if (const std::shared_ptr<PemoServerStub> stub = m_pPemoServerStub.lock())
        stub->updateDeviceInfoOfServerUI(m_curTable, same);
    if (!same) {
        // The table just pushed becomes the reference for the next call, without a copy.
        m_lastTable.swap(m_curTable);
        m_curTable.clear();
    }
}
