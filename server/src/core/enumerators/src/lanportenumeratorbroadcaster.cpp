#include "pemoserverenumerators/lanportenumeratorbroadcaster.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <pthread.h>

#include "pemoserverenumerators/deviceportchangesink.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr int kBindRetries = 500;
constexpr int kPollTimeoutMs = 50;

bool toAddress(const std::string& text, std::uint32_t& address)
{
    in_addr value{};
    if (!PEMO_TOOLS::isVaildIpAddr(text.c_str()) || ::inet_pton(AF_INET, text.c_str(), &value) != 1)
        return false;
    address = value.s_addr;
    return true;
}

} // namespace

LanPortEnumeratorBroadcaster::LanPortEnumeratorBroadcaster(const LocalNetCardInfo& card,
                                                           const EnumeratorSettings& settings)
    : m_card(card)
    , m_settings(settings)
    , m_random(std::random_device{}())
{
}

LanPortEnumeratorBroadcaster::~LanPortEnumeratorBroadcaster()
{
    unInit();
}

bool LanPortEnumeratorBroadcaster::init()
{
    if (initLocalSocket() != 0)
        return false;
    m_thread = std::make_shared<std::thread>([this] {
        ZelkBreakpad::installThreadCrashStack();
        recvUdpData();
    });
    return true;
}

int LanPortEnumeratorBroadcaster::initLocalSocket()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        PEMO_LOG(3, "create socket failed,errno = %d", errno);
        return 60;
    }
    const int one = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one) != 0) {
        PEMO_LOG(3, "setsockopt SO_BROADCAST failed,m_socket = %d,errno = %d", fd, errno);
        ::close(fd);
        return 60;
    }
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0) {
        PEMO_LOG(3, "setsockopt SO_REUSEADDR failed,m_socket = %d,errno = %d", fd, errno);
        ::close(fd);
        return 60;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    std::uint32_t cardAddress = 0;
    toAddress(m_card.localIP, cardAddress);
    address.sin_addr.s_addr = cardAddress;
    int attempt = 0;
    int result = -1;
    for (; attempt <= kBindRetries; ++attempt) {
        address.sin_port = htons(static_cast<std::uint16_t>(m_settings.broadcastPort + attempt));
        result = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Only a taken port moves on to the next one.
        if (result == 0 || (attempt == 0 && errno != EADDRINUSE))
            break;
    }
    if (result != 0) {
        PEMO_LOG(3, "bind failed,m_socket:%d,nBindIndex:%d,result:%d, errno = %d", fd, attempt, result, errno);
        ::close(fd);
        return 60;
    }
    if (attempt > 0)
        PEMO_LOG(1, "bind ok!,m_socket:%d,nBindIndex:%d", fd, attempt);
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        PEMO_LOG(3, "ioctlsocket/fcntl failed,m_socket: %d,result: %d, errno = %d", fd, -1, errno);
        ::close(fd);
        return 60;
    }
    m_socket = fd;
    PEMO_LOG(1, "create localudp socket ok, localNetCardIp:%s,socket:%d.", m_card.localIP.c_str(), fd);
    return 0;
}

bool LanPortEnumeratorBroadcaster::broadcastAddressOf(const std::string& address, const std::string& mask,
                                                     std::uint32_t& broadcast)
{
    std::uint32_t ip = 0;
    std::uint32_t netmask = 0;
    if (!toAddress(address, ip) || !toAddress(mask, netmask))
        return false;
    broadcast = ip | ~netmask;
    return true;
}

std::uint32_t LanPortEnumeratorBroadcaster::getBroadcastAddress() const
{
    std::uint32_t broadcast = 0;
    return broadcastAddressOf(m_card.localIP, m_card.localIPMask, broadcast) ? broadcast : 0;
}

