/*
 * Announces the local server and its devices through one sender per network card, and turns
 * datagrams from other servers into registry entries and calls on the server core. Messages travel
 * as framed packets or as serialized device lists, told apart by their first two bytes. They
 * arrive through two callbacks, one for the shared receiver and one for the card sockets. m_mutex
 * guards the list of senders and is not recursive, so a method holding it must not call another
 * that takes it. The core is reached through a weak pointer that is locked when needed.
 */
#include "pemointerconnectionwork/hlhtnotifiertool.h"

#include "pemointerconnectionwork/interconnectionwork_stub.h"
#include "pemointerconnectionwork/localserverinfosender.h"
#include "pemointerconnectionwork/remoteserverinfomanager.h"
#include "pemointerconnectionwork/remoteserverinforecipient.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <algorithm>

using INTER_ST::DevicePortData;
using INTER_ST::LocalNetCardDataInfo;
using INTER_ST::PemoServerInfo;

// The parameter is moved into m_env, so m_nPort and m_strLocalServerKey read the member instead.
// Members are initialised in the order of their declaration, so m_env has to stay declared before
// those two. The receiver is left to init, because weak_from_this gives an empty pointer inside a
// constructor.
HLHTNotifierTool::HLHTNotifierTool(std::weak_ptr<InterConnectionWork_Stub> stub, InterConnectionEnvironment environment)
    : m_env(std::move(environment)),
      m_nPort(m_env.port),
      m_pUdpProtoAnalyze(std::make_shared<UdpProtoAnalyze>()),
      m_pStub(std::move(stub)),
      m_strLocalServerKey(m_env.serverKey)
{
}

HLHTNotifierTool::~HLHTNotifierTool()
{
    PEMO_LOG(1, "~HLHTNotifierTool");
}

// Starts the shared receiver once; a further call returns true without doing anything. The member
// is set only after the receiver's own init succeeded, so a failed start can be tried again. The
// object must be owned by a shared_ptr, or the weak pointer given to the receiver is empty.
bool HLHTNotifierTool::init()
{
    if (m_pRemoteServerInfoRecipient)
        return true;
    auto recipient = std::make_shared<RemoteServerInfoRecipient>(weak_from_this(), m_nPort, m_env.policy);
    if (!recipient->init())
        return false;
    m_pRemoteServerInfoRecipient = recipient;
    return true;
}

// The shared receiver is stopped first, then the cards send the offline message and are stopped,
// and the registry is cleared last. Packets on a card socket can still register a server until
// that card's sender is stopped, and an earlier clear would leave such records behind.
void HLHTNotifierTool::unInit()
{
    PEMO_LOG(1, "HLHTNotifierTool::unInit begin...");
    if (m_pRemoteServerInfoRecipient) {
        m_pRemoteServerInfoRecipient->unInit();
        m_pRemoteServerInfoRecipient.reset();
    }
    sendLocalServerOffline();
    m_env.remoteServers().clearAllRemoteServerInfo();
    PEMO_LOG(1, "HLHTNotifierTool::unInit end!");
}

std::size_t HLHTNotifierTool::cardCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_localServerInfoSenderList.size();
}

// Adds a sender for a new card and announces the server on it. The lock is held from the duplicate
// check to the push, so two calls cannot add the same address twice. A duplicate, or a sender that
// fails to start, gives false and leaves the list as it was.
bool HLHTNotifierTool::dealLocalNetCardOnline(const LocalNetCardInfo& card)
{
    PEMO_LOG(1, "has a netcardIp :%s is add...", card.localIP.c_str());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& sender : m_localServerInfoSenderList) {
            if (sender && sender->getLocalIp() == card.localIP) {
                PEMO_LOG(3, "add netcard Ip:%s, but already exist!", card.localIP.c_str());
                return false;
            }
        }
        auto sender = std::make_shared<LocalServerInfoSender>(weak_from_this(), card, m_nPort, m_env.policy,
                                                              m_env.localAddresses);
        if (!sender->init()) {
            sender->unInit();
            return false;
        }
        m_localServerInfoSenderList.push_back(sender);
    }
    // Called after the lock is released, because sendLocalServerOnline takes m_mutex itself.
    sendLocalServerOnline(card.localIP, std::string());
    return true;
}

// Removes a card's sender and has the core drop the remote devices known through that card. An
// address without a sender counts as done and gives true.
bool HLHTNotifierTool::dealLocalNetCardOffline(const std::string& localIp)
{
    PEMO_LOG(1, "has a netcardIp :%s is missing...", localIp.c_str());
    std::shared_ptr<LocalServerInfoSender> taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = std::find_if(m_localServerInfoSenderList.begin(), m_localServerInfoSenderList.end(),
                                     [&](const auto& sender) { return sender && sender->getLocalIp() == localIp; });
        if (it == m_localServerInfoSenderList.end())
            return true;
        // The core is called with m_mutex held, so this callback must not come back into a method
        // that takes it, such as sendLocalServerSurvive.
        if (const auto facade = stub()) {
            facade->removeRemoteServerDevMapByLocalIp_CallBack(localIp);
            PEMO_LOG(1, "will remove RemoteServerDev by localIp :%s !", localIp.c_str());
        }
        taken = *it;
        m_localServerInfoSenderList.erase(it);
    }
    // Stopped outside the lock, so that work still running in the sender can take m_mutex; taken
    // keeps the sender alive after its removal from the list.
    taken->unInit();
    return true;
}

