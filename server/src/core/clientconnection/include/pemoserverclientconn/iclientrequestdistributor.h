#pragma once

// What the request entry hands on to the request distribution of the core: every
// request of a registered client that the entry does not answer itself, and the two
// cancel requests. Implemented by the core's request adapter.

#include "pemoserverclientconn_global.h"

#include <memory>
#include <string>

namespace INTER_ST { class InterProtocolBase; }

class PEMOSERVERCLIENTCONN_EXPORT IClientRequestDistributor
{
public:
    virtual ~IClientRequestDistributor();
    // Queues or answers one request; the result is the distribution's own code.
    virtual int distribute_ClientRequest(std::shared_ptr<INTER_ST::InterProtocolBase> request, int priority) = 0;
    virtual void clearClientAllRequstMsg(const std::string& clientKey) = 0;
    virtual void clearClientRequestMsgByPort(const std::string& clientKey, const std::string& deviceKey) = 0;
};
