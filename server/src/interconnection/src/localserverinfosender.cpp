/*
 * Runs the UDP traffic of one network card: a send thread empties a queue and a receive thread
 * reads from the same socket. Callers on other threads only append to m_sendList; the send thread
 * seals each entry with the peer policy and writes it to the channel. The receive thread drops
 * datagrams from this machine's own addresses, lets the policy check and unwrap the rest, and
 * passes them to the notifier. The channel pointer is shared under m_socketMutex, the queue under
 * m_sendMutex. init must come first, since it opens the socket before it starts the threads;
 * unInit drains the queue, joins both threads and then closes the socket.
 */
#include <zelkbreakpad/threadcrashstack.h>
#include "pemointerconnectionwork/localserverinfosender.h"

#include "pemointerconnectionwork/hlhtnotifiertool.h"
#include "pemointerconnectionwork/peerpolicy.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

using boost::asio::ip::udp;

bool LocalServerInfoSender::broadcastAddress(const std::string& address, const std::string& mask, std::string& broadcast)
{
    std::uint32_t ip = 0;
    std::uint32_t netmask = 0;
    if (!parseIpv4(address, ip) || !parseIpv4(mask, netmask))
        return false;
    broadcast = boost::asio::ip::address_v4(ip | ~netmask).to_string();
    return true;
}

// A null policy is replaced by a default PeerPolicy, so the threads can call m_policy without a
// null check.
LocalServerInfoSender::LocalServerInfoSender(std::weak_ptr<HLHTNotifierTool> notifier, const LocalNetCardInfo& card,
                                             int port, std::shared_ptr<const PeerPolicy> policy,
                                             std::function<std::vector<std::string>()> localAddresses)
    : m_pHLHTNotifierTool(std::move(notifier)),
      m_localNetCardInfo(card),
      m_nPort(port),
      m_policy(policy ? std::move(policy) : std::make_shared<PeerPolicy>()),
      m_localAddresses(std::move(localAddresses))
{
    // The function is called again for each received datagram, so its answer is not frozen at
    // construction.
    if (!m_localAddresses) {
        m_localAddresses = [] {
            std::string host;
            std::vector<std::string> addresses;
            PEMO_TOOLS::getLocalPCInfo(host, addresses);
            return addresses;
        };
    }
}

LocalServerInfoSender::~LocalServerInfoSender()
{
    PEMO_LOG(1, "~LocalServerInfoSender!-localIp:%s\n", m_localNetCardInfo.localIP.c_str());
}

std::string LocalServerInfoSender::cardText() const
{
    return m_localNetCardInfo.localIP + ":" + std::to_string(m_nPort);
}

// Builds and binds a new channel and publishes it only when it is open. On failure the previous
// m_pSendDevDataUdpSocket stays in place, so a later send can try again.
bool LocalServerInfoSender::openSocket()
{
    const std::string& ip = m_localNetCardInfo.localIP;
    std::string broadcast;
    std::uint32_t bindAddress = 0;
    if (!broadcastAddress(ip, m_localNetCardInfo.localIPMask, broadcast) || !parseIpv4(ip, bindAddress)) {
        PEMO_LOG(3, "notifyLocalServerInfo error msg:%s,,localIp:%s!", "card address or mask is not dotted IPv4", ip.c_str());
        return false;
    }
    m_broadcastEndpoint = udp::endpoint(boost::asio::ip::make_address_v4(broadcast), static_cast<unsigned short>(m_nPort));
    auto channel = std::make_shared<UdpChannel>();
    std::string error;
    if (!channel->open(udp::endpoint(boost::asio::ip::address_v4(bindAddress), static_cast<unsigned short>(m_nPort)), true,
                       error)) {
        PEMO_LOG(3, "notifyLocalServerInfo error msg:%s,,localIp:%s!", error.c_str(), ip.c_str());
        return false;
    }
    if (!channel->isOpen()) {
        PEMO_LOG(3, "the new m_pSendDevDataUdpSocket isn't open ,localIp:%s!", ip.c_str());
        return false;
    }
    // Only the pointer is exchanged under the lock. A thread that copied the old pointer keeps
    // that old channel alive until it lets go of it, and does not see the new one.
    std::lock_guard<std::mutex> lock(m_socketMutex);
    m_pSendDevDataUdpSocket = channel;
    return true;
}

