// Handlers of the framed messages: each reads its body, places the sending server on a
// local card, keeps the registry up to date and tells the server core.

#include "pemointerconnectionwork/hlhtnotifiertool.h"

#include "pemointerconnectionwork/interconnectionwork_stub.h"
#include "pemointerconnectionwork/remoteserverinfomanager.h"

#include <pemologger/pemospdlog.h>

using INTER_ST::DevicePortData;
using INTER_ST::LocalNetCardDataInfo;
using INTER_ST::PemoServerInfo;

// The first local card with the same gateway string wins. Without a match localIp is left
// untouched, so callers pass it in empty and test it for emptiness afterwards.
void HLHTNotifierTool::findLocalIpByGateway(const LocalNetCardDataInfo& remoteCard,
                                            const std::vector<LocalNetCardDataInfo>& localCards, std::string& localIp)
{
    for (const LocalNetCardDataInfo& card : localCards) {
        if (card.localIPGateway == remoteCard.localIPGateway) {
            localIp = card.localIP;
            return;
        }
    }
}

// Places a remote server on a local card in three steps: the card that sent the packet is found by
// recvIp among the cards the server declared, a local card is matched to it by gateway, and the
// address is pinged. Returns 0 with localIp set, or 219 at the first step that fails. localIp may
// already be filled when only the ping failed, so it counts only with a 0.
int HLHTNotifierTool::findLocalIpAddressByRemoteServerInfo(const PemoServerInfo& remote, const std::string& recvIp,
                                                           const PemoServerInfo& local, std::string& localIp)
{
    if (remote.netCards.empty()) {
        PEMO_LOG(3, "Remote PemoServer [%s]'s netCard is null!", remote.hostName.c_str());
        return 219;
    }
    // A missing gateway is only logged here and does not reject the server; the matching below
    // uses just the gateway of the card that sent the packet.
    for (const LocalNetCardDataInfo& card : remote.netCards)
        if (card.localIPGateway.empty())
            PEMO_LOG(3, "Remote PemoServer [%s] of [%s] IP Grateway is null!", remote.hostName.c_str(), card.localIP.c_str());
    const LocalNetCardDataInfo* source = nullptr;
    for (const LocalNetCardDataInfo& card : remote.netCards) {
        if (card.localIP == recvIp) {
            source = &card;
            break;
        }
    }
    if (!source) {
        PEMO_LOG(3, "Remote PemoServer [%s] reveive ipaddress is not in remote netcards!", remote.hostName.c_str());
        return 219;
    }
    findLocalIpByGateway(*source, local.netCards, localIp);
    if (localIp.empty()) {
        PEMO_LOG(3,
                 "Remote PemoServer [%s] the remote IP address and local IP address are not in the same network segment.!",
                 recvIp.c_str());
        return 219;
    }
    // The ping comes after the lookups, so a server that cannot be placed is not pinged. An
    // environment without a ping function is treated like an unreachable server.
    if (!m_env.ping || !m_env.ping(source->localIP)) {
        PEMO_LOG(3, "Ping remote IP [%s] failed!", recvIp.c_str());
        return 219;
    }
    return 0;
}

// Registers only after the placing has succeeded, so a server that fails it does not enter the
// registry this way. A refusal by registerRemote comes back as 219, the same code as a failed
// placing.
int HLHTNotifierTool::addNewRemoteServerInfo(PemoServerInfo& remote, const std::string& recvIp, const PemoServerInfo& local,
                                             std::string& localIp)
{
    const int result = findLocalIpAddressByRemoteServerInfo(remote, recvIp, local, localIp);
    if (result != 0) {
        PEMO_LOG(3, "findLocalIpAddressByRemoteServerInfo failed . result is : %d", result);
        return result;
    }
    if (!registerRemote(remote, recvIp))
        return 219;
    return 0;
}

namespace {

const char kSearchFailed[] = "findLocalIpAddressByRemoteServerInfo failed !!! result is : %d.";

} // namespace

// Common opening of the device and reconnect handlers: the sender must already be registered under
// serverKey, must be placed on a local card again, and is then registered anew, which renews its
// last-heard time. Device traffic therefore keeps a server from timing out just as survive
// messages do. notKnown is the caller's own code for an unknown or refused sender, for example 225
// for DeviceOnline. found and localIp are to be used only when 0 comes back.
int HLHTNotifierTool::placeRegisteredSender(const char* message, const std::string& serverKey, const std::string& recvIp,
                                            const PemoServerInfo& local, int notKnown, bool searchFailureIsOne,
                                            const char* searchMessage, PemoServerInfo& found, std::string& localIp)
{
    if (!m_env.remoteServers().findRemoteServerinfo(serverKey, found)) {
        PEMO_LOG(3, "Remote PemoServer [%s] %s Payload data decode failed! Remote PemoServer's ServerKey [%s] not in local\n",
                 recvIp.c_str(), message, serverKey.c_str());
        return notKnown;
    }
    const int result = findLocalIpAddressByRemoteServerInfo(found, recvIp, local, localIp);
    if (result != 0) {
        // Callers that pass true get 1 in place of the search's own code, so 219 becomes 1 in both
        // the log and the return value.
        const int code = searchFailureIsOne ? 1 : result;
        PemoSpdLog::getLoger().addLogtoPemoSpdLog(3, __PRETTY_FUNCTION__, __LINE__, searchMessage, code);
        return code;
    }
    if (!registerRemote(found, recvIp))
        return notKnown;
    // registerRemote took its own copy, so found still holds the address read from the registry;
    // the caller gets the one the packet came from.
    found.strLocalIp = recvIp;
    return 0;
}

