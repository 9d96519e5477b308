#pragma once

#include "pemoservercore_base_global.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// A client's special-mode hold on one device.
struct SpecialModeEntry
{
    std::uint64_t m_nSpecialId = 0;  // special message id of the client's start request
    std::string m_strDeviceKey;
    bool m_bHeartbeatAllowed = false; // the server's connection check may still reach the device
};

// The server's registry of desktop clients: registered keys, special-mode and
// exclusive holds on devices, each client's connection key and the RPC connection
// thread that registered it. It holds keys only. Each container has its own lock;
// the only nesting is registered clients before special mode.
class PEMOSERVERCORE_BASE_EXPORT ClientManager
{
public:
    static ClientManager& instance();

    // A registry of its own (the server uses instance()).
    ClientManager();
    ClientManager(const ClientManager&) = delete;
    ClientManager& operator=(const ClientManager&) = delete;

    void addClientKey_Registered(const std::string& clientKey);
    void removeClientKey_Registered(const std::string& clientKey);
    bool isRegisteredClient(const std::string& clientKey);
    void getallClients(std::set<std::string>& clients);
    int getRegisteredClientCount();
    // Registered clients without a special-mode entry, in ascending key order.
    void getNoSpecialModeClients(std::vector<std::string>& clients);

    // 216 when another client holds the device (nothing added), else 0.
    int addClientKey_ExclusiveDevice(const std::string& clientKey, const std::string& deviceKey);
    // 0 when a pair was erased, 1 when there was none.
    int removeClientKey_ExclusiveDevice(const std::string& clientKey, const std::string& deviceKey);
    int removeClientKey_ExclusiveAllDevice(const std::string& clientKey);

    // A client that already has an entry keeps it unchanged.
    void addClientKey_specialMode(const std::string& clientKey, const std::string& deviceKey, std::uint64_t specialId,
                                  bool heartbeatAllowed);
    // The holder check and the start of special mode in one step, under the locks:
    // kSpecialStarted when the entry was added, kSpecialRenewed when the client already
    // holds this device (the entry is replaced by the new id and flag), kSpecialHeld
    // when another client holds the device in special mode (holderText: its special id)
    // or exclusively, kSpecialOtherDevice when the client holds another device in
    // special mode (holderText: its own special id). Nothing changes on a refusal.
    static constexpr int kSpecialStarted = 0;
    static constexpr int kSpecialRenewed = 1;
    static constexpr int kSpecialHeld = 213;
    static constexpr int kSpecialOtherDevice = 214;
    int startSpecialMode(const std::string& clientKey, const std::string& deviceKey, std::uint64_t specialId,
                         bool heartbeatAllowed, std::string& holderText);
    void removeClientKey_SpecialMode(const std::string& clientKey);
    void removeClientKeySpecialModeByDeviceKey(const std::string& deviceKey);

    void addServerConnectRelation(const std::string& clientKey, const std::string& connectionKey);
    std::string getServerConnectRelation(const std::string& clientKey);
    void removeServerConnectRelation(const std::string& clientKey);
    // The client's connection key is "127.0.0.1_" followed by the configured listen port.
    bool isLocalClient(const std::string& clientKey);

    void addThreadIdClientKeyRelation(const std::string& threadId, const std::string& clientKey);
    bool getThreadIdClientKeyRelation(const std::string& threadId, std::string& clientKey);
    void removeThreadIdClientKeyRelation(const std::string& threadId);

    // Whether the client may address the device now: no other client holds it in
    // special mode (unless the hold lets the connection check through and the sender
    // is the connection check) and no other client holds it exclusively. A refusal by
    // special mode writes the holder's special id into specialIdText.
    bool isCanSendToDevice(const std::string& clientKey, const std::string& deviceKey, std::string& specialIdText,
                           bool isConnectionCheck);
    bool isDeviceOccupied(const std::string& deviceKey);

private:
    std::string registeredListText();
    std::string exclusiveListText();
    std::string specialModeListText();

    std::set<std::string> m_registeredClients;
    std::mutex m_registeredMutex;
    std::map<std::string, SpecialModeEntry> m_specialModeClients;
    std::mutex m_specialModeMutex;
    std::multimap<std::string, std::string> m_exclusiveDevices;
    std::mutex m_exclusiveMutex;
    std::map<std::string, std::string> m_serverConnectRelation;
    std::mutex m_connectRelationMutex;
    std::map<std::string, std::string> m_threadIdClientKeyRelation;
    std::mutex m_threadRelationMutex;
};
