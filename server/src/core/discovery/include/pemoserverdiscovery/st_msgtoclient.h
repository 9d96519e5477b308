#pragma once

// ST_MSGToClient: a reply to one of the device finder's own requests (sort, cascade,
// heartbeat), on its way back to the finder instead of to a client.

#include "pemoserverdiscovery_global.h"

#include <cstdint>
#include <memory>
#include <string>

namespace INTER_ST { class InterProtocolBase; }

struct PEMOSERVERDISCOVERY_EXPORT ST_MSGToClient
{
    ST_MSGToClient() = default;
    ST_MSGToClient(const std::string& linkPortDesc, std::shared_ptr<INTER_ST::InterProtocolBase> reply)
        : m_strLinkPortDesc(linkPortDesc), m_pReply(std::move(reply))
    {
    }

    std::int64_t m_nNumber = 0; // always 0; nobody reads it
    std::string m_strLinkPortDesc;
    std::shared_ptr<INTER_ST::InterProtocolBase> m_pReply;
};