// Returns a copy of the list, so the caller can walk it without the lock and each sender stays
// alive even if its card goes offline meanwhile.
std::vector<std::shared_ptr<LocalServerInfoSender>> HLHTNotifierTool::senders()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_localServerInfoSenderList.begin(), m_localServerInfoSenderList.end()};
}

// Without a localServerInfo function the record comes back as constructed, so callers run
// isValidServerInfo on the result before using it. The receive callbacks pass an empty card
// address, the encoders that of the card they write for.
PemoServerInfo HLHTNotifierTool::localRecord(const std::string& cardIp) const
{
    PemoServerInfo info;
    if (m_env.localServerInfo)
        m_env.localServerInfo(info, cardIp);
    return info;
}

// ---- framing ----

int HLHTNotifierTool::encodePackageHead(Packet& packet, const unsigned short& type)
{
    try {
        // The head is six bytes: two fixed ones that isFramed looks for, the type with its high
        // byte first, and two more fixed ones. A type of 0x0102, for example, goes out as 01 02.
        // Clearing first lets a packet be used again.
        packet.clear();
        packet.push_back(0x97);
        packet.push_back(0x1C);
        packet.push_back(static_cast<unsigned char>(type >> 8));
        packet.push_back(static_cast<unsigned char>(type & 0xFF));
        packet.push_back(0x00);
        packet.push_back(0xDD);
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "broadcast package head encode failed! %s", e.what());
        return 217;
    }
}

// Adds the bytes from offset onwards to kChecksumBase; the unsigned sum wraps on overflow, in the
// same way for sender and receiver. Indexing is unchecked, so offset plus count must not exceed
// the packet's size.
unsigned HLHTNotifierTool::calcCheckSum(const Packet& data, const unsigned short& offset, const unsigned short& count)
{
    unsigned sum = kChecksumBase;
    for (unsigned i = 0; i < count; ++i)
        sum += data[offset + i];
    return sum;
}

// Only the body is summed, before the four checksum bytes are appended, since they must not count
// themselves. They go out with the highest byte first, the order dispatchFramedPacket reads: a sum
// of 0x00012345 becomes 00 01 23 45. A packet without a body gets no checksum and returns
// kChecksumBase.
int HLHTNotifierTool::encodePackageCheckSum(Packet& packet)
{
    if (packet.size() <= kHeadLength)
        return static_cast<int>(kChecksumBase);
    const unsigned sum =
        calcCheckSum(packet, static_cast<unsigned short>(kHeadLength), static_cast<unsigned short>(packet.size() - kHeadLength));
    for (int shift = 24; shift >= 0; shift -= 8)
        packet.push_back(static_cast<unsigned char>((sum >> shift) & 0xFF));
    return 0;
}

// What the local record must hold before it is sent or used for matching. A card needs an address
// and a mask but not a gateway. The separate test for an empty card list is needed because all_of
// is true for an empty range.
bool HLHTNotifierTool::isValidServerInfo(const PemoServerInfo& info)
{
    if (info.externalServerVersion.empty() || info.ipAddresses.empty() || info.hostName.empty() || info.serverKey.empty()
        || info.netCards.empty())
        return false;
    return std::all_of(info.netCards.begin(), info.netCards.end(), [](const LocalNetCardDataInfo& card) {
        return !card.localIP.empty() && !card.localIPMask.empty();
    });
}

// Builds the body of online and survive messages: the local record for the card plus the keys of
// the devices on it, leaving out devices without a key. 59 stands for an incomplete local record
// and 220 for an exception while encoding.
int HLHTNotifierTool::encodePemoServerInfo(std::string& body, const std::string& cardIp)
{
    PemoServerInfo info = localRecord(cardIp);
    if (!isValidServerInfo(info)) {
        PEMO_LOG(3, "get pemoserver info error! %s", info.toString().c_str());
        return 59;
    }
    try {
        DeviceDataMap devices;
        if (const auto facade = stub())
            facade->getLocalDevMap_HLHTCallBack(devices, cardIp);
        for (const auto& entry : devices)
            if (!entry.second.deviceKey.empty())
                info.deviceKeys.push_back(entry.second.deviceKey);
        encodeJsonBody(info, body);
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "broadcast payload data encode failed! %s", e.what());
        return 220;
    }
}