// Shared by online and survive messages. Unlike placeRegisteredSender it needs no earlier record,
// because the body itself describes the server.
int HLHTNotifierTool::registerAnnouncedServer(const std::string& body, const PemoServerInfo& local,
                                              const std::string& recvIp, std::string& localIp)
{
    PemoServerInfo remote;
    int result = decodePemoServerInfo(body, remote);
    if (result != 0) {
        PEMO_LOG(3, "decodePemoServerInfo failed !!! result is : %d.", result);
        return result;
    }
    result = addNewRemoteServerInfo(remote, recvIp, local, localIp);
    if (result != 0)
        PEMO_LOG(3, "addNewRemoteServerInfo failed !!! result is : %d.", result);
    return result;
}

// The new server is registered first, then answered with a survive broadcast, and then with the
// local devices of the card it was placed on. The order matters to a peer running this same code:
// its placeRegisteredSender rejects device messages from a server it has not registered yet.
int HLHTNotifierTool::decodePemoServerOnline(const std::string& body, const PemoServerInfo& local, const std::string& recvIp)
{
    try {
        std::string localIp;
        const int result = registerAnnouncedServer(body, local, recvIp, localIp);
        if (result != 0)
            return result;
        sendLocalServerSurvive();
        DeviceDataMap devices;
        if (const auto facade = stub())
            facade->getLocalDevMap_HLHTCallBack(devices, localIp);
        if (!devices.empty()) {
            PEMO_LOG(1,
                     "Remote PemoServer [%s] PemoServerOnline Payload data decode sucessed! Send local PemoServer [%s]'s "
                     "device to remote!",
                     recvIp.c_str(), m_strLocalServerKey.c_str());
            sendLocalChangedDeviceList(devices);
        } else {
            PEMO_LOG(1,
                     "Remote PemoServer [%s] PemoServerOnline Payload data decode sucessed! But local PemoServer [%s] has not "
                     "devices!",
                     recvIp.c_str(), m_strLocalServerKey.c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "Remote PemoServer [%s] PemoServerOnline Payload data decode failed! %s\n%s\n", recvIp.c_str(), e.what(),
                 body.c_str());
        return 219;
    }
}

// A server going down may no longer answer a ping, so the message is accepted on its key and
// source address alone, without placing the sender.
int HLHTNotifierTool::decodePemoServerOffline(const std::string& body, const PemoServerInfo&, const std::string& recvIp)
{
    try {
        ServerKeyBody record;
        std::string error;
        if (!decodeJsonBody(body, record, error))
            return 219;
        // Only the server itself, from the address it is registered with, takes its
        // devices away.
        if (!isRegisteredSource(record.serverKey, recvIp)) {
            PEMO_LOG(3, "Remote PemoServer [%s] PemoServerOffline names the server [%s] it is not, ignored!", recvIp.c_str(),
                     record.serverKey.c_str());
            return 219;
        }
        if (const auto facade = stub())
            facade->removeRemoteServerDevMapByServerKey_CallBack(record.serverKey);
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "Remote PemoServer [%s] PemoServerOffline Payload data decode failed! %s\n%s\n", recvIp.c_str(), e.what(),
                 body.c_str());
        return 219;
    }
}

// Registers or renews the server but sends nothing back. An online message is answered with a
// survive, so answering survives in the same way would have two servers broadcasting to each other
// without end.
int HLHTNotifierTool::decodePemoServerSurvive(const std::string& body, const PemoServerInfo& local, const std::string& recvIp)
{
    try {
        std::string localIp;
        return registerAnnouncedServer(body, local, recvIp, localIp);
    } catch (const std::exception& e) {
        PEMO_LOG(3, "Remote PemoServer [%s] PemoServerSurvive Payload data decode failed! %s\n%s\n", recvIp.c_str(), e.what(),
                 body.c_str());
        return 219;
    }
}

// The device reaches the core only after its sender has been found and placed. An unreadable body
// gives 221, a failed placing 219, and an unknown or refused sender 225.
int HLHTNotifierTool::decodeDeviceOnline(const std::string& body, const PemoServerInfo& local, const std::string& recvIp)
{
    try {
        DevicePortData device;
        int result = decodeDevice(body, device);
        if (result != 0) {
            PEMO_LOG(3, "decodeDevice failed !!! result is : %d.", result);
            return result;
        }
        PemoServerInfo found;
        std::string localIp;
        result = placeRegisteredSender("DeviceOnline", device.serverKey, recvIp, local, 225, false, kSearchFailed, found,
                                       localIp);
        if (result != 0)
            return result;
        // These fields come from the registry and the local card, not from the body, so the device
        // is tied to a record held here and to the card its server was placed on. Type 0 is set
        // for change messages too, as they come through this method.
        device.devChangeType = 0;
        device.strLocalNetCardIp = localIp;
        device.serverInfo = found;
        device.serverKey = found.serverKey;
        if (const auto facade = stub())
            facade->appendRemoteDevice_HLHTCallBack(device, recvIp);
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "Remote PemoServer [%s] DeviceOnline Payload data decode failed! %s\n%s\n", recvIp.c_str(), e.what(),
                 body.c_str());
        return 225;
    }
}

