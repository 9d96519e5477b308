#pragma once

// LocalServerInfoSender: the interconnection's UDP endpoint on one local card. A socket
// bound to (card address, port) sends what the notifier queues, from a send thread, to
// the card's subnet broadcast or to one peer, and a receive thread hands every datagram
// that does not come from this computer (and passes the peer policy) to the notifier.

#include "pemointerconnectionwork_global.h"
#include "udpchannel.h"

#include <pemocommontoolsinterface/localnetcardinfo.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class HLHTNotifierTool;
class PeerPolicy;

class PEMOINTERCONNECTIONWORK_EXPORT LocalServerInfoSender : public std::enable_shared_from_this<LocalServerInfoSender>
{
public:
    using Endpoint = boost::asio::ip::udp::endpoint;
    static constexpr int kDrainSleeps = 200;
    static constexpr int kDrainSleepMs = 5;
    static constexpr int kReceiveWaitMs = 200;

    LocalServerInfoSender(std::weak_ptr<HLHTNotifierTool> notifier, const LocalNetCardInfo& card, int port,
                          std::shared_ptr<const PeerPolicy> policy = nullptr,
                          std::function<std::vector<std::string>()> localAddresses = nullptr);
    ~LocalServerInfoSender();

    bool init();
    void unInit();

    void addSendList(const std::string& data, const Endpoint& to);
    void addSendListBroadcast(const std::string& data);
    // Empty ip: the subnet broadcast; an ip that is not dotted IPv4 throws.
    void addSendListToIp(const std::string& data, const std::string& ip);
    std::string getLocalIp() const { return m_localNetCardInfo.localIP; }
    Endpoint broadcastEndpoint() const { return m_broadcastEndpoint; }
    // Send thread only: 0 sent whole, 1 no socket, 51 re-open failed, 54 short or failed.
    int sendData(const std::string& data, const Endpoint& to);

    // The subnet broadcast of a card: address OR NOT mask; false for unparsable text.
    static bool broadcastAddress(const std::string& address, const std::string& mask, std::string& broadcast);

private:
    bool openSocket();
    void startReceiver();
    void stopReceiver();
    void sendUDPDataThreadFunc();
    void recvDataThreadFunc();
    std::string cardText() const;

    std::weak_ptr<HLHTNotifierTool> m_pHLHTNotifierTool;
    LocalNetCardInfo m_localNetCardInfo;
    int m_nPort;
    std::shared_ptr<const PeerPolicy> m_policy;
    std::function<std::vector<std::string>()> m_localAddresses;
    std::shared_ptr<UdpChannel> m_pSendDevDataUdpSocket;
    std::mutex m_socketMutex;
    std::list<std::pair<std::string, Endpoint>> m_sendList;
    std::mutex m_sendMutex;
    std::condition_variable m_sendcondition;
    std::atomic<bool> m_bStopSend{false};
    std::atomic<bool> m_bStopRecv{false};
    std::atomic<bool> m_bDisabled{false};
    std::atomic<bool> m_bBatchInHand{false};
    std::shared_ptr<std::thread> m_pSendThread;
    std::shared_ptr<std::thread> m_pRecvThread;
    Endpoint m_broadcastEndpoint;
};