namespace {

// A JSON body read; false with the reader's error (or the exception's text).
template <class Record>
bool readJsonBody(const std::string& body, Record& record, std::string& error)
{
    try {
        return decodeJsonBody(body, record, error);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

} // namespace

// Both ways of failing, a reader that returns false and one that throws a standard exception, end
// up as 219 here; decodeDevice does the same with 221.
int HLHTNotifierTool::decodePemoServerInfo(const std::string& body, PemoServerInfo& info)
{
    std::string error;
    if (readJsonBody(body, info, error))
        return 0;
    PEMO_LOG(3, "Decode PemoServer info failed! %s\n%s\n", body.c_str(), error.c_str());
    return 219;
}

int HLHTNotifierTool::encodeDevice(std::string& body, const DevicePortData& device)
{
    try {
        encodeJsonBody(device, body);
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "broadcast payload data encode failed! %s", e.what());
        return 222;
    }
}

int HLHTNotifierTool::decodeDevice(const std::string& body, DevicePortData& device)
{
    std::string error;
    if (readJsonBody(body, device, error))
        return 0;
    PEMO_LOG(3, "Decode Device info failed! %s", error.c_str());
    return 221;
}

namespace {

// Common path of the framed encoders: head, then body, then finish, stopping at the first nonzero
// code. After a failure the packet may hold just the head, so callers must test the result before
// sending. bodyMessage is a format with one integer for the code; null is passed where the body
// encoder logs its own failure.
template <class Encode>
int framed(HLHTNotifierTool::Packet& packet, unsigned short type, const char* bodyMessage, Encode encodeBody,
           int (*finish)(HLHTNotifierTool::Packet&, const std::string&))
{
    int result = HLHTNotifierTool::encodePackageHead(packet, type);
    if (result != 0) {
        PEMO_LOG(3, "encodePackageHead failed !!! result is : %d.", result);
        return result;
    }
    std::string body;
    result = encodeBody(body);
    if (result != 0) {
        if (bodyMessage)
            PEMO_LOG(3, bodyMessage, result);
        return result;
    }
    return finish(packet, body);
}

int appendBody(HLHTNotifierTool::Packet& packet, const std::string& body)
{
    packet.insert(packet.end(), body.begin(), body.end());
    return HLHTNotifierTool::encodePackageCheckSum(packet);
}

template <class Record>
int smallBody(std::string& body, const Record& record, int failure, const char* message)
{
    try {
        encodeJsonBody(record, body);
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, message, e.what());
        return failure;
    }
}

} // namespace

int HLHTNotifierTool::encodePemoServerOnline(Packet& packet, const std::string& cardIp)
{
    return framed(packet, kServerOnline, "encodePemoServerInfo failed !!! result is : %d.",
                  [&](std::string& body) { return encodePemoServerInfo(body, cardIp); }, appendBody);
}

int HLHTNotifierTool::encodePemoServerSurvive(Packet& packet, const std::string& cardIp)
{
    return framed(packet, kServerSurvive, "encodePemoServerInfo failed !!! result is : %d.",
                  [&](std::string& body) {
                      const int result = encodePemoServerInfo(body, cardIp);
                      PEMO_LOG(1, "PemoServerInfo data: %s", body.c_str());
                      return result;
                  },
                  appendBody);
}

// Carries the server key alone, so it can be encoded at shutdown even when the full local record
// would fail isValidServerInfo.
int HLHTNotifierTool::encodePemoServerOffline(Packet& packet)
{
    ServerKeyBody record{m_strLocalServerKey};
    return framed(packet, kServerOffline, nullptr,
                  [&](std::string& body) { return smallBody(body, record, 224, "broadcast payload data encode failed! %s"); },
                  appendBody);
}

int HLHTNotifierTool::encodeDeviceOnline(Packet& packet, const DevicePortData& device)
{
    return framed(packet, kDeviceOnline, "encodeDevice failed !!! result is : %d.",
                  [&](std::string& body) { return encodeDevice(body, device); }, appendBody);
}

int HLHTNotifierTool::encodeDeviceChanged(Packet& packet, const DevicePortData& device)
{
    return framed(packet, kDeviceChanged, "encodeDevice failed !!! result is : %d.",
                  [&](std::string& body) { return encodeDevice(body, device); }, appendBody);
}

// A removal needs just the two keys. The owner's key is taken from the device, not from
// m_strLocalServerKey, so the caller must have set it.
int HLHTNotifierTool::encodeDeviceOffline(Packet& packet, const DevicePortData& device)
{
    DeviceKeyBody record{device.serverKey, device.deviceKey};
    return framed(packet, kDeviceOffline, nullptr,
                  [&](std::string& body) { return smallBody(body, record, 224, "broadcast payload data encode failed! %s"); },
                  appendBody);
}

int HLHTNotifierTool::encodeReconnectSingleDeviceRequest(Packet& packet, const std::string& deviceKey)
{
    DeviceKeyBody record{m_strLocalServerKey, deviceKey};
    return framed(packet, kReconnectRequest, nullptr,
                  [&](std::string& body) {
                      return smallBody(body, record, 230, "Encode ReconnectSingleDeviceRequest package failed! %s");
                  },
                  appendBody);
}

int HLHTNotifierTool::encodeReconnectSingleDeviceResponse(Packet& packet, const std::string& serverKey,
                                                          const std::string& deviceKey, const int& deviceOnlineStatus)
{
    DeviceOnlineStatusBody record{serverKey, deviceKey, deviceOnlineStatus};
    return framed(packet, kReconnectResponse, nullptr,
                  [&](std::string& body) {
                      return smallBody(body, record, 232, "Encode ReconnectSingleDeviceResponse package failed! %s");
                  },
                  appendBody);
}