bool LanPortEnumeratorBroadcaster::sendUdpData(const char* data, std::uint64_t length)
{
    const int fd = m_socket;
    std::uint32_t broadcast = 0;
    ssize_t result = -1;
    if (fd >= 0 && broadcastAddressOf(m_card.localIP, m_card.localIPMask, broadcast)) {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_addr.s_addr = broadcast;
        // Requests go to the configured port, also when the socket had to bind higher.
        target.sin_port = htons(m_settings.broadcastPort);
        result = ::sendto(fd, data, static_cast<std::size_t>(length), 0, reinterpret_cast<sockaddr*>(&target),
                          sizeof target);
        if (result >= 0 || PEMO_TOOLS::isNetUnBlockNormalErrCode(static_cast<int>(result))) {
            PEMO_LOG(0, "sendto udp package result:%d- ip:%s,socket=%d", static_cast<int>(result),
                     m_card.localIP.c_str(), fd);
            return true;
        }
    }
    PEMO_LOG(2, "sendUdpData error, networkcardIp:[%s],REMOTE_PORT :[%d],ret =[%d],error = [%d]", m_card.localIP.c_str(),
             m_settings.broadcastPort, static_cast<int>(result), errno);
    return false;
}

bool LanPortEnumeratorBroadcaster::hasReplyMarker(const char* data, std::size_t size)
{
    const std::size_t end = std::find(data, data + size, '\0') - data;
    static const char marker[] = "rpTolvu:";
    return std::search(data, data + end, marker, marker + 8) != data + end;
}

std::uint64_t LanPortEnumeratorBroadcaster::getRandomSleepInterval()
{
    const std::uint64_t n = std::max<std::uint64_t>(3, m_settings.lanPollIntervalMs / 2000 + 1);
    const std::uint64_t r = m_random();
    return m_settings.reaskStepMs * (1 + r % (10 * n));
}

std::uint16_t LanPortEnumeratorBroadcaster::boundPort() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const int fd = m_socket;
    if (fd < 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}

void LanPortEnumeratorBroadcaster::recvUdpData()
{
    PEMO_LOG(1, "LanPortEnumeratorBroadcaster recvUdpData thread is started!-%s", m_card.localIP.c_str());
    char buffer[kReplyBufferSize];
    pthread_setname_np(pthread_self(), "lan-find");
    while (!m_bStop) {
        const int fd = m_socket;
        if (!PEMO_TOOLS::isValidSocket(fd))
            break;
        int timeout = kPollTimeoutMs;
        {
            std::lock_guard<std::mutex> lock(m_listMutex);
            const auto now = Clock::now();
            for (const auto& [port, due] : m_reaskAt) {
                (void)port;
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count();
                timeout = static_cast<int>(std::clamp<long long>(left, 0, timeout));
            }
        }
        pollfd entry{fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, timeout);
        if (m_bStop)
            break;
        if (PEMO_TOOLS::isSelectError(ready) && errno != EINTR) {
            PEMO_LOG(3, "recvUdpData,select failed, error = %d", errno);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        sendDueRequests();
        if (ready <= 0 || !(entry.revents & POLLIN))
            continue;
        std::memset(buffer, 0, sizeof buffer);
        sockaddr_in sender{};
        socklen_t size = sizeof sender;
        const ssize_t count = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&sender), &size);
        if (count < 0 || !hasReplyMarker(buffer, static_cast<std::size_t>(count)))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &sender.sin_addr, text, sizeof text);
        if (!PEMO_TOOLS::isVaildIpAddr(text))
            continue;
        const std::string portText = std::string(text) + ":" + std::to_string(m_settings.connectToDevicePort);
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer);
        if (bytes[27] != 0) {
            PEMO_LOG(1, "Device has been connected by ip: %d.%d.%d.%d .", bytes[27], bytes[26], bytes[25], bytes[24]);
            continue;
        }
        handleAnswer(portText);
    }
    closeLocalSocket();
    PEMO_LOG(1, "LanPortEnumeratorBroadcaster thread exit!-networkcardIp:%s,m_socket:%d", m_card.localIP.c_str(),
             m_socket.load());
}

void LanPortEnumeratorBroadcaster::handleAnswer(const std::string& portText)
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    if (m_bStop)
        return;
    const auto it = m_devIpList.find(portText);
    if (it == m_devIpList.end()) {
        PEMO_LOG(1, " FIRST udp find pc_netcard_ip-%s recvUdpData a new lan device is %s !", m_card.localIP.c_str(),
                 portText.c_str());
        m_devIpList[portText] = true;
        // The confirming request is sent by the receive loop when its time comes, so
        // nothing waits with the list locked.
        const std::uint64_t wait = getRandomSleepInterval();
        PEMO_LOG(0, " START FIRST udp find SLEEP  . Interval: %d", static_cast<int>(wait));
        m_reaskAt[portText] = Clock::now() + std::chrono::milliseconds(wait);
    } else if (it->second) {
        PEMO_LOG(1, " Second udp find pc_netcard_ip-%s recvUdpData a new lan device is %s !", m_card.localIP.c_str(),
                 portText.c_str());
        notifyDevPortAdd(portText);
        it->second = false;
        m_reaskAt.erase(portText);
    }
}

