#include "pemoservercore/clientmanager.h"

#include <pemologger/pemospdlog.h>
#include <pemoservercfg/servercfg.h>

#include <mutex>

namespace {
constexpr int kExclusiveHeldByOther = 216;

bool eraseRelation(std::map<std::string, std::string>& relation, std::mutex& mutex, const std::string& key)
{
    std::lock_guard<std::mutex> lock(mutex);
    return relation.erase(key) > 0;
}
} // namespace

ClientManager& ClientManager::instance()
{
    static std::once_flag once;
    static ClientManager* registry = nullptr;
    std::call_once(once, [] { registry = new ClientManager; });
    return *registry;
}

ClientManager::ClientManager() = default;

std::string ClientManager::registeredListText()
{
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    std::string text;
    for (const std::string& key : m_registeredClients)
        text += ",client: " + key;
    return text;
}

std::string ClientManager::exclusiveListText()
{
    std::lock_guard<std::mutex> lock(m_exclusiveMutex);
    std::string text;
    for (const auto& pair : m_exclusiveDevices)
        text += ", clientkey-devicekey:[" + pair.first + "-" + pair.second + "] ";
    return text;
}

std::string ClientManager::specialModeListText()
{
    std::lock_guard<std::mutex> lock(m_specialModeMutex);
    std::string text;
    for (const auto& entry : m_specialModeClients)
        text += ", clientkey-devicekey-specialId:[" + entry.first + "-" + entry.second.m_strDeviceKey + "-"
            + std::to_string(entry.second.m_nSpecialId) + "] ";
    return text;
}

void ClientManager::addClientKey_Registered(const std::string& clientKey)
{
    bool existed = false;
    {
        std::lock_guard<std::mutex> lock(m_registeredMutex);
        existed = !m_registeredClients.insert(clientKey).second;
    }
    if (existed)
        PEMO_LOG(2, " ClientKey was exist in registerMap");
    PEMO_LOG(1, "current all Registered ClientKey:%s", registeredListText().c_str());
}

void ClientManager::removeClientKey_Registered(const std::string& clientKey)
{
    {
        std::lock_guard<std::mutex> lock(m_registeredMutex);
        if (m_registeredClients.erase(clientKey) > 0)
            PEMO_LOG(1, " Erased clientKey:%s  from registeredClientVec !!! ", clientKey.c_str());
        else
            PEMO_LOG(3, " ERROR!!! Failed to erase clientKey [%s]  from registeredClientVec!!! ", clientKey.c_str());
    }
    PEMO_LOG(1, "current all RegisteredClientKey: %s", registeredListText().c_str());
}

bool ClientManager::isRegisteredClient(const std::string& clientKey)
{
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    return m_registeredClients.count(clientKey) > 0;
}

void ClientManager::getallClients(std::set<std::string>& clients)
{
    {
        std::lock_guard<std::mutex> lock(m_registeredMutex);
        clients = m_registeredClients;
    }
    if (!clients.empty())
        PEMO_LOG(1, "current all Clients:%s", registeredListText().c_str());
}

int ClientManager::getRegisteredClientCount()
{
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    return static_cast<int>(m_registeredClients.size());
}

void ClientManager::getNoSpecialModeClients(std::vector<std::string>& clients)
{
    clients.clear();
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    std::string keys;
    for (const std::string& key : m_registeredClients) {
        bool special = false;
        {
            std::lock_guard<std::mutex> specialLock(m_specialModeMutex);
            special = m_specialModeClients.count(key) > 0;
        }
        if (!special) {
            clients.push_back(key);
            keys += " " + key;
        }
    }
    PEMO_LOG(1, "clientVec_out = %d , clients(can receive auto report deviceinfo):%s!", static_cast<int>(clients.size()),
             keys.c_str());
}

int ClientManager::addClientKey_ExclusiveDevice(const std::string& clientKey, const std::string& deviceKey)
{
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(m_exclusiveMutex);
        for (const auto& pair : m_exclusiveDevices) {
            if (pair.second != deviceKey)
                continue;
            if (pair.first != clientKey)
                return kExclusiveHeldByOther;
            found = true;
        }
        if (!found)
            m_exclusiveDevices.emplace(clientKey, deviceKey);
    }
    PEMO_LOG(1, "current all ExclusiveDeviceClientKey: %s,bIsFound:%d", exclusiveListText().c_str(), found ? 1 : 0);
    return 0;
}