// Builds the unframed form: the local record for the card, the devices, the request data and the
// command in one serialized datagram. An incomplete local record gives 59 and leaves datagram
// untouched; otherwise the serializer's own code is returned, which callers take as success when
// it is 0.
int HLHTNotifierTool::packagePemoDeviceData(std::string& datagram, const DeviceDataMap& devMap,
                                            const UdpDataInfo& udpDataInfo, const em_RemoteServerCmdType& cmdType,
                                            const std::string& localIp)
{
    PemoDeviceData data;
    data.m_serverInfo = localRecord(localIp);
    if (!isValidServerInfo(data.m_serverInfo)) {
        PEMO_LOG(3, "get pemoserver info error! %s", data.m_serverInfo.toString().c_str());
        return 59;
    }
    data.m_devMap = devMap;
    data.m_udpDataInfo = udpDataInfo;
    data.m_remoteServerCmdType = cmdType;
    return m_pUdpProtoAnalyze->serialize_DeviceListData(data, datagram);
}

// ---- reception ----

int HLHTNotifierTool::dispatchFramedPacket(const std::string& data, const PemoServerInfo& local, const std::string& recvIp)
{
    // Copied into unsigned bytes so that the sums and shifts below do not meet negative chars.
    const Packet bytes(data.begin(), data.end());
    const std::size_t len = bytes.size();
    // Besides refusing frames without a body, this keeps the subtraction of kFrameOverhead below
    // from wrapping.
    if (len <= kFrameOverhead) {
        PEMO_LOG(3, "Receive remote server [%s]'s broadcast data is small [%d]!", recvIp.c_str(), static_cast<int>(len));
        return -1;
    }
    // kFrameOverhead has to equal kHeadLength plus the four checksum bytes. With the six bytes of
    // encodePackageHead and a body of 40, len is 50, the body lies at 6 to 45 and the checksum at
    // 46 to 49. The casts to unsigned short hold because a UDP payload is shorter than 65536
    // bytes.
    const unsigned computed =
        calcCheckSum(bytes, static_cast<unsigned short>(kHeadLength), static_cast<unsigned short>(len - kFrameOverhead));
    const unsigned received = (unsigned(bytes[len - 4]) << 24) | (unsigned(bytes[len - 3]) << 16)
        | (unsigned(bytes[len - 2]) << 8) | unsigned(bytes[len - 1]);
    if (computed != received) {
        PEMO_LOG(3, "Receive remote server [%s]'s broadcast data checksum failed! Received [%d] but cal [%d]!", recvIp.c_str(),
                 static_cast<int>(received), static_cast<int>(computed));
        return -1;
    }
    const std::string body(data.begin() + kHeadLength, data.end() - 4);
    const unsigned type = (unsigned(bytes[2]) << 8) | unsigned(bytes[3]);
    // 1 stays as the result for an unknown type, while a frame refused above gives -1 and a
    // handler returns 0 on success.
    int result = 1;
    switch (type) {
    case kServerOnline: result = decodePemoServerOnline(body, local, recvIp); break;
    case kServerOffline: result = decodePemoServerOffline(body, local, recvIp); break;
    case kServerSurvive: result = decodePemoServerSurvive(body, local, recvIp); break;
    case kDeviceOnline: result = decodeDeviceOnline(body, local, recvIp); break;
    case kDeviceOffline: result = decodeDeviceOffline(body, local, recvIp); break;
    case kDeviceChanged: result = decodeDeviceChanged(body, local, recvIp); break;
    case kReconnectRequest: result = decodeReconnectSingleDeviceRequest(body, local, recvIp); break;
    case kReconnectResponse: result = decodeReconnectSingleDeviceResponse(body, local, recvIp); break;
    default:
        PEMO_LOG(3, "Receive remote server [%s]'s broadcast Command [%d] is failed!", recvIp.c_str(), static_cast<int>(type));
        break;
    }
    PEMO_LOG(1, "*** Receive remote server [%s]'s broadcast Command is [%d] , command result is %d ,payload data is\n%s\n ",
             recvIp.c_str(), static_cast<int>(type), result, body.c_str());
    return result;
}

namespace {

// The size is tested first, so data of one byte or none is not indexed. The casts matter where
// char is signed: 0x97 would otherwise compare as a negative number.
bool isFramed(const std::string& data)
{
    return data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0x97 && static_cast<unsigned char>(data[1]) == 0x1C;
}

std::string endpointText(const boost::asio::ip::udp::endpoint& ep)
{
    return ep.address().to_string() + "," + std::to_string(ep.port());
}

} // namespace

