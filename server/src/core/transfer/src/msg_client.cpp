#include "pemoservertransfer/msg_client.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <atomic>

namespace {

constexpr std::uint64_t kMsgIdLimit = 1000000;
std::atomic<std::uint64_t> g_lastMsgId{1};

} // namespace

MSG_Client::MSG_Client()
    : m_strCreateTime(PEMO_TOOLS::getTime(1))
{
}

MSG_Client::MSG_Client(const MSG_Client& other) = default;

MSG_Client& MSG_Client::operator=(const MSG_Client& other)
{
    PEMO_LOG(0, "-------------------may not be call!");
    if (this != &other) {
        m_pClient = other.m_pClient;
        m_emMSGtype = other.m_emMSGtype;
        m_strClientKey = other.m_strClientKey;
        m_nSpecialPackageId = other.m_nSpecialPackageId;
        m_emPriority = other.m_emPriority;
        m_nStatus = other.m_nStatus;
        m_strCreateTime = other.m_strCreateTime;
        m_nMsgId = other.m_nMsgId;
    }
    return *this;
}

std::uint64_t MSG_Client::msgIdAfter(std::uint64_t last)
{
    return last > kMsgIdLimit ? 1 : last + 1;
}

std::uint64_t MSG_Client::nextMsgId()
{
    std::uint64_t last = g_lastMsgId.load();
    while (!g_lastMsgId.compare_exchange_weak(last, msgIdAfter(last))) {
    }
    return msgIdAfter(last);
}
