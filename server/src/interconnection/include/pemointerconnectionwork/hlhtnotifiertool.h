#pragma once

// HLHTNotifierTool: the interconnection's shared state (port, key, card table, wildcard
// receiver) and its message logic: framing and reading datagrams, handling what other
// servers send on the wildcard and card sockets, and the send operations that tell
// other servers about this server and its devices.

#include "interconnectionbodies.h"
#include "interconnectionenvironment.h"
#include "pemointerconnectionwork_global.h"

#include <boost/asio/ip/udp.hpp>

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class InterConnectionWork_Stub;
class LocalServerInfoSender;
class RemoteServerInfoRecipient;
struct LocalNetCardInfo;

class PEMOINTERCONNECTIONWORK_EXPORT HLHTNotifierTool : public std::enable_shared_from_this<HLHTNotifierTool>
{
public:
    using Endpoint = boost::asio::ip::udp::endpoint;
    using Packet = std::vector<unsigned char>;
    using DeviceDataMap = std::map<std::string, INTER_ST::DevicePortData>;

    enum MessageType : unsigned short {
        kServerOnline = 1,
        kServerOffline = 2,
        kServerSurvive = 3,
        kDeviceOnline = 4,
        kDeviceOffline = 5,
        kDeviceChanged = 6,
        kReconnectRequest = 7,
        kReconnectResponse = 8,
    };
    static constexpr unsigned kChecksumBase = 38477;
    static constexpr std::size_t kHeadLength = 6;
    static constexpr std::size_t kFrameOverhead = 10;

    HLHTNotifierTool(std::weak_ptr<InterConnectionWork_Stub> stub, InterConnectionEnvironment environment);
    ~HLHTNotifierTool();

    // Starts the wildcard receiver (again after an unInit); false when it cannot bind.
    bool init();
    // Stops the receiver, sends the offline datagram on every card, stops the card
    // senders and empties the registry.
    void unInit();
    bool dealLocalNetCardOnline(const LocalNetCardInfo& card);
    bool dealLocalNetCardOffline(const std::string& localIp);
    std::size_t cardCount();

    // Framing (0 or an error code, see the result codes of each operation).
    static int encodePackageHead(Packet& packet, const unsigned short& type);
    static int encodePackageCheckSum(Packet& packet);
    static unsigned calcCheckSum(const Packet& data, const unsigned short& offset, const unsigned short& count);
    int encodePemoServerInfo(std::string& body, const std::string& cardIp);
    int decodePemoServerInfo(const std::string& body, INTER_ST::PemoServerInfo& info);
    int encodeDevice(std::string& body, const INTER_ST::DevicePortData& device);
    int decodeDevice(const std::string& body, INTER_ST::DevicePortData& device);
    int encodePemoServerOnline(Packet& packet, const std::string& cardIp);
    int encodePemoServerOffline(Packet& packet);
    int encodePemoServerSurvive(Packet& packet, const std::string& cardIp);
    int encodeDeviceOnline(Packet& packet, const INTER_ST::DevicePortData& device);
    int encodeDeviceOffline(Packet& packet, const INTER_ST::DevicePortData& device);
    int encodeDeviceChanged(Packet& packet, const INTER_ST::DevicePortData& device);
    int encodeReconnectSingleDeviceRequest(Packet& packet, const std::string& deviceKey);
    int encodeReconnectSingleDeviceResponse(Packet& packet, const std::string& serverKey, const std::string& deviceKey,
                                            const int& deviceOnlineStatus);
    int packagePemoDeviceData(std::string& datagram, const DeviceDataMap& devMap, const UdpDataInfo& udpDataInfo,
                              const em_RemoteServerCmdType& cmdType, const std::string& localIp);
    static bool isValidServerInfo(const INTER_ST::PemoServerInfo& info);

    // Reception: the wildcard path (framed packets and text archives) and the card path.
    void recv_remoteServerData_CallBack_Recv(const std::string& data, const Endpoint& from,
                                             std::weak_ptr<RemoteServerInfoRecipient> recipient);
    void recv_remoteServerData_CallBack(const std::string& data, const Endpoint& from,
                                        std::weak_ptr<LocalServerInfoSender> sender);
    // Checks a framed packet (length, checksum, type) and hands it to its decoder; the
    // decoder's result, 1 for an unknown type, -1 when the datagram was refused.
    int dispatchFramedPacket(const std::string& data, const INTER_ST::PemoServerInfo& localRecord,
                             const std::string& recvIp);