// Handles datagrams from the shared receiver, where the matching local card is not given and has
// to be worked out from the gateways. Framed packets go to dispatchFramedPacket. For the rest the
// order is: decode the device list, match a card, ping, register, and only then act on the
// command. A step that fails drops the datagram without an answer.
void HLHTNotifierTool::recv_remoteServerData_CallBack_Recv(const std::string& data, const Endpoint& from,
                                                           std::weak_ptr<RemoteServerInfoRecipient> recipient)
{
    const std::string recvIp = from.address().to_string();
    const PemoServerInfo local = localRecord(std::string());
    if (!isValidServerInfo(local)) {
        PEMO_LOG(3, "getLocalPCInfo error! revIP:%s\n", recvIp.c_str());
        return;
    }
    // A broadcast can reach the host that sent it; without this check the server could register
    // itself and answer its own messages.
    if (std::find(local.ipAddresses.begin(), local.ipAddresses.end(), recvIp) != local.ipAddresses.end()) {
        PEMO_LOG(2, "listen recv self 's udp data, revIP:%s\n", recvIp.c_str());
        return;
    }
    if (!stub()) {
        PEMO_LOG(3, "m_pStub is nullptr !, remoteNetCardIp:%s,data:%s", recvIp.c_str(), data.c_str());
        return;
    }
    if (data.size() <= kFrameOverhead) {
        PEMO_LOG(3, "Receive remote server [%s]'s broadcast data is small [%d]!", recvIp.c_str(),
                 static_cast<int>(data.size()));
        return;
    }
    if (isFramed(data)) {
        dispatchFramedPacket(data, local, recvIp);
        return;
    }
    PEMO_LOG(1, "1.recvIp:%s, nRecvPort:%u, recvData:%s\n", recvIp.c_str(), static_cast<unsigned>(from.port()),
             data.c_str());
    if (!recipient.lock()) {
        PEMO_LOG(3, "pRemoteServerInfoRecipient is nullptr !, strRemoteNetCardIp:%s", recvIp.c_str());
        return;
    }
    PemoDeviceData d;
    if (m_pUdpProtoAnalyze->unserialize_DeviceListData(data, d) != 0) {
        PEMO_LOG(3, "unserialize_DeviceListData error!");
        return;
    }
    PEMO_LOG(0, "2.listen recv.serverInfo:%s", d.m_serverInfo.toString().c_str());
    if (d.m_serverInfo.netCards.empty()) {
        PEMO_LOG(3, "m_netCardDataInfoVec.m_netCardDataInfoVec is empty!");
        return;
    }
    // A copy of the first card, the only one used for matching in this form. A gateway worked out
    // below from address and mask therefore serves the matching alone and does not enter the
    // record that is registered.
    LocalNetCardDataInfo remoteCard = d.m_serverInfo.netCards.front();
    if (remoteCard.localIPGateway.empty()) {
        PEMO_LOG(2, "netCardInfo.m_lcoalIPGateway is empty!");
        remoteCard.localIPGateway = PEMO_TOOLS::getGatewayIP(remoteCard.localIP, remoteCard.localIPMask);
    }
    std::string localIp;
    findLocalIpByGateway(remoteCard, local.netCards, localIp);
    if (localIp.empty()) {
        PEMO_LOG(3, "getEnpointIp error ,get localIp is empty!-remoteIp:[%s]", recvIp.c_str());
        return;
    }
    PEMO_LOG(0, "localserverkey:[%s] -remoteIp:[%s]-localIp[%s] !", m_strLocalServerKey.c_str(), recvIp.c_str(),
             localIp.c_str());
    // The source address is pinged, never an address the datagram names.
    if (!m_env.ping || !m_env.ping(recvIp)) {
        PEMO_LOG(3, "udp ok! but tcp not ok!,localIp:%s,remoteLocalIP:%s", localIp.c_str(), remoteCard.localIP.c_str());
        return;
    }
    // Has to come before the switch: a sender using a key that another address still holds is
    // refused here, so it reaches none of the cases that add or remove devices under that key.
    if (!registerRemote(d.m_serverInfo, recvIp))
        return;
    const std::string& remoteKey = d.m_serverInfo.serverKey;
    // The receiver is locked for the send alone; if it has gone, 0 is reported as sent. The
    // explicit type keeps both returns alike, as the deduced return type of a lambda requires.
    const auto answer = [&](const std::string& datagram) {
        if (const auto receiver = recipient.lock())
            return receiver->sendData(datagram, from);
        return std::uint64_t(0);
    };
    switch (d.m_remoteServerCmdType) {
    case server_onLine: {
        PEMO_LOG(1, "recv server_onLine msg\n");
        DeviceDataMap devices;
        if (const auto facade = stub())
            facade->getLocalDevMap_HLHTCallBack(devices, localIp);
        if (devices.empty()) {
            PEMO_LOG(0, "localserver:[%s] has no device ,not will send device data 's response!", m_strLocalServerKey.c_str());
            break;
        }
        std::string datagram;
        if (packagePemoDeviceData(datagram, devices, UdpDataInfo(), server_updateData, localIp) != 0) {
            PEMO_LOG(3, "packagePemoDeviceData error ,strRemoteIp:%s!", recvIp.c_str());
            break;
        }
        const std::uint64_t sent = answer(datagram);
        PEMO_LOG(0, "reponse strRecvIp=%s, data= %s, dataLen =%d, nSend =%d", endpointText(from).c_str(), datagram.c_str(),
                 static_cast<int>(datagram.size()), static_cast<int>(sent));
        break;
    }
    case server_offLine:
        PEMO_LOG(1, "recv server_offLine msg\n");
        if (const auto facade = stub())
            facade->removeRemoteServerDevMapByServerKey_CallBack(remoteKey);
        else
            PEMO_LOG(3, "m_pStub is nullptr!!!");
        break;
    case server_updateData: {
        PEMO_LOG(1, "recv server_updateData msg\n");
        const auto facade = stub();
        if (!facade) {
            PEMO_LOG(3, "m_pStub is nullptr!!!");
            break;
        }
        for (auto& entry : d.m_devMap)
            entry.second.serverKey = remoteKey;
        facade->updatePemoServerCoreDevMap_CallBack(d.m_devMap, localIp, recvIp);
        break;
    }
    case server_singlePortReconnectRequest: {
        PEMO_LOG(1, "recv server_singlePortReconnectRequest msg\n");
        // The key is compared as well, because the address check above knows only the addresses
        // listed in the local record.
        if (remoteKey == local.serverKey) {
            PEMO_LOG(3, "not localserver request do nothing. localhost:[%s], remote requesthost:[%s] ",
                     local.serverKey.c_str(), remoteKey.c_str());
            break;
        }
        DeviceDataMap devices;
        const UdpDataInfo reply = reconnectAnswer(d, localIp, devices);
        std::string datagram;
        const int result = packagePemoDeviceData(datagram, devices, reply, server_singlePortReconnectResponse, localIp);
        if (result != 0) {
            PEMO_LOG(3, "packagePemoDeviceData error! result is : %d", result);
            break;
        }
        const std::uint64_t sent = answer(datagram);
        PEMO_LOG(0, "server_singlePortReconnect send strRemoteNetCardIp=%s, data= %s, dataLen =%d, nSend =%d",
                 endpointText(from).c_str(), datagram.c_str(), static_cast<int>(datagram.size()), static_cast<int>(sent));
        break;
    }
    default:
        handleOtherCommand(d);
        break;
    }
}

