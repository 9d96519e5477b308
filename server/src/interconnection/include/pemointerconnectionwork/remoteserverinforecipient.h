#pragma once

// RemoteServerInfoRecipient: the wildcard receiver, one socket bound to 0.0.0.0 on the
// interconnection port (broadcasts reach only this socket), with one receive thread
// that hands every datagram passing the peer policy to the notifier, and a send
// operation the notifier answers through.

#include "pemointerconnectionwork_global.h"
#include "udpchannel.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class HLHTNotifierTool;
class PeerPolicy;

class PEMOINTERCONNECTIONWORK_EXPORT RemoteServerInfoRecipient
    : public std::enable_shared_from_this<RemoteServerInfoRecipient>
{
public:
    using Endpoint = boost::asio::ip::udp::endpoint;
    static constexpr int kReceiveWaitMs = 200;

    RemoteServerInfoRecipient(std::weak_ptr<HLHTNotifierTool> notifier, int port,
                              std::shared_ptr<const PeerPolicy> policy = nullptr);
    ~RemoteServerInfoRecipient();

    bool init();
    void unInit();
    // Bytes sent (0 without a socket); a failing send throws.
    std::uint64_t sendData(std::string data, Endpoint to);

private:
    void recvDataThreadFunc();

    std::atomic<bool> m_bStop{false};
    std::shared_ptr<std::thread> m_pRecvThread;
    std::shared_ptr<UdpChannel> m_pSocket;
    std::weak_ptr<HLHTNotifierTool> m_pHLHTNotifierTool;
    std::shared_ptr<const PeerPolicy> m_policy;
    std::string m_strLocalIpAddr;
    int m_nPort;
};
