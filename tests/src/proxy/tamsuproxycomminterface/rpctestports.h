#pragma once

// Loopback ports for RPC tests: a run of consecutive free ports, each optionally held
// by a listening socket on 127.0.0.1 so that a server cannot bind it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace RpcTest {

inline int listenOn(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline std::uint16_t boundPort(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// count consecutive ports, all held until release().
class PortRun
{
public:
    explicit PortRun(int count)
    {
        for (int attempt = 0; attempt < 200 && m_fds.empty(); ++attempt) {
            const int first = listenOn(0);
            const std::uint16_t base = boundPort(first);
            std::vector<int> fds{first};
            for (int i = 1; i < count && base + i <= 65535; ++i) {
                const int fd = listenOn(static_cast<std::uint16_t>(base + i));
                if (fd < 0) {
                    break;
                }
                fds.push_back(fd);
            }
            if (static_cast<int>(fds.size()) == count) {
                m_fds = fds;
                m_base = base;
            } else {
                for (int fd : fds) {
                    ::close(fd);
                }
            }
        }
    }
    ~PortRun() { release(); }
    PortRun(const PortRun&) = delete;
    PortRun& operator=(const PortRun&) = delete;

    std::uint16_t base() const { return m_base; }
    bool valid() const { return !m_fds.empty(); }
    // Frees the ports from first on.
    void release(std::size_t first = 0)
    {
        for (std::size_t i = first; i < m_fds.size(); ++i) {
            if (m_fds[i] >= 0) {
                ::close(m_fds[i]);
                m_fds[i] = -1;
            }
        }
    }

private:
    std::vector<int> m_fds;
    std::uint16_t m_base = 0;
};

} // namespace RpcTest
