#include "lantcpclient.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <pthread.h>

#include "pemodeviceaccess/lancontroller.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr int kRecvBlockSize = 65536;
// A backstop only: the owner wakes the thread by shutting the socket down.
constexpr int kPollTimeoutMs = 5000;
// A frame that the socket cannot take within this time fails the write.
constexpr int kSendTimeoutMs = 5000;

std::int64_t nowMs()
{
    return static_cast<std::int64_t>(PEMO_TOOLS::getCurMillisecond());
}

// poll() that resumes after a signal until its time is used up.
int pollFor(int fd, short events, int timeoutMs)
{
    const std::int64_t deadline = nowMs() + timeoutMs;
    for (;;) {
        pollfd entry{fd, events, 0};
        const int remaining = static_cast<int>(std::max<std::int64_t>(0, deadline - nowMs()));
        const int result = ::poll(&entry, 1, remaining);
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

} // namespace

LanTcpClient::LanTcpClient(const std::shared_ptr<LanController>& controller) : m_pLanController(controller) {}

LanTcpClient::~LanTcpClient()
{
    PEMO_LOG(0, "LanTcpClient ~LanTcpClient devIp:%s", m_strDevIpAddr.c_str());
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        if (m_recvThread.joinable()) {
            m_bStop = true;
            if (m_recvThread.get_id() == std::this_thread::get_id())
                m_recvThread.detach();
            else
                m_recvThread.join();
        }
    }
    closeTcpSocket();
}

std::string LanTcpClient::toText() const
{
    return " m_strDevIpAddr: " + m_strDevIpAddr + ", port: " + std::to_string(m_nDevicePort)
         + ", m_socket: " + std::to_string(m_socket.load());
}

bool LanTcpClient::setIp(const std::string& ip)
{
    m_strDevIpAddr = ip;
    in_addr address{};
    if (::inet_pton(AF_INET, ip.c_str(), &address) != 1) {
        m_nRemoteNetIp = 0;
        PEMO_LOG(3, "setNewIp,m_nRemoteNetIp = [%u], m_nRemoteNetPort = [%u].", m_nRemoteNetIp,
                 static_cast<unsigned>(m_nRemoteNetPort));
        return false;
    }
    m_nRemoteNetIp = address.s_addr;
    return true;
}

void LanTcpClient::setPort(std::uint16_t port)
{
    m_nDevicePort = port;
}

bool LanTcpClient::init()
{
    in_addr address{};
    m_nRemoteNetIp = ::inet_pton(AF_INET, m_strDevIpAddr.c_str(), &address) == 1 ? address.s_addr : 0;
    m_nRemoteNetPort = htons(m_nDevicePort);
    if (m_nRemoteNetIp == 0 || m_nRemoteNetPort == 0) {
        PEMO_LOG(3, "m_nRemoteNetIp = [%u], m_nRemoteNetPort = [%u].", m_nRemoteNetIp,
                 static_cast<unsigned>(m_nRemoteNetPort));
        return false;
    }
    const int result = createSocket();
    if (result != Ok) {
        PEMO_LOG(3, "create socket failed! result :%d", result);
        closeTcpSocket();
        return false;
    }
    return true;
}

int LanTcpClient::createSocket()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        PEMO_LOG(3, "create socket failed, error = %d", errno);
        return SocketFailed;
    }
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        PEMO_LOG(2, "create socket failed, error = %d", errno);
    if (m_nRecvBufferOption != 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &m_nRecvBufferOption, sizeof m_nRecvBufferOption);
    if (m_nSendBufferOption != 0)
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &m_nSendBufferOption, sizeof m_nSendBufferOption);
    m_socket = fd;
    PEMO_LOG(1, "createSocket ok!,socket:%d,devIpAddr:%s", fd, m_strDevIpAddr.c_str());
    return Ok;
}

