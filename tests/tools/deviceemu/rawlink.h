#pragma once

// A raw device link of the tests: third-generation frames written by hand, and the
// bytes that come back read as they arrive.

#include <deviceemu/emuprotocol.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace DeviceEmuTest {

inline sockaddr_in loopback(std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A third-generation request: code 0 reads length bytes, code 1 writes the data.
inline std::string registerFrame(std::uint8_t code, std::uint32_t reg, std::size_t length, const std::string& data = {})
{
    std::string frame(20 + data.size(), '\0');
    frame[0] = static_cast<char>(0x55);
    frame[1] = static_cast<char>(0xAA);
    frame[10] = static_cast<char>(code);
    for (int i = 0; i < 4; ++i)
        frame[std::size_t(12 + i)] = static_cast<char>(reg >> (8 * i));
    frame[16] = static_cast<char>(length & 0xFF);
    frame[17] = static_cast<char>(length >> 8);
    frame.replace(18, data.size(), data);
    DeviceEmu::sealFrame(frame);
    return frame;
}

struct RawLink
{
    // A receive buffer other than 0 is set before the link connects (a small one keeps
    // the device's replies waiting).
    explicit RawLink(std::uint16_t port, int receiveBuffer = 0)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0)
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const sockaddr_in address = loopback(port);
        connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawLink() { ::close(fd); }
    RawLink(const RawLink&) = delete;
    RawLink& operator=(const RawLink&) = delete;

    void send(const std::string& bytes)
    {
        ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    void write(std::uint32_t reg, const std::string& data) { send(registerFrame(1, reg, data.size(), data)); }
    // Bytes until timeout, or until the device closed the link (closed set).
    std::string read(std::size_t atLeast, int timeoutMs = 10000)
    {
        std::string bytes;
        char block[65536];
        while (bytes.size() < atLeast || atLeast == 0) {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, timeoutMs) != 1)
                break;
            const ssize_t count = ::recv(fd, block, sizeof block, 0);
            if (count <= 0) {
                closed = true;
                break;
            }
            bytes.append(block, static_cast<std::size_t>(count));
        }
        return bytes;
    }

    int fd = -1;
    bool connected = false;
    bool closed = false;
};

// Sends a discovery request to the port on loopback; the answer, or "" when none came in time.
inline std::string discoveryAnswer(std::uint16_t port, int timeoutMs = 10000)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in address = loopback(port);
    ::sendto(fd, "rqTolvu:", 8, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    pollfd entry{fd, POLLIN, 0};
    char reply[512];
    std::string answer;
    if (::poll(&entry, 1, timeoutMs) == 1) {
        const ssize_t count = ::recv(fd, reply, sizeof reply, 0);
        if (count > 0)
            answer.assign(reply, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return answer;
}

} // namespace DeviceEmuTest