// Handles datagrams that reached one card's own socket. The card's address is known, so the
// unframed form needs neither gateway matching nor a ping. Messages under this server's own key
// are recognised by that key, not by source address, and are skipped in the online, offline,
// update and reconnect request cases.
void HLHTNotifierTool::recv_remoteServerData_CallBack(const std::string& data, const Endpoint& from,
                                                      std::weak_ptr<LocalServerInfoSender> sender)
{
    const std::string recvIp = from.address().to_string();
    if (!stub()) {
        PEMO_LOG(3, "m_pStub is nullptr !, recvIp:%s", recvIp.c_str());
        return;
    }
    // The strong pointer is kept for the whole call, so the card's sender cannot be destroyed
    // while answers are added to it.
    const std::shared_ptr<LocalServerInfoSender> card = sender.lock();
    if (!card) {
        PEMO_LOG(3, "pLocalServerInfoSender is nullptr !, recvIp:%s", recvIp.c_str());
        return;
    }
    const std::string cardIp = card->getLocalIp();
    // Framed packets sent to this card's address (reconnect requests and answers) are
    // handled as on the wildcard socket.
    if (isFramed(data)) {
        const PemoServerInfo local = localRecord(std::string());
        if (!isValidServerInfo(local)) {
            PEMO_LOG(3, "getLocalPCInfo error! revIP:%s\n", recvIp.c_str());
            return;
        }
        dispatchFramedPacket(data, local, recvIp);
        return;
    }
    if (data.size() <= kFrameOverhead) {
        PEMO_LOG(3, "Receive remote server [%s]'s broadcast data is small [%d]!", recvIp.c_str(),
                 static_cast<int>(data.size()));
        return;
    }
    PemoDeviceData d;
    if (m_pUdpProtoAnalyze->unserialize_DeviceListData(data, d) != 0) {
        PEMO_LOG(3, "unserialize_DeviceListData error!");
        return;
    }
    PEMO_LOG(0, "recv remoteServerData,data:%s", d.toString().c_str());
    PEMO_LOG(0, "recv serverInfo:%s", d.m_serverInfo.toString().c_str());
    if (!registerRemote(d.m_serverInfo, recvIp))
        return;
    const std::string& remoteKey = d.m_serverInfo.serverKey;
    const bool own = remoteKey == m_strLocalServerKey;
    if (own)
        PEMO_LOG(2, "is not a localserver request ,localhost:[%s], remote requesthost:[%s] ", m_strLocalServerKey.c_str(),
                 remoteKey.c_str());
    switch (d.m_remoteServerCmdType) {
    case server_onLine: {
        PEMO_LOG(1, "recv server_onLine msg");
        if (own)
            break;
        DeviceDataMap devices;
        if (const auto facade = stub())
            facade->getLocalDevMap_HLHTCallBack(devices, cardIp);
        if (devices.empty()) {
            PEMO_LOG(0, "localserver:[%s] has no device ,not will send device data 's response!", m_strLocalServerKey.c_str());
            break;
        }
        std::string datagram;
        if (packagePemoDeviceData(datagram, devices, UdpDataInfo(), server_updateData, cardIp) != 0) {
            PEMO_LOG(3, "server_updateData, packagePemoDeviceData error!,localserver:[%s]", m_strLocalServerKey.c_str());
            break;
        }
        card->addSendList(datagram, from);
        PEMO_LOG(0, "response data= %s, dataLen =%d ", datagram.c_str(), static_cast<int>(datagram.size()));
        break;
    }
    case server_offLine:
        PEMO_LOG(1, "recv server_offLine msg");
        if (!own)
            if (const auto facade = stub())
                facade->removeRemoteServerDevMapByServerKey_CallBack(remoteKey);
        break;
    case server_updateData:
        PEMO_LOG(1, "recv server_updateData msg");
        if (!own) {
            if (const auto facade = stub()) {
                // The records name their owner, so that the server's going removes them.
                for (auto& entry : d.m_devMap)
                    entry.second.serverKey = remoteKey;
                std::string localIp = cardIp;
                facade->updatePemoServerCoreDevMap_CallBack(d.m_devMap, localIp, recvIp);
            }
        }
        break;
    case server_singlePortReconnectRequest: {
        PEMO_LOG(1, "recv server_singlePortReconnectRequest msg");
        if (own)
            break;
        // Filled by reconnectAnswer to look the key up; the reply carries the result without the
        // devices.
        DeviceDataMap devices;
        const UdpDataInfo reply = reconnectAnswer(d, cardIp, devices);
        std::string datagram;
        if (packagePemoDeviceData(datagram, DeviceDataMap(), reply, server_singlePortReconnectResponse, cardIp) != 0) {
            PEMO_LOG(3, "packagePemoDeviceData error!");
            break;
        }
        card->addSendList(datagram, from);
        PEMO_LOG(0, "server_singlePortReconnect send data= %s, dataLen =%d", datagram.c_str(),
                 static_cast<int>(datagram.size()));
        break;
    }
    default:
        handleOtherCommand(d);
        break;
    }
}