int LanTcpClient::connectLanDevice(int timeoutMs)
{
    const int fd = m_socket;
    if (!PEMO_TOOLS::isValidSocket(fd)) {
        PEMO_LOG(2, "m_socket is invalid!, %s", toText().c_str());
        closeTcpSocket();
        return NoSocket;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = m_nRemoteNetIp;
    address.sin_port = m_nRemoteNetPort;
    const int result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (result != 0 && !PEMO_TOOLS::isAlreadyConnected()) {
        const int error = errno;
        if (!PEMO_TOOLS::isNetUnBlockNormalErrCode(result)) {
            PEMO_LOG(3, "connect failed, socket = %d, result = %d, errno = %d,ip = %s", fd, result, error,
                     m_strDevIpAddr.c_str());
            closeTcpSocket();
            return ConnectRefused;
        }
        const int ready = pollFor(fd, POLLOUT, timeoutMs);
        if (ready <= 0) {
            if (ready < 0)
                PEMO_LOG(3, "connect select result :%d, socket = %d,timeOut :%d, errcode = %d,ip = %s", ready, fd,
                         timeoutMs, errno, m_strDevIpAddr.c_str());
            else
                PEMO_LOG(3, "connect select timeout,result :%d, socket = %d,timeOut :%d,error = %d,ip = %s", ready, fd,
                         timeoutMs, errno, m_strDevIpAddr.c_str());
            closeTcpSocket();
            return ConnectFailed;
        }
        // A writable socket may carry a failed connect: its pending error decides.
        int pending = 0;
        socklen_t size = sizeof pending;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size) != 0)
            pending = errno;
        if (pending != 0) {
            PEMO_LOG(3, "connect failed, socket = %d, result = %d, errno = %d,ip = %s", fd, result, pending,
                     m_strDevIpAddr.c_str());
            closeTcpSocket();
            return pending == ECONNREFUSED ? ConnectRefused : ConnectFailed;
        }
    }
    PEMO_LOG(1, "connect to device [%s:%d] ,m_socket [%d],ok!", m_strDevIpAddr.c_str(), m_nDevicePort, fd);

    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_bThreadRunning)
        return Ok;
    if (m_recvThread.joinable())
        m_recvThread.join();
    m_bStop = false;
    m_bLossReported = false;
    PEMO_LOG(1, "device [%s:%d] ,m_socket [%d],startRecvThread...", m_strDevIpAddr.c_str(), m_nDevicePort, fd);
    m_bThreadRunning = true;
    std::shared_ptr<LanTcpClient> self = shared_from_this();
    m_recvThread = std::thread([self] {
        ZelkBreakpad::installThreadCrashStack();
        pthread_setname_np(pthread_self(), "link-recv");
        self->recvDataThreadFunc();
    });
    return Ok;
}

int LanTcpClient::sendData(const char* data, std::uint64_t length)
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    const int fd = m_socket;
    if (!data || length == 0 || !PEMO_TOOLS::isValidSocket(fd)) {
        PEMO_LOG(3, "sendData failed, data is empty , nlen is 0 or socket is invalid,socket:%d,nLength:%d,devIp:%s,port:%d",
                 fd, static_cast<int>(length), m_strDevIpAddr.c_str(), m_nDevicePort);
        return NothingToSend;
    }
    PEMO_LOG(0, "sendData nLength: %d,m_socket=%d,ip:%s,port:%d", static_cast<int>(length), fd, m_strDevIpAddr.c_str(),
             m_nDevicePort);
    // The socket is non-blocking: a frame larger than the free send buffer goes out
    // in parts, waiting for room up to the deadline.
    const std::int64_t deadline = nowMs() + kSendTimeoutMs;
    std::uint64_t sent = 0;
    while (sent < length) {
        const ssize_t count = ::send(fd, data + sent, static_cast<std::size_t>(length - sent), MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::uint64_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const std::int64_t remaining = deadline - nowMs();
            if (remaining > 0 && pollFor(fd, POLLOUT, static_cast<int>(remaining)) > 0)
                continue;
        }
        if (sent == 0 && count < 0)
            PEMO_LOG(3, "connectLanDevice failed!,reConnectLanDevice also failed,m_socket=%d,ip:%s,port:%d", fd,
                     m_strDevIpAddr.c_str(), m_nDevicePort);
        else
            PEMO_LOG(3, "sendData failed, socket = %d, send'snRet = %d,errCode=%d,ip:%s,port:%d", fd,
                     static_cast<int>(sent), errno, m_strDevIpAddr.c_str(), m_nDevicePort);
        return SendFailed;
    }
    return Ok;
}