void LanPortEnumeratorBroadcaster::sendDueRequests()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    const auto now = Clock::now();
    for (auto it = m_reaskAt.begin(); it != m_reaskAt.end();) {
        if (it->second > now) {
            ++it;
            continue;
        }
        PEMO_LOG(0, " END FIRST udp find SLEEP .");
        const bool sent = sendRequest();
        // A confirming request that cannot go out starts the device over.
        if (!sent)
            m_devIpList.erase(it->first);
        PEMO_LOG(1, " FIRST udp single detection send ! bRet : %d", sent ? 1 : 0);
        it = m_reaskAt.erase(it);
    }
}

std::shared_ptr<LanDeviceChangeMsgData> LanPortEnumeratorBroadcaster::makeChange(const std::string& portText,
                                                                                em_DevPortChange change) const
{
    auto message = std::make_shared<LanDeviceChangeMsgData>();
    makeLinkPortDesc(message->m_strLinkPortDesc, portText, m_settings.serverDesc);
    message->m_emLinkType = INTER_ST::LINK_TYPE_LAN;
    message->m_emDevPortChangeType = change;
    message->m_strLocalNetCardIp = m_card.localIP;
    return message;
}

void LanPortEnumeratorBroadcaster::notifyDevPortAdd(const std::string& portText)
{
    DevicePortChangeSink::post(makeChange(portText, DEV_PORT_CHANGE_ADD));
}

void LanPortEnumeratorBroadcaster::notifyAllDevPortRemove()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const auto& entry : m_devIpList)
        DevicePortChangeSink::post(makeChange(entry.first, DEV_PORT_CHANGE_REMOVE));
    m_devIpList.clear();
    m_reaskAt.clear();
}

void LanPortEnumeratorBroadcaster::erasePort(const std::string& portText)
{
    PEMO_LOG(0, "earseDevPort :[%s] from m_devIpList", portText.c_str());
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_devIpList.erase(portText);
    m_reaskAt.erase(portText);
}

bool LanPortEnumeratorBroadcaster::isContainPort(const std::string& portText)
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    return m_devIpList.count(portText) != 0;
}

std::size_t LanPortEnumeratorBroadcaster::getDevPortCount()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    return m_devIpList.size();
}

std::string LanPortEnumeratorBroadcaster::getDevPortListText()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    std::string text;
    for (const auto& entry : m_devIpList)
        text += entry.first + "|";
    return text;
}

void LanPortEnumeratorBroadcaster::clearDevPortList()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_devIpList.clear();
    m_reaskAt.clear();
}

void LanPortEnumeratorBroadcaster::closeLocalSocket()
{
    const int fd = m_socket.exchange(-1);
    if (fd < 0)
        return;
    const int shutdownResult = ::shutdown(fd, SHUT_RDWR);
    const int closeResult = ::close(fd);
    PEMO_LOG(0, "closeLocalSocket's nShutdownRet:%d- nClosesocketRet:%d-ip:%s,socket=%d", shutdownResult, closeResult,
             m_card.localIP.c_str(), fd);
}

bool LanPortEnumeratorBroadcaster::reopenSocket()
{
    if (m_bStop)
        return false;
    if (PEMO_TOOLS::isValidSocket(m_socket.load()))
        return true;
    // The receive thread ends by itself once the socket is gone.
    if (m_thread && m_thread->joinable())
        m_thread->join();
    if (initLocalSocket() != 0)
        return false;
    m_thread = std::make_shared<std::thread>([this] { recvUdpData(); });
    return true;
}

bool LanPortEnumeratorBroadcaster::unInit()
{
    m_bStop = true;
    clearDevPortList();
    if (m_thread && m_thread->joinable()) {
        PEMO_LOG(0, "LanPortEnumeratorBroadcaster Thread runningStatus:%d ", 1);
        m_thread->join();
        PEMO_LOG(1, "LanPortEnumeratorBroadcaster unInit ok!\n");
    }
    closeLocalSocket();
    return true;
}