// Commands that both receive callbacks treat alike. Command 6 is accepted without any action, so
// it is not logged as unknown.
void HLHTNotifierTool::handleOtherCommand(const PemoDeviceData& d)
{
    switch (d.m_remoteServerCmdType) {
    case server_singlePortReconnectResponse:
        PEMO_LOG(1, "recv server_singlePortReconnectResponse msg");
        if (const auto facade = stub())
            facade->updateSingleReconnectServerUI_CallBack(d.m_udpDataInfo.deviceKey,
                                                           static_cast<char>(d.m_udpDataInfo.requestResultType));
        break;
    case 6:
        break;
    default:
        PEMO_LOG(3, "recv a unknown_remoteServerCmdType :%d!", d.m_remoteServerCmdType);
        break;
    }
}

// Looks for the requested device among those of the card and hands the map back through devices.
// When the device is missing, or the stub is gone, requestResultType keeps the value UdpDataInfo
// starts with.
UdpDataInfo HLHTNotifierTool::reconnectAnswer(const PemoDeviceData& d, const std::string& cardIp, DeviceDataMap& devices)
{
    UdpDataInfo reply;
    reply.deviceKey = d.m_udpDataInfo.deviceKey;
    if (const auto facade = stub())
        facade->getLocalDevMap_HLHTCallBack(devices, cardIp);
    if (devices.count(reply.deviceKey))
        reply.requestResultType = 0;
    return reply;
}

// Enters or renews a server and stamps nReserved with the local time, which the timeout check
// reads later. A key held by a different address is refused while that record is fresh. With an
// expiry of 30000 ms and the holder last heard at 100000, a claim from elsewhere is refused at
// 130000 and accepted at 130001. A server that changes its address is therefore turned away until
// its old record has aged or been removed.
bool HLHTNotifierTool::registerRemote(PemoServerInfo remote, const std::string& recvIp)
{
    RemoteServerInfoManager& registry = m_env.remoteServers();
    const std::uint64_t now = m_env.clock ? m_env.clock() : PEMO_TOOLS::getCurMillisecond();
    PemoServerInfo known;
    if (registry.findRemoteServerinfo(remote.serverKey, known) && known.strLocalIp != recvIp
        && now - known.nReserved <= m_env.expiryIntervalMs()) {
        PEMO_LOG(3, "Remote PemoServer [%s] claims the key [%s] of the server at [%s], refused!", recvIp.c_str(),
                 remote.serverKey.c_str(), known.strLocalIp.c_str());
        return false;
    }
    remote.nReserved = now;
    registry.addNewRemoteServerInfo(remote, recvIp);
    return true;
}

// True only if the key is registered and its address equals the source. Unlike registerRemote it
// changes no record, and an aged record does not open the key to another address.
bool HLHTNotifierTool::isRegisteredSource(const std::string& serverKey, const std::string& recvIp)
{
    PemoServerInfo known;
    return m_env.remoteServers().findRemoteServerinfo(serverKey, known) && known.strLocalIp == recvIp;
}

// ---- sending ----

bool HLHTNotifierTool::sendLocalServerOnline(const std::string& cardIp, const std::string& targetIp)
{
    Packet packet;
    // Encoded before the lock is taken, as encoding calls the core. One packet, made for cardIp,
    // serves each sender it goes to; an empty cardIp selects all cards.
    const int result = encodePemoServerOnline(packet, cardIp);
    if (result != 0) {
        PEMO_LOG(3, "encodePemoServerOnline failed !!! result is : %d, strLocalIpAddr is %s.", result, cardIp.c_str());
        return false;
    }
    const std::string datagram = toText(packet);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& sender : m_localServerInfoSenderList)
        if (sender && (cardIp.empty() || sender->getLocalIp() == cardIp))
            sender->addSendListToIp(datagram, targetIp);
    return true;
}

// Each card gets a packet of its own, because the record and the device keys are fetched for that
// card. A card whose encoding fails is skipped and the result is still 0. The core is called here
// with m_mutex held, so its callback must not send through this object.
int HLHTNotifierTool::sendLocalServerSurvive()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& sender : m_localServerInfoSenderList) {
        if (!sender)
            continue;
        Packet packet;
        if (encodePemoServerSurvive(packet, sender->getLocalIp()) == 0)
            sender->addSendListBroadcast(toText(packet));
    }
    return 0;
}