void LanTcpClient::recvDataThreadFunc()
{
    PEMO_LOG(1, "LanTcpClient::recvDataThreadFunc start, devIp:%s", m_strDevIpAddr.c_str());
    std::vector<char> block(kRecvBlockSize);
    while (!m_bStop) {
        const int fd = m_socket;
        if (!PEMO_TOOLS::isValidSocket(fd))
            break;
        const int ready = pollFor(fd, POLLIN, kPollTimeoutMs);
        if (PEMO_TOOLS::isSelectError(ready)) {
            PEMO_LOG(3, "isSelectError, errno = %d", errno);
            releaseSocketResource();
            continue;
        }
        if (PEMO_TOOLS::isSelectTimeOut(ready) || m_bStop)
            continue;
        // Read until the socket has nothing more for now, so one wake-up serves a burst.
        while (!m_bStop) {
            const ssize_t count = ::recv(fd, block.data(), block.size(), 0);
            if (count > 0) {
                if (m_bStop)
                    break;
                PEMO_LOG(0, " ************ recvDataThreadFunc devIp:%s,socket:%d,curRecvLen:[%d]", m_strDevIpAddr.c_str(),
                         fd, static_cast<int>(count));
                PEMO_LOG_HEX(0, block.data(), static_cast<int>(count));
                const std::shared_ptr<LanController> controller = m_pLanController.lock();
                if (controller) {
                    const int analyzed =
                        controller->onAnalyze_recvDeviceData(std::string(block.data(), static_cast<std::size_t>(count)));
                    PEMO_LOG(0, "m_pLanController.lock()->onAnalyze_recvDeviceData,nAnalyzeRet:[%d]", analyzed);
                } else {
                    PEMO_LOG(3, "m_pLanController is null!");
                }
                continue;
            }
            if (count == 0) {
                PEMO_LOG(2, " ************ recvsocket close, devIp:%s,socket:%d,nRecvLen=%d,errno = %d",
                         m_strDevIpAddr.c_str(), fd, 0, errno);
                releaseSocketResource();
                break;
            }
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            PEMO_LOG(2, " ************ recv RESET, devIp:%s,socket=%d,nRecvLen=%d,errno = %d,", m_strDevIpAddr.c_str(), fd,
                     static_cast<int>(count), errno);
            releaseSocketResource();
            break;
        }
    }
    m_bThreadRunning = false;
    PEMO_LOG(1, "LanTcpClient::recvDataThreadFunc exit! ");
}

void LanTcpClient::releaseSocketResource()
{
    m_bStop = true;
    PEMO_LOG(2, "LanTcpClient::releaseSocketResource() ,m_strDevIpAddr:%s,m_socket:%d,errCode=%d",
             m_strDevIpAddr.c_str(), m_socket.load(), errno);
    closeTcpSocket();
    if (m_bLossReported.exchange(true))
        return;
    const std::shared_ptr<LanController> controller = m_pLanController.lock();
    if (controller)
        controller->tcpDisconnectCallBack();
}

void LanTcpClient::closeTcpSocket()
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    const int fd = m_socket.exchange(-1);
    if (fd == -1)
        return;
    const int shutdownResult = ::shutdown(fd, SHUT_RDWR);
    const int closeResult = ::close(fd);
    PEMO_LOG(0, "closeTcpSocket's nShutdownRet:%d- nClosesocketRet:%d,socket=%d", shutdownResult, closeResult, fd);
}

void LanTcpClient::unInit()
{
    // A close by the owner is not a loss of the device.
    m_bLossReported = true;
    m_bStop = true;
    {
        // Wakes the receive thread at once instead of after its poll time-out.
        std::lock_guard<std::mutex> lock(m_socketMutex);
        const int fd = m_socket;
        if (fd != -1)
            ::shutdown(fd, SHUT_RDWR);
    }
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        if (m_recvThread.joinable()) {
            PEMO_LOG(0, "LanTcpClient thread, -runningStatus:%d ", m_bThreadRunning ? 1 : 0);
            if (m_recvThread.get_id() == std::this_thread::get_id())
                m_recvThread.detach();
            else
                m_recvThread.join();
        }
    }
    closeTcpSocket();
    PEMO_LOG(0, "LanTcpClient unInit ok! linkPortDesc:%s\n", m_strDevIpAddr.c_str());
}