// A change takes the same path as an appearance, so appendRemoteDevice_HLHTCallBack can be given a
// device it already holds.
int HLHTNotifierTool::decodeDeviceChanged(const std::string& body, const PemoServerInfo& local, const std::string& recvIp)
{
    return decodeDeviceOnline(body, local, recvIp);
}

int HLHTNotifierTool::decodeDeviceOffline(const std::string& body, const PemoServerInfo& local, const std::string& recvIp)
{
    try {
        PEMO_LOG(0, "***************************************  strBody is : %s ", body.c_str());
        DeviceKeyBody record;
        std::string error;
        if (!decodeJsonBody(body, record, error)) {
            PEMO_LOG(3, "protoProcess.decode failed !!! result is : %d.", 0);
            return 227;
        }
        PemoServerInfo found;
        std::string localIp;
        const int result =
            placeRegisteredSender("DeviceOffline", record.serverKey, recvIp, local, 227, true, kSearchFailed, found, localIp);
        if (result != 0)
            return result;
        if (const auto facade = stub()) {
            PEMO_LOG(0, "***************************************  remove Device key is : %s ", record.deviceKey.c_str());
            // Only a device of the server registered for this address goes.
            facade->removeRemoteDevice_HLHTCallBack(record.deviceKey, found.serverKey);
        }
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "Remote PemoServer [%s] DeviceOffline Payload data decode failed! %s\n%s\n", recvIp.c_str(), e.what(),
                 body.c_str());
        return 225;
    }
}

// Tells the asker whether this server has the device on the card the asker was placed on. The
// answer goes out through that card and carries this server's key, by which the asker looks up the
// answering server in placeRegisteredSender.
int HLHTNotifierTool::decodeReconnectSingleDeviceRequest(const std::string& body, const PemoServerInfo& local,
                                                         const std::string& recvIp)
{
    try {
        DeviceKeyBody record;
        std::string error;
        if (!decodeJsonBody(body, record, error)) {
            PEMO_LOG(3, "protoProcess.decode failed !!! result is : %d. strdata is %s ", 0, body.c_str());
            return 229;
        }
        PemoServerInfo found;
        std::string localIp;
        const int result = placeRegisteredSender("ReconnectSingleDeviceRequest", record.serverKey, recvIp, local, 229, true,
                                                 kSearchFailed, found, localIp);
        if (result != 0)
            return result;
        // A request under this server's own key is dropped unanswered, so the server does not
        // reply to itself.
        if (record.serverKey == local.serverKey) {
            PEMO_LOG(3, "Not Local Server request do nothing. localhost:[%s], remote requesthost:[%s] ",
                     local.serverKey.c_str(), record.serverKey.c_str());
            return 229;
        }
        DeviceDataMap devices;
        if (const auto facade = stub())
            facade->getLocalDevMap_HLHTCallBack(devices, localIp);
        // Status 0 means the device is in the map for this card and -1 that it is not. A stub that
        // is gone leaves the map empty and so also gives -1.
        sendReconnectSingleDeviceResponse(local.serverKey, record.deviceKey, devices.count(record.deviceKey) ? 0 : -1, localIp,
                                          recvIp);
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "Remote PemoServer [%s] ReconnectSingleDeviceRequest Payload data decode failed! %s\n%s\n",
                 recvIp.c_str(), e.what(), body.c_str());
        return 229;
    }
}

// The key in this body is that of the answering server, which must be registered here before its
// status goes on to the UI callback. 231 means an unreadable body or an unknown or refused sender,
// 1 a failed placing.
int HLHTNotifierTool::decodeReconnectSingleDeviceResponse(const std::string& body, const PemoServerInfo& local,
                                                          const std::string& recvIp)
{
    try {
        DeviceOnlineStatusBody record;
        std::string error;
        if (!decodeJsonBody(body, record, error))
            return 231;
        PemoServerInfo found;
        std::string localIp;
        const int result = placeRegisteredSender("ReconnectSingleDeviceResponse", record.serverKey, recvIp, local, 231, true,
                                                 "findLocalIpAddressByRemoteServerInfo failed . result is : %d", found, localIp);
        if (result != 0)
            return result;
        if (const auto facade = stub())
            facade->updateSingleReconnectServerUI_CallBack(record.deviceKey, static_cast<char>(record.deviceOnlineStatus));
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "Remote PemoServer [%s] ReconnectSingleDeviceResponse Payload data decode failed! %s\n%s\n",
                 recvIp.c_str(), e.what(), body.c_str());
        return 229;
    }
}