// Queues the offline message on the cards and then stops the senders, even when the packet could
// not be encoded; the return value tells just whether it could. Afterwards the list is empty, so
// later sends reach no card until one is added again.
bool HLHTNotifierTool::sendLocalServerOffline()
{
    Packet packet;
    const int result = encodePemoServerOffline(packet);
    if (result != 0)
        PEMO_LOG(3, "encodePemoServerOffline failed !!! result is : %d.", result);
    std::list<std::shared_ptr<LocalServerInfoSender>> taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping the list out lets unInit run without the lock, while other calls can no longer
        // find these senders.
        taken.swap(m_localServerInfoSenderList);
        for (const auto& sender : taken)
            if (sender && result == 0)
                sender->addSendListBroadcast(toText(packet));
    }
    for (const auto& sender : taken)
        if (sender)
            sender->unInit();
    return result == 0;
}

// The change type picks the message: 0 online, 1 offline, 2 changed; any other value sends
// nothing. The packet is encoded once and goes only to cards named in the device's cascadeDatas,
// so a device with no such entries is not announced at all.
void HLHTNotifierTool::sendLocalDeviceChangedInfo(const DevicePortData& device, const std::string& targetIp)
{
    Packet packet;
    int result = 0;
    switch (device.devChangeType) {
    case 0: result = encodeDeviceOnline(packet, device); break;
    case 1: result = encodeDeviceOffline(packet, device); break;
    case 2: result = encodeDeviceChanged(packet, device); break;
    default: PEMO_LOG(3, "Unknown DeviceChangeType %d", device.devChangeType); return;
    }
    if (result != 0) {
        PEMO_LOG(3, "encodeDevice failed.devicePortData.devChangeType:%d, Ret: %d", device.devChangeType, result);
        return;
    }
    const std::string datagram = toText(packet);
    PEMO_LOG_HEX(0, datagram);
    PEMO_LOG(1, "sendLocalDeviceChangedInfo .devChangeType:%d,", device.devChangeType);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& sender : m_localServerInfoSenderList) {
        if (!sender) {
            PEMO_LOG(3, "LocalServerInfoSenderPtr is nullptr!");
            continue;
        }
        const std::string cardIp = sender->getLocalIp();
        const bool reached = std::any_of(device.cascadeDatas.begin(), device.cascadeDatas.end(),
                                         [&](const INTER_ST::CascadeData& c) { return c.lanAdditional.localNetCardIp == cardIp; });
        if (reached)
            sender->addSendListToIp(datagram, targetIp);
    }
}

// Takes the lock anew for each device through sendLocalDeviceChangedInfo, so it must be called
// without holding it. The devChangeType of each device decides which message goes out.
void HLHTNotifierTool::sendLocalChangedDeviceList(const DeviceDataMap& devices)
{
    for (const auto& entry : devices)
        sendLocalDeviceChangedInfo(entry.second, std::string());
}

// Sends the request through each card in turn. version picks the form: 200 and above get the
// framed packet, 199 and below the serialized one, whose local record is made for the card. A card
// whose encoding fails is passed over without stopping the others.
void HLHTNotifierTool::send_reconnectSingleDevice(const std::string& deviceKey, const std::string& targetIp,
                                                  const int& version)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& sender : m_localServerInfoSenderList) {
        if (!sender)
            continue;
        if (version >= 200) {
            Packet packet;
            if (encodeReconnectSingleDeviceRequest(packet, deviceKey) == 0)
                sender->addSendListToIp(toText(packet), targetIp);
            continue;
        }
        UdpDataInfo request;
        request.deviceKey = deviceKey;
        std::string datagram;
        if (packagePemoDeviceData(datagram, DeviceDataMap(), request, server_singlePortReconnectRequest,
                                  sender->getLocalIp())
            != 0)
            continue;
        PEMO_LOG(0, "server_singlePortReconnect data= %s, dataLen =%d, strLocalIp=%s ", datagram.c_str(),
                 static_cast<int>(datagram.size()), sender->getLocalIp().c_str());
        sender->addSendListToIp(datagram, targetIp);
    }
}

// An encoding failure is reported as 232, whatever code the encoder gave. 0 means the packet was
// encoded, not that it went out: with no sender on localIp nothing is sent and 0 still comes back.
// An empty localIp selects all cards.
int HLHTNotifierTool::sendReconnectSingleDeviceResponse(const std::string& serverKey, const std::string& deviceKey,
                                                        const int& deviceOnlineStatus, const std::string& localIp,
                                                        const std::string& targetIp)
{
    Packet packet;
    const int result = encodeReconnectSingleDeviceResponse(packet, serverKey, deviceKey, deviceOnlineStatus);
    if (result != 0) {
        PEMO_LOG(3, "encodeReconnectSingleDeviceResponse failed . result is : %d", result);
        return 232;
    }
    const std::string datagram = toText(packet);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& sender : m_localServerInfoSenderList)
        if (sender && (localIp.empty() || sender->getLocalIp() == localIp))
            sender->addSendListToIp(datagram, targetIp);
    return 0;
}
