#pragma once

// LanTcpClient: the non-blocking TCP socket of one LanController, its connect with a
// time-out, the send loop and the receive thread.
//
// The socket descriptor is closed only under m_socketMutex, which a send also holds,
// so a send never meets a descriptor number that was closed (and possibly reused) by
// the receive thread. The receive thread keeps the client alive while it runs; when
// the last owner of the link lets go on that very thread, unInit detaches instead of
// joining itself.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class LanController;

class LanTcpClient : public std::enable_shared_from_this<LanTcpClient>
{
public:
    enum Result {
        Ok = 0,
        NothingToSend = 4,
        ConnectRefused = 51,
        ConnectFailed = 53,
        SendFailed = 54,
        NoSocket = 56,
        SocketFailed = 60
    };

    explicit LanTcpClient(const std::shared_ptr<LanController>& controller);
    ~LanTcpClient();
    LanTcpClient(const LanTcpClient&) = delete;
    LanTcpClient& operator=(const LanTcpClient&) = delete;

    bool setIp(const std::string& ip);
    void setPort(std::uint16_t port);
    bool init();
    int createSocket();
    int connectLanDevice(int timeoutMs);
    int sendData(const char* data, std::uint64_t length);
    void unInit();

    std::string ip() const { return m_strDevIpAddr; }
    std::uint16_t port() const { return m_nDevicePort; }
    std::string toText() const;

private:
    void recvDataThreadFunc();
    // The connection is gone: close the socket and tell the link (once).
    void releaseSocketResource();
    void closeTcpSocket();

    std::atomic<bool> m_bStop{false};
    std::string m_strDevIpAddr;
    std::uint16_t m_nDevicePort = 0;
    std::weak_ptr<LanController> m_pLanController;
    std::atomic<int> m_socket{-1};
    int m_nRecvBufferOption = 65536;
    int m_nSendBufferOption = 65536;
    std::uint32_t m_nRemoteNetIp = 0;   // network byte order
    std::uint16_t m_nRemoteNetPort = 0; // network byte order
    std::mutex m_socketMutex;
    std::mutex m_threadMutex;
    std::thread m_recvThread;
    std::atomic<bool> m_bThreadRunning{false};
    std::atomic<bool> m_bLossReported{false};
};