int ClientManager::removeClientKey_ExclusiveDevice(const std::string& clientKey, const std::string& deviceKey)
{
    bool erased = false;
    {
        std::lock_guard<std::mutex> lock(m_exclusiveMutex);
        auto range = m_exclusiveDevices.equal_range(clientKey);
        for (auto it = range.first; it != range.second;) {
            if (it->second == deviceKey) {
                it = m_exclusiveDevices.erase(it);
                erased = true;
            } else {
                ++it;
            }
        }
    }
    PEMO_LOG(1, "current all ExclusiveDeviceClientKey: %s", exclusiveListText().c_str());
    return erased ? 0 : 1;
}

int ClientManager::removeClientKey_ExclusiveAllDevice(const std::string& clientKey)
{
    {
        std::lock_guard<std::mutex> lock(m_exclusiveMutex);
        m_exclusiveDevices.erase(clientKey);
    }
    PEMO_LOG(1, "current all ExclusiveDeviceClientKey: %s", exclusiveListText().c_str());
    return 0;
}

void ClientManager::addClientKey_specialMode(const std::string& clientKey, const std::string& deviceKey,
                                             std::uint64_t specialId, bool heartbeatAllowed)
{
    {
        std::lock_guard<std::mutex> lock(m_specialModeMutex);
        SpecialModeEntry entry;
        entry.m_nSpecialId = specialId;
        entry.m_strDeviceKey = deviceKey;
        entry.m_bHeartbeatAllowed = heartbeatAllowed;
        m_specialModeClients.emplace(clientKey, entry);
    }
    PEMO_LOG(1, "current all specialModeClientKey:%s", specialModeListText().c_str());
}

int ClientManager::startSpecialMode(const std::string& clientKey, const std::string& deviceKey, std::uint64_t specialId,
                                    bool heartbeatAllowed, std::string& holderText)
{
    int result = kSpecialStarted;
    {
        std::lock_guard<std::mutex> specialLock(m_specialModeMutex);
        std::lock_guard<std::mutex> exclusiveLock(m_exclusiveMutex);
        for (const auto& entry : m_specialModeClients) {
            if (entry.second.m_strDeviceKey == deviceKey && entry.first != clientKey) {
                holderText = std::to_string(entry.second.m_nSpecialId);
                result = kSpecialHeld;
                break;
            }
        }
        for (const auto& pair : m_exclusiveDevices) {
            if (result == kSpecialStarted && pair.second == deviceKey && pair.first != clientKey) {
                result = kSpecialHeld;
            }
        }
        const auto own = m_specialModeClients.find(clientKey);
        if (result == kSpecialStarted && own != m_specialModeClients.end()) {
            if (own->second.m_strDeviceKey != deviceKey) {
                holderText = std::to_string(own->second.m_nSpecialId);
                result = kSpecialOtherDevice;
            } else {
                result = kSpecialRenewed;
            }
        }
        if (result == kSpecialStarted || result == kSpecialRenewed) {
            SpecialModeEntry& entry = m_specialModeClients[clientKey];
            entry.m_nSpecialId = specialId;
            entry.m_strDeviceKey = deviceKey;
            entry.m_bHeartbeatAllowed = heartbeatAllowed;
        }
    }
    PEMO_LOG(1, "current all specialModeClientKey:%s", specialModeListText().c_str());
    return result;
}

void ClientManager::removeClientKey_SpecialMode(const std::string& clientKey)
{
    {
        std::lock_guard<std::mutex> lock(m_specialModeMutex);
        m_specialModeClients.erase(clientKey);
    }
    PEMO_LOG(1, "current all specialModeClientKey:%s", specialModeListText().c_str());
}

void ClientManager::removeClientKeySpecialModeByDeviceKey(const std::string& deviceKey)
{
    bool erased = false;
    {
        std::lock_guard<std::mutex> lock(m_specialModeMutex);
        for (auto it = m_specialModeClients.begin(); it != m_specialModeClients.end(); ++it) {
            if (it->second.m_strDeviceKey == deviceKey) {
                m_specialModeClients.erase(it);
                erased = true;
                break;
            }
        }
    }
    if (erased)
        PEMO_LOG(1, "*Removed special mode deviceKey: %s ", deviceKey.c_str());
}

void ClientManager::addServerConnectRelation(const std::string& clientKey, const std::string& connectionKey)
{
    std::lock_guard<std::mutex> lock(m_connectRelationMutex);
    m_serverConnectRelation[clientKey] = connectionKey;
}