// Returns false once unInit has set m_bDisabled, because init does not clear that flag. A failed
// openSocket also returns false, before a thread is started.
bool LocalServerInfoSender::init()
{
    if (m_bDisabled)
        return false;
    // Both flags must be down before the threads start, or their loops would end at the first
    // test.
    m_bStopSend = false;
    m_bStopRecv = false;
    // The receive thread fetches its channel once at its start and exits if there is none, so the
    // socket has to exist first.
    if (!openSocket())
        return false;
    if (!m_pSendThread)
        m_pSendThread = std::make_shared<std::thread>(&LocalServerInfoSender::sendUDPDataThreadFunc, this);
    startReceiver();
    PEMO_LOG(1, "LocalServerInfoSender start ok! , localIp:%s!", m_localNetCardInfo.localIP.c_str());
    return true;
}

// Does nothing while m_pRecvThread is set, even if that thread has already ended; stopReceiver
// therefore resets the pointer.
void LocalServerInfoSender::startReceiver()
{
    if (!m_pRecvThread)
        m_pRecvThread = std::make_shared<std::thread>(&LocalServerInfoSender::recvDataThreadFunc, this);
}

// Blocks until the reader notices the flag, which can take one receive wait plus a running
// callback. It must not be called on the receive thread, which cannot join itself. The flag stays
// up, so the caller lowers it before startReceiver.
void LocalServerInfoSender::stopReceiver()
{
    m_bStopRecv = true;
    if (m_pRecvThread && m_pRecvThread->joinable())
        m_pRecvThread->join();
    m_pRecvThread.reset();
}

// Queues a copy and returns without touching the socket. A disabled sender or empty data is logged
// and dropped, and the caller is not told.
void LocalServerInfoSender::addSendList(const std::string& data, const Endpoint& to)
{
    if (m_bDisabled) {
        PEMO_LOG(2, "addSendListEx ..this sender is disabled! -localIp:%s", m_localNetCardInfo.localIP.c_str());
        return;
    }
    if (data.empty()) {
        PEMO_LOG(2, "addSendListEx ...strData is empty! -localIp:%s", m_localNetCardInfo.localIP.c_str());
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        m_sendList.emplace_back(data, to);
    }
    m_sendcondition.notify_all();
}

void LocalServerInfoSender::addSendListBroadcast(const std::string& data)
{
    // The endpoint is filled in by openSocket, so it has no useful value before init.
    addSendList(data, m_broadcastEndpoint);
}

// An empty ip means broadcast. Text that is not dotted IPv4 throws std::invalid_argument in the
// caller's thread, before anything is queued.
void LocalServerInfoSender::addSendListToIp(const std::string& data, const std::string& ip)
{
    if (ip.empty()) {
        addSendListBroadcast(data);
        return;
    }
    std::uint32_t address = 0;
    if (!parseIpv4(ip, address))
        throw std::invalid_argument("not a dotted IPv4 address: " + ip);
    addSendList(data, Endpoint(boost::asio::ip::address_v4(address), static_cast<unsigned short>(m_nPort)));
}

// Returns 0 when the whole sealed datagram went out, 1 without a channel, 51 when a closed socket
// was not re-opened, and 54 when sealing or sending failed. The send loop does not use the result,
// so a failed entry is not queued again.
int LocalServerInfoSender::sendData(const std::string& data, const Endpoint& to)
{
    std::shared_ptr<UdpChannel> channel;
    {
        // The lock covers just the copy; openSocket takes the same mutex further down, so holding
        // it longer would deadlock.
        std::lock_guard<std::mutex> lock(m_socketMutex);
        channel = m_pSendDevDataUdpSocket;
    }
    if (!channel) {
        PEMO_LOG(3, "m_pSendDevDataUdpSocket is nullptr");
        return 1;
    }
    if (!channel->isOpen()) {
        // A new socket, never while stopping; the reader is joined before the change.
        if (m_bDisabled || m_bStopSend)
            return 51;
        // The old reader holds its own copy of the closed channel, so it is ended and a new one
        // started after the re-open. m_bStopRecv is lowered in between, or the new thread would
        // leave at once.
        stopReceiver();
        if (!openSocket())
            return 51;
        m_bStopRecv = false;
        startReceiver();
        std::lock_guard<std::mutex> lock(m_socketMutex);
        channel = m_pSendDevDataUdpSocket;
    }
    // Sealing happens here and not when the data is queued, because the seal carries the current
    // time and receivers refuse one that is too old.
    const std::string wire = m_policy->seal(data);
    if (wire.empty()) {
        // Nothing that could not be sealed goes out, not even as an empty datagram.
        PEMO_LOG(3, "notifyLocalServerInfo error msg:%s,localNetCardIp = %s", "the datagram cannot be sealed",
                 cardText().c_str());
        return 54;
    }
    boost::system::error_code ec;
    const std::size_t sent = channel->send(wire, to, ec);
    if (ec) {
        PEMO_LOG(3, "notifyLocalServerInfo error msg:%s,localNetCardIp = %s", ec.message().c_str(), cardText().c_str());
        return 54;
    }
    // Compared with the sealed size, which is larger than data.size() when a secret is set; the
    // two lengths in the log differ for the same reason.
    const int result = sent == wire.size() ? 0 : 54;
    PEMO_LOG(1, "LocalServerInfoSender sendData localNetCardIp = %s, dataLen =%d, nRet:%d , nSend =%d", cardText().c_str(),
             static_cast<int>(data.size()), result, static_cast<int>(sent));
    return result;
}

