#pragma once

// MSG_Client: one client request waiting in (or served from) a port's send queue.

#include "pemoservertransfer_global.h"

#include <pemoservercore/interprotocolbase.h>

#include <cstdint>
#include <memory>
#include <string>

// Stored and logged with every queued request; it does not change the order of service.
enum em_Msg_Priority : int {
    MSG_PRIORITY_HIGHT = 0,
    MSG_PRIORITY_COMMON = 1,
    MSG_PRIORITY_LOWEST = 2
};

// Status of a queued request; a finished request leaves the queue.
enum em_Msg_Status : int {
    MSG_STATUS_WAIT = 0,
    MSG_STATUS_BUSY = 1,
    MSG_STATUS_COMPLETED = 2
};

class PEMOSERVERTRANSFER_EXPORT MSG_Client
{
public:
    MSG_Client();
    MSG_Client(const MSG_Client& other);
    MSG_Client& operator=(const MSG_Client& other);

    // The next queue id of the process (shared by every send thread).
    static std::uint64_t nextMsgId();
    // The id that follows last: last + 1, and 1 again once last is above 1,000,000.
    static std::uint64_t msgIdAfter(std::uint64_t last);

    std::shared_ptr<INTER_ST::InterProtocolBase> m_pClient;
    INTER_ST::MSGType m_emMSGtype = INTER_ST::MSG_TYPE_NONE;
    std::string m_strClientKey;
    int m_nSpecialPackageId = -1;
    em_Msg_Priority m_emPriority = MSG_PRIORITY_COMMON;
    int m_nStatus = MSG_STATUS_WAIT;
    std::string m_strCreateTime;
    std::uint64_t m_nMsgId = 0;
};