std::string ClientManager::getServerConnectRelation(const std::string& clientKey)
{
    std::lock_guard<std::mutex> lock(m_connectRelationMutex);
    const auto found = m_serverConnectRelation.find(clientKey);
    return found == m_serverConnectRelation.end() ? std::string() : found->second;
}

void ClientManager::removeServerConnectRelation(const std::string& clientKey)
{
    if (eraseRelation(m_serverConnectRelation, m_connectRelationMutex, clientKey))
        PEMO_LOG(1, " removeServerConnectRelation end. clientKey:%s", clientKey.c_str());
    else
        PEMO_LOG(3, " relation is not exist !!! clientkey is : %s", clientKey.c_str());
}

bool ClientManager::isLocalClient(const std::string& clientKey)
{
    const std::string connectionKey = getServerConnectRelation(clientKey);
    if (connectionKey.empty())
        return false;
    return connectionKey == "127.0.0.1_" + std::to_string(ServerCfg::instance().getListenPort());
}

void ClientManager::addThreadIdClientKeyRelation(const std::string& threadId, const std::string& clientKey)
{
    std::lock_guard<std::mutex> lock(m_threadRelationMutex);
    m_threadIdClientKeyRelation[threadId] = clientKey;
}

bool ClientManager::getThreadIdClientKeyRelation(const std::string& threadId, std::string& clientKey)
{
    std::lock_guard<std::mutex> lock(m_threadRelationMutex);
    const auto found = m_threadIdClientKeyRelation.find(threadId);
    if (found == m_threadIdClientKeyRelation.end())
        return false;
    clientKey = found->second;
    return true;
}

void ClientManager::removeThreadIdClientKeyRelation(const std::string& threadId)
{
    if (eraseRelation(m_threadIdClientKeyRelation, m_threadRelationMutex, threadId))
        PEMO_LOG(1, " removeThreadIdClientKeyRelation end. strThreadId: %s", threadId.c_str());
    else
        PEMO_LOG(3, " relation is not exist !!! strThreadId is : %s", threadId.c_str());
}

bool ClientManager::isCanSendToDevice(const std::string& clientKey, const std::string& deviceKey,
                                      std::string& specialIdText, bool isConnectionCheck)
{
    bool specialFound = false;
    bool specialAllows = true;
    {
        std::lock_guard<std::mutex> lock(m_specialModeMutex);
        for (const auto& entry : m_specialModeClients) {
            if (entry.second.m_strDeviceKey != deviceKey)
                continue;
            specialFound = true;
            specialAllows = entry.first == clientKey || (entry.second.m_bHeartbeatAllowed && isConnectionCheck);
            if (!specialAllows)
                specialIdText = std::to_string(entry.second.m_nSpecialId);
            break;
        }
    }
    PEMO_LOG(0, "current all specialModeClientKey: %s,curClient:%s,deviceKey:%s ,bIsFound:%d,bIsEnable1:%d",
             specialModeListText().c_str(), clientKey.c_str(), deviceKey.c_str(), specialFound ? 1 : 0,
             specialAllows ? 1 : 0);

    bool exclusiveFound = false;
    bool exclusiveAllows = true;
    {
        std::lock_guard<std::mutex> lock(m_exclusiveMutex);
        for (const auto& pair : m_exclusiveDevices) {
            if (pair.second != deviceKey)
                continue;
            exclusiveFound = true;
            exclusiveAllows = pair.first == clientKey;
            break;
        }
    }
    PEMO_LOG(0, "current all exclusiveDeviceClientKey: %s,curClient:%s,deviceKey:%s,bIsFound:%d,bIsEnable2:%d",
             exclusiveListText().c_str(), clientKey.c_str(), deviceKey.c_str(), exclusiveFound ? 1 : 0,
             exclusiveAllows ? 1 : 0);
    return specialAllows && exclusiveAllows;
}

bool ClientManager::isDeviceOccupied(const std::string& deviceKey)
{
    {
        std::lock_guard<std::mutex> lock(m_specialModeMutex);
        for (const auto& entry : m_specialModeClients)
            if (entry.second.m_strDeviceKey == deviceKey)
                return true;
    }
    std::lock_guard<std::mutex> lock(m_exclusiveMutex);
    for (const auto& pair : m_exclusiveDevices)
        if (pair.second == deviceKey)
            return true;
    return false;
}