// Takes the whole queue in one swap and sends it without holding m_sendMutex, so callers of
// addSendList do not wait for the network.
void LocalServerInfoSender::sendUDPDataThreadFunc()
{
    ZelkBreakpad::installThreadCrashStack();
    while (!m_bStopSend) {
        std::list<std::pair<std::string, Endpoint>> batch;
        {
            std::unique_lock<std::mutex> lock(m_sendMutex);
            batch.swap(m_sendList);
            if (batch.empty()) {
                // Tested under the mutex with which unInit raises the flag, so a stop cannot fall
                // unnoticed between this test and the wait.
                if (m_bStopSend)
                    break;
                // The predicate absorbs spurious wake-ups. After 60 idle seconds it returns false,
                // which is logged before the loop goes round again.
                const bool woken = m_sendcondition.wait_for(lock, std::chrono::seconds(60),
                                                            [this] { return !m_sendList.empty() || m_bStopSend; });
                if (!woken)
                    PEMO_LOG(2, " m_sendcondition.wait_for time ,localIpAddr:%s !", m_localNetCardInfo.localIP.c_str());
                continue;
            }
            // Raised under the same lock as the swap. Otherwise unInit could find the list empty
            // while this batch is still unsent, and end its drain too early.
            m_bBatchInHand = true;
        }
        // The stop flag is not tested between entries, so a batch already taken is worked through.
        for (const auto& entry : batch)
            sendData(entry.first, entry.second);
        m_bBatchInHand = false;
    }
    PEMO_LOG(1, "LocalServerInfoSender sendUDPDataThreadFunc...exit!,localIp:%s", m_localNetCardInfo.localIP.c_str());
}

