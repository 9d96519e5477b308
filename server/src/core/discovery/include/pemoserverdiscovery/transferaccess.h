#pragma once

// TransferAccess: the calls the device side makes into the request transfer
// (ProtoAdapter and its send threads), in terms of ports and messages only, so that the
// discovery code does not see the transfer's own request records.

#include "pemoserverdiscovery_global.h"

#include <functional>
#include <memory>
#include <string>

namespace INTER_ST { class InterProtocolBase; }

class PEMOSERVERDISCOVERY_EXPORT TransferAccess
{
public:
    // Starts the request adapter on this server's device map. isLocalClient, when set,
    // decides which clients run on this computer (and so may name local paths);
    // otherwise the transfer's default decides.
    static void start(std::function<bool(const std::string& clientKey)> isLocalClient = {});
    static void stop();

    static bool createMsgSendThread(const std::string& linkPortDesc);
    static bool destroyMsgSendThread(const std::string& linkPortDesc);
    // Ends any client's special mode bound to the port's device.
    static void dropPortByKey(const std::string& linkPortDesc);
    // Queues or answers a request; 0 when queued.
    static int distribute(std::shared_ptr<INTER_ST::InterProtocolBase> request, int priority);
    static bool isDeviceInSpecialMode(const std::shared_ptr<INTER_ST::InterProtocolBase>& request,
                                      const std::string& linkPortDesc, std::string& message);
    static void clearClientAllRequstMsg(const std::string& clientKey);
    static void clearClientRequestMsgByPort(const std::string& clientKey, const std::string& deviceKey);
    static bool isSpecialFlagSet(const std::string& linkPortDesc, bool flag);
    static void testAutoReport(const std::string& hexFrame);
    // The lowest send priority, used by the device finder's own requests.
    static int lowestPriority();
};
