#pragma once

// TransferEnvironment: what the request transfer needs from the rest of the server,
// gathered in one object that ProtoAdapter hands to every send thread and transfer
// controller: the device map, the exit of every reply, the test of whether a client
// runs on this computer, the folder that local file requests may use, and the device
// online-check interval written into a link when a request ends.

#include "pemoservertransfer_global.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace INTER_ST { class InterProtocolBase; }
class ITransferDeviceMap;

struct PEMOSERVERTRANSFER_EXPORT TransferEnvironment
{
    using Message = std::shared_ptr<INTER_ST::InterProtocolBase>;
    using ReplyRoute = std::function<void(const std::string& port, Message reply)>;
    using LocalClientCheck = std::function<bool(const std::string& clientKey)>;

    std::shared_ptr<ITransferDeviceMap> deviceMap;
    ReplyRoute replyRoute;
    LocalClientCheck isLocalClient;
    std::string dataFolder;
    std::uint64_t deviceOnlineCheckInterval = 5000;

    // Replies through TCPConnectionClient::responseToClient, local clients as
    // TCPConnectionClient::isClientPeerLocal tells them (by the registering
    // connection's peer address), the data folder "<data home>/<company>/<program>/data"
    // beside the server log, the online-check interval of the server settings. No
    // device map: the device map of the server sets its own.
    static std::shared_ptr<TransferEnvironment> makeDefault();

    void reply(const std::string& port, Message message) const;
    bool clientIsLocal(const std::string& clientKey) const;
};

// Resolves the path of a local file request against the data folder: a relative path
// is taken below the folder; the result (with "." and ".." and symbolic links of the
// existing part resolved) must lie inside the folder. False, with resolved left empty,
// for an empty path or folder and for every path outside the folder.
PEMOSERVERTRANSFER_EXPORT bool resolveDataFolderPath(const std::string& dataFolder, const std::string& requested,
                                                     std::string& resolved);