void LocalServerInfoSender::recvDataThreadFunc()
{
    ZelkBreakpad::installThreadCrashStack();
    const std::string& ip = m_localNetCardInfo.localIP;
    PEMO_LOG(1, "LocalServerInfoSender::recvDataThreadFunc begin running... ,localIp:%s ", ip.c_str());
    std::shared_ptr<UdpChannel> channel;
    {
        // Fetched once for the life of the thread; a re-opened socket is reached only by a
        // restarted thread.
        std::lock_guard<std::mutex> lock(m_socketMutex);
        channel = m_pSendDevDataUdpSocket;
    }
    std::string data;
    Endpoint from;
    while (!m_bStopRecv) {
        try {
            if (!channel || !channel->isOpen()) {
                // Nothing to read until the send path re-opens the socket (and restarts
                // this thread); no spinning on a closed socket.
                PEMO_LOG(3, "m_pSendDevDataUdpSocket is not open ,localIp:%s\n", cardText().c_str());
                break;
            }
            // False means the wait ran out, which brings the loop back to the stop flag. A socket
            // failure arrives as an exception instead.
            if (!channel->receiveOne(data, from, kReceiveWaitMs))
                continue;
            if (m_bStopRecv)
                break;
            const std::string recvIp = from.address().to_string();
            // Broadcasts of this machine can come back through any of its cards, so the source is
            // compared with the full address list and not just with localIP.
            const std::vector<std::string> own = m_localAddresses();
            if (std::find(own.begin(), own.end(), recvIp) != own.end()) {
                PEMO_LOG(0, "ignored!, recv self 's udp data, revIP:%s\n!!!", recvIp.c_str());
                continue;
            }
            if (data.empty())
                continue;
            // On success the policy also cuts its trailer off data, so the size logged and the
            // text handed on are those of the plain message.
            if (!m_policy->open(recvIp, data)) {
                PEMO_LOG(0, "datagram of [%s] refused by the peer rule, dropped", recvIp.c_str());
                continue;
            }
            PEMO_LOG(1, "recv from revIP: %s, revPort :%d, nRecvLen =%d\n", recvIp.c_str(), static_cast<int>(from.port()),
                     static_cast<int>(data.size()));
            // The locked pointer keeps the notifier alive during the callback. If the notifier is
            // already gone, the datagram is dropped.
            if (const std::shared_ptr<HLHTNotifierTool> notifier = m_pHLHTNotifierTool.lock()) {
                if (m_bStopRecv)
                    break;
                notifier->recv_remoteServerData_CallBack(data, from, weak_from_this());
            }
        } catch (const std::exception& e) {
            // Failures of the socket or of the callback cost one round, not the thread. The short
            // sleep keeps a lasting error from spinning the loop.
            PEMO_LOG(3, "LocalServerInfoSender recv data has exception,errorMsg=[%s],localIp=[%s]", e.what(), ip.c_str());
            if (m_bStopRecv)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    PEMO_LOG(1, "LocalServerInfoSender recvDataThreadFunc...exit!,localIp=%s", ip.c_str());
}

// Blocks until both threads have ended, so it must not run on either of them. The order is: refuse
// new data, drain, stop, join, close.
void LocalServerInfoSender::unInit()
{
    const std::string& ip = m_localNetCardInfo.localIP;
    PEMO_LOG(1, "LocalServerInfoSender  unInit begin..., localIp:%s!", ip.c_str());
    // Set before the drain, so addSendList turns new entries away and the queue can run empty.
    m_bDisabled = true;
    int n = 0;
    // Drain: what was queued before the stop (the offline datagram) goes out first.
    while (n < kDrainSleeps) {
        {
            // An empty list is not enough, since the send thread may still hold a batch. The wait
            // is limited to kDrainSleeps rounds, so a stuck network cannot hold up the stop for
            // ever.
            std::lock_guard<std::mutex> lock(m_sendMutex);
            if (m_sendList.empty() && !m_bBatchInHand)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kDrainSleepMs));
        ++n;
    }
    PEMO_LOG(1, "unInit... nTryIndex :%d", n);
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        m_bStopSend = true;
        m_bStopRecv = true;
    }
    m_sendcondition.notify_all();
    // The send thread is joined first because sendData can replace m_pRecvThread while it re-opens
    // the socket.
    if (m_pSendThread) {
        PEMO_LOG(0, "LocalServerInfoSender m_pSendThread runningStatus:%d, localIp:%s ", m_pSendThread->joinable() ? 1 : 0,
                 ip.c_str());
        if (m_pSendThread->joinable())
            m_pSendThread->join();
    }
    if (m_pRecvThread) {
        PEMO_LOG(0, "LocalServerInfoSender m_pRecvThread runningStatus:%d, localIp:%s ", m_pRecvThread->joinable() ? 1 : 0,
                 ip.c_str());
        if (m_pRecvThread->joinable())
            m_pRecvThread->join();
    }
    // Taken out under the lock and closed after both joins, when neither thread uses it any
    // longer.
    std::shared_ptr<UdpChannel> channel;
    {
        std::lock_guard<std::mutex> lock(m_socketMutex);
        channel.swap(m_pSendDevDataUdpSocket);
    }
    if (channel) {
        PEMO_LOG(1, "closesocket-shutdown,localIp:%s", ip.c_str());
        std::string error;
        if (!channel->close(error))
            PEMO_LOG(3, "m_pSendDevDataUdpSocket release error!,errMsg:%s, localIp:%s", error.c_str(), ip.c_str());
        else
            PEMO_LOG(1, "m_pSendDevDataUdpSocket release OK!,localIp:%s", ip.c_str());
    }
    PEMO_LOG(1, "LocalServerInfoSender unInit ok! localIp:%s,m_pSendThread-use_count:%d,m_pRecvThread- use_count : %d",
             ip.c_str(), static_cast<int>(m_pSendThread.use_count()), static_cast<int>(m_pRecvThread.use_count()));
}
