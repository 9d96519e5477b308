/*
 * Listens on one UDP port across the local IPv4 addresses and passes accepted datagrams to the
 * notifier. A single thread waits for data, has the peer policy check and unwrap it, and calls
 * back with a weak handle to this object, through which an answer can be sent. sendData seals and
 * writes on the caller's thread, using the same socket. init publishes the socket before it starts
 * the thread, and unInit joins the thread before it closes the socket.
 */
#include <zelkbreakpad/threadcrashstack.h>
#include "pemointerconnectionwork/remoteserverinforecipient.h"

#include "pemointerconnectionwork/hlhtnotifiertool.h"
#include "pemointerconnectionwork/peerpolicy.h"

#include <pemologger/pemospdlog.h>

#include <chrono>
#include <stdexcept>

using boost::asio::ip::udp;

// A null policy becomes a default PeerPolicy, so m_policy can be used without a test.
RemoteServerInfoRecipient::RemoteServerInfoRecipient(std::weak_ptr<HLHTNotifierTool> notifier, int port,
                                                     std::shared_ptr<const PeerPolicy> policy)
    : m_pHLHTNotifierTool(std::move(notifier)),
      m_policy(policy ? std::move(policy) : std::make_shared<PeerPolicy>()),
      m_nPort(port)
{
}

RemoteServerInfoRecipient::~RemoteServerInfoRecipient()
{
    PEMO_LOG(1, "~RemoteServerInfoRecipient!\n");
}

// Call unInit before a second init: replacing the pointer to a thread that has not been joined
// would terminate the process.
bool RemoteServerInfoRecipient::init()
{
    m_bStop = false;
    auto channel = std::make_shared<UdpChannel>();
    std::string error;
    if (!channel->open(udp::endpoint(udp::v4(), static_cast<unsigned short>(m_nPort)), false, error)) {
        PEMO_LOG(3, "create socket failed, exception msg =[%s]", error.c_str());
        return false;
    }
    if (!channel->isOpen()) {
        PEMO_LOG(3, "RemoteServerInfoRecipient-m_pSocket isn't open!,LocalIpAddr:%s!", m_strLocalIpAddr.c_str());
        return false;
    }
    // Set before the thread starts, because the thread copies this pointer once and ends if it is
    // null.
    m_pSocket = channel;
    m_pRecvThread = std::make_shared<std::thread>(&RemoteServerInfoRecipient::recvDataThreadFunc, this);
    PEMO_LOG(1, "RemoteServerInfoRecipient  init ok!");
    return true;
}

// Returns the bytes put on the wire, which include the seal and so can exceed data.size(). Without
// a socket it returns 0; a network error is thrown as std::runtime_error, so callers need a
// handler.
std::uint64_t RemoteServerInfoRecipient::sendData(std::string data, Endpoint to)
{
    const std::shared_ptr<UdpChannel> channel = m_pSocket;
    if (!channel)
        return 0;
    const std::string wire = m_policy->seal(data);
    boost::system::error_code ec;
    const std::size_t sent = channel->send(wire, to, ec);
    if (ec)
        throw std::runtime_error(ec.message());
    PEMO_LOG(1, "RemoteServerInfoRecipient sendData localNetCardIp = %s, data= %s, dataLen =%d, nSend =%d",
             to.address().to_string().c_str(), data.c_str(), static_cast<int>(data.size()), static_cast<int>(sent));
    return sent;
}

void RemoteServerInfoRecipient::recvDataThreadFunc()
{
    ZelkBreakpad::installThreadCrashStack();
    PEMO_LOG(1, "RemoteServerInfoRecipient recvDataThreadFunc...running...!");
    const std::shared_ptr<UdpChannel> channel = m_pSocket;
    std::string data;
    Endpoint from;
    while (!m_bStop) {
        try {
            if (!channel || !channel->isOpen()) {
                // Nothing re-opens this socket: the thread ends instead of spinning.
                PEMO_LOG(3, "RemoteServerInfoRecipient's m_pSocket is nullptr,will reOpen!");
                break;
            }
            // The wait is bounded by kReceiveWaitMs; a timeout leads back to the test of m_bStop.
            if (!channel->receiveOne(data, from, kReceiveWaitMs))
                continue;
            if (m_bStop)
                break;
            if (data.empty())
                continue;
            const std::string recvIp = from.address().to_string();
            // Besides checking, this removes the seal from data, so the callback sees the plain
            // message.
            if (!m_policy->open(recvIp, data)) {
                PEMO_LOG(0, "datagram of [%s] refused by the peer rule, dropped", recvIp.c_str());
                continue;
            }
            // Holding the locked pointer keeps the notifier alive through the callback; without a
            // notifier the message goes no further.
            if (const std::shared_ptr<HLHTNotifierTool> notifier = m_pHLHTNotifierTool.lock())
                notifier->recv_remoteServerData_CallBack_Recv(data, from, weak_from_this());
            PEMO_LOG(1, "recv from revIP: %s, nRecvLen =%d\n", recvIp.c_str(), static_cast<int>(data.size()));
        } catch (const std::exception& e) {
            // Also catches what the callback throws, so one bad message does not end the thread.
            // The pause limits the rate of a repeating error.
            PEMO_LOG(3, "socket.receive_from opreator has exception errMsg=[%s]", e.what());
            if (m_bStop)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    PEMO_LOG(1, "RemoteServerInfoRecipient recvDataThreadFunc...exit!");
}

// Must not be called from the receive callback, as the thread would then join itself. Both
// pointers are reset, so a further call finds nothing left to do.
void RemoteServerInfoRecipient::unInit()
{
    PEMO_LOG(1, "RemoteServerInfoRecipient unInit begin... ");
    // Does not interrupt a wait in progress; the join can last until that wait runs out.
    m_bStop = true;
    if (m_pRecvThread) {
        PEMO_LOG(0, "RemoteServerInfoRecipient Thread runningStatus:%d ", m_pRecvThread->joinable() ? 1 : 0);
        if (m_pRecvThread->joinable())
            m_pRecvThread->join();
        m_pRecvThread.reset();
    }
    // Closed after the reader has been joined.
    if (m_pSocket) {
        PEMO_LOG(1, "closesocket-shutdown");
        std::string error;
        if (!m_pSocket->close(error))
            PEMO_LOG(3, "m_pSendDevDataUdpSocket->close() error!,errMsg:%s", error.c_str());
        else
            PEMO_LOG(1, "m_pSendDevDataUdpSocket release OK!");
        m_pSocket.reset();
    }
    PEMO_LOG(1, "RemoteServerInfoRecipient unInit end!");
}