    // Sending.
    bool sendLocalServerOnline(const std::string& cardIp, const std::string& targetIp);
    int sendLocalServerSurvive();
    bool sendLocalServerOffline();
    void sendLocalDeviceChangedInfo(const INTER_ST::DevicePortData& device, const std::string& targetIp);
    void sendLocalChangedDeviceList(const DeviceDataMap& devices);
    void send_reconnectSingleDevice(const std::string& deviceKey, const std::string& targetIp, const int& version);
    int sendReconnectSingleDeviceResponse(const std::string& serverKey, const std::string& deviceKey,
                                          const int& deviceOnlineStatus, const std::string& localIp,
                                          const std::string& targetIp);

    // Framed message handlers.
    int decodePemoServerOnline(const std::string& body, const INTER_ST::PemoServerInfo& localRecord, const std::string& recvIp);
    int decodePemoServerOffline(const std::string& body, const INTER_ST::PemoServerInfo& localRecord, const std::string& recvIp);
    int decodePemoServerSurvive(const std::string& body, const INTER_ST::PemoServerInfo& localRecord, const std::string& recvIp);
    int decodeDeviceOnline(const std::string& body, const INTER_ST::PemoServerInfo& localRecord, const std::string& recvIp);
    int decodeDeviceOffline(const std::string& body, const INTER_ST::PemoServerInfo& localRecord, const std::string& recvIp);
    int decodeDeviceChanged(const std::string& body, const INTER_ST::PemoServerInfo& localRecord, const std::string& recvIp);
    int decodeReconnectSingleDeviceRequest(const std::string& body, const INTER_ST::PemoServerInfo& localRecord,
                                           const std::string& recvIp);
    int decodeReconnectSingleDeviceResponse(const std::string& body, const INTER_ST::PemoServerInfo& localRecord,
                                            const std::string& recvIp);
    int addNewRemoteServerInfo(INTER_ST::PemoServerInfo& remote, const std::string& recvIp,
                               const INTER_ST::PemoServerInfo& localRecord, std::string& localIp);
    int findLocalIpAddressByRemoteServerInfo(const INTER_ST::PemoServerInfo& remote, const std::string& recvIp,
                                             const INTER_ST::PemoServerInfo& localRecord, std::string& localIp);
    static void findLocalIpByGateway(const INTER_ST::LocalNetCardDataInfo& remoteCard,
                                     const std::vector<INTER_ST::LocalNetCardDataInfo>& localCards, std::string& localIp);

    const InterConnectionEnvironment& environment() const { return m_env; }

private:
    std::shared_ptr<InterConnectionWork_Stub> stub() const { return m_pStub.lock(); }
    INTER_ST::PemoServerInfo localRecord(const std::string& cardIp) const;
    // Stamps and registers a remote server unless another source holds its key (a
    // record heard from elsewhere within the expiry time is not taken over).
    bool registerRemote(INTER_ST::PemoServerInfo remote, const std::string& recvIp);
    // True when the server with that key is registered with this source address.
    bool isRegisteredSource(const std::string& serverKey, const std::string& recvIp);
    // Text-archive commands both paths handle alike: the reconnect response, 6 and unknown ones.
    void handleOtherCommand(const PemoDeviceData& d);
    // The answer to a reconnect request: 0 when the card's devices hold the device.
    UdpDataInfo reconnectAnswer(const PemoDeviceData& d, const std::string& cardIp, DeviceDataMap& devices);
    // Types 1 and 3: reads the server record of the body and registers the server.
    int registerAnnouncedServer(const std::string& body, const INTER_ST::PemoServerInfo& local, const std::string& recvIp,
                                std::string& localIp);
    // Types 4 to 8: the registered server a body names, placed on a local card and
    // registered again with a fresh time. 0; notKnown for a server that is not
    // registered (or whose key another source holds); the card search's code, or 1.
    int placeRegisteredSender(const char* message, const std::string& serverKey, const std::string& recvIp,
                              const INTER_ST::PemoServerInfo& local, int notKnown, bool searchFailureIsOne,
                              const char* searchMessage, INTER_ST::PemoServerInfo& found, std::string& localIp);
    std::vector<std::shared_ptr<LocalServerInfoSender>> senders();
    static std::string toText(const Packet& packet) { return std::string(packet.begin(), packet.end()); }

    InterConnectionEnvironment m_env;
    unsigned short m_nPort;
    std::shared_ptr<UdpProtoAnalyze> m_pUdpProtoAnalyze;
    std::weak_ptr<InterConnectionWork_Stub> m_pStub;
    std::string m_strLocalServerKey;
    std::mutex m_mutex;
    std::list<std::shared_ptr<LocalServerInfoSender>> m_localServerInfoSenderList;
    std::shared_ptr<RemoteServerInfoRecipient> m_pRemoteServerInfoRecipient;
};
